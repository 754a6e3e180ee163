#include "MFCVisualManagers.h"

using namespace Qt::StringLiterals;

namespace {

QString descriptionName(CMFCVisualManagerOffice2007::Style style)
{
    static constexpr const char16_t* prefixes[] = {u"BLUE_", u"BLACK_", u"AQUA_", u"SILVER_"};
    return QString::fromUtf16(prefixes[style]) + u"IDX_OFFICE2007_STYLE"_s;
}

} // namespace

bool CMFCVisualManagerOfficeXP::GetToolTipInfo(CMFCToolTipInfo& params, UINT)
{
    FillToolTipInfo(GetLook(), params);
    return true;
}

bool CMFCVisualManagerOffice2007::SetStyle(Style style, const QString& lpszPath)
{
    if (static_cast<unsigned>(style) > Office2007_Silver)
        return false;
    auto colours = CStyleDescriptionReader::Load(descriptionName(style), lpszPath);
    if (!colours)
        return false;
    m_Style = style;
    m_colours = std::move(colours);
    return true;
}

const std::optional<StyleColours>& CMFCVisualManagerOffice2007::GetStyleColours()
{
    // The scheme in effect at start is chosen by no call: its colours are read when first needed.
    if (!m_colours)
        m_colours = CStyleDescriptionReader::Load(descriptionName(m_Style));
    return m_colours;
}

VisualLook CMFCVisualManagerOffice2007::GetLook() const
{
    // Without the scheme's description the bars keep the blue gradients of the look before it.
    const std::optional<StyleColours>& colours = GetStyleColours();
    return colours ? LookFromDescription(*colours) : CMFCVisualManagerOffice2003::GetLook();
}

CMFCVisualManagerWindows7::CMFCVisualManagerWindows7()
    : m_colours(CStyleDescriptionReader::Load(u"WINDOWS7_IDX_STYLE"_s))
{
}

VisualLook CMFCVisualManagerWindows7::GetLook() const
{
    return m_colours ? LookFromDescription(*m_colours) : CMFCVisualManagerWindows::GetLook();
}
