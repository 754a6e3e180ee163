/*
 * Gives this manager a flat colour table and fills tooltips from whatever table the actual object
 * returns. Managers derived from this class can therefore replace GetLook alone and still get
 * matching tooltips.
 */
#include "MFCVisualManagerOfficeXP.h"

const CRuntimeClass CMFCVisualManagerOfficeXP::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerOfficeXP>("CMFCVisualManagerOfficeXP", &CMFCVisualManager::runtimeClass);

const CRuntimeClass* CMFCVisualManagerOfficeXP::GetRuntimeClass() const { return &runtimeClass; }

bool CMFCVisualManagerOfficeXP::GetToolTipInfo(CMFCToolTipInfo& params, UINT)
{
    // GetLook is virtual, so a derived manager's colours are used here. The tooltip kind is
    // ignored, and true tells the caller that params was filled.
    FillToolTipInfo(GetLook(), params);
    return true;
}

// Flat white and grey bars; highlighted items framed in blue.
VisualLook CMFCVisualManagerOfficeXP::GetLook() const
{
    // Equal from and to values give plain fills; for tooltips, FillToolTipInfo turns the equal
    // pair 0xFFFFE1 into COLORREF_UNSET.
    return VisualLook{
        .window = 0xD4D0C8, .text = 0x000000, .disabledText = 0xA7A6AA,
        .barFrom = 0xEFEDE6, .barTo = 0xEFEDE6, .barEdge = 0xA6A39A,
        .statusFrom = 0xD4D0C8, .statusTo = 0xD4D0C8,
        .gripper = VisualLook::Dots, .gripperDark = 0x9D9A94, .gripperLight = 0xEFEDE6,
        .hotFrom = 0xC1D2EE, .hotTo = 0xC1D2EE, .hotBorder = 0x316AC5,
        .pressedFrom = 0x98B5E2, .pressedTo = 0x98B5E2, .pressedBorder = 0x316AC5,
        .menuFace = 0xFCFCF9, .menuStrip = 0xEFEDE6, .menuBorder = 0x666666, .menuText = 0x000000,
        .menuHot = 0xC1D2EE, .menuHotBorder = 0x316AC5, .menuHotText = 0x000000,
        .tipFill = 0xFFFFE1, .tipFillGradient = 0xFFFFE1, .tipText = 0x000000, .tipBorder = 0x666666,
        .raised3D = false, .radius = 0,
    };
}
