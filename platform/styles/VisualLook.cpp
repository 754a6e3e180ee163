/*
 * Derives a complete colour table from the few colours of a style description, and copies a
 * table's tooltip colours into a tooltip record. Looks hold colours as 0xRRGGBB, while the tooltip
 * record takes COLORREF values, so the helpers convert between them.
 */
#include "VisualLook.h"
#include "MFCToolTipInfo.h"
#include "StyleDescriptionReader.h"

namespace {
// The factor is a percentage: 140 divides the HSV brightness by 1.4. The mask drops the alpha
// byte, so 0xFF316AC5 becomes 0x316AC5, the form the fixed tables use.
QRgb shade(const QColor& colour, int factor) { return colour.darker(factor).rgb() & 0xFFFFFF; }
QRgb plain(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }
// COLORREF keeps red in the low byte, so 0xC9DCF9 becomes 0xF9DCC9.
COLORREF colorref(QRgb value) { return COLORREF(qRed(value) | qGreen(value) << 8 | qBlue(value) << 16); }
} // namespace

VisualLook LookFromDescription(const StyleColours& c)
{
    // Menus and tooltips stay light in every scheme; the bars take the scheme's colours.
    const bool darkBars = c.face.lightness() < 128;
    // A face of lightness 127 counts as dark and 128 as light. On dark bars the scheme's text
    // colour could vanish against the light menus and tooltips, so those take fixed dark text
    // instead.
    return VisualLook{
        .window = plain(c.face),
        .text = plain(c.text),
        .disabledText = darkBars ? shade(c.text, 170) : 0x8D8D8D,
        .barFrom = plain(c.bar.from),
        .barTo = plain(c.bar.to),
        .barEdge = plain(c.border),
        .statusFrom = plain(c.caption.from),
        .statusTo = plain(c.caption.to),
        .gripper = VisualLook::Dots,
        .gripperDark = plain(c.border),
        .gripperLight = plain(c.bar.from.lighter(115)),
        .hotFrom = plain(c.highlight.lighter(112)),
        .hotTo = plain(c.highlight),
        .hotBorder = shade(c.highlight, 140),
        .pressedFrom = shade(c.highlight, 112),
        .pressedTo = shade(c.highlight, 105),
        .pressedBorder = shade(c.highlight, 160),
        .menuFace = 0xFAFAFA,
        .menuStrip = darkBars ? 0xE9EAEC : plain(c.bar.from),
        .menuBorder = plain(c.border),
        .menuText = darkBars ? 0x000000 : plain(c.text),
        .menuHot = plain(c.highlight.lighter(112)),
        .menuHotBorder = shade(c.highlight, 140),
        .menuHotText = plain(c.highlightText),
        .tipFill = 0xFFFFFF,
        .tipFillGradient = darkBars ? 0xE4E4E4 : plain(c.bar.to),
        .tipText = darkBars ? 0x4C4C4C : plain(c.text),
        .tipBorder = plain(c.border),
        .raised3D = false,
        .radius = c.cornerRadius,
    };
}

void FillToolTipInfo(const VisualLook& look, CMFCToolTipInfo& params)
{
    params.m_bStyleFlag = true;
    params.m_clrFill = colorref(look.tipFill);
    // Equal fills mean a plain tooltip, marked by COLORREF_UNSET in place of a second colour.
    params.m_clrFillGradient = look.tipFillGradient == look.tipFill ? COLORREF_UNSET : colorref(look.tipFillGradient);
    params.m_clrText = colorref(look.tipText);
    params.m_clrBorder = colorref(look.tipBorder);
}
