/*
 * Registers this manager beneath CMFCVisualManagerOffice2003 and replaces that class's colours
 * with a complete table of its own. Tooltips need no code here, because the inherited
 * GetToolTipInfo reads the table through the virtual GetLook.
 */
#include "MFCVisualManagerVS2005.h"

const CRuntimeClass CMFCVisualManagerVS2005::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerVS2005>("CMFCVisualManagerVS2005", &CMFCVisualManagerOffice2003::runtimeClass);

const CRuntimeClass* CMFCVisualManagerVS2005::GetRuntimeClass() const { return &runtimeClass; }

// Light-to-tan gradient bars on a grey client area, blue-framed highlights.
VisualLook CMFCVisualManagerVS2005::GetLook() const
{
    // Only barFrom and barTo differ here; the status, hot and pressed pairs are equal. Both
    // tooltip fills are 0xFFFFE1, so the tooltip record gets no gradient colour.
    return VisualLook{
        .window = 0x9A9A8E, .text = 0x000000, .disabledText = 0xACA899,
        .barFrom = 0xFAF9F5, .barTo = 0xC4C1AC, .barEdge = 0x8E8B7C,
        .statusFrom = 0xECE9D8, .statusTo = 0xECE9D8,
        .gripper = VisualLook::Dots, .gripperDark = 0x8E8B7C, .gripperLight = 0xFFFFFF,
        .hotFrom = 0xC1D2EE, .hotTo = 0xC1D2EE, .hotBorder = 0x316AC5,
        .pressedFrom = 0x98B5E2, .pressedTo = 0x98B5E2, .pressedBorder = 0x4B4B6F,
        .menuFace = 0xFCFCF9, .menuStrip = 0xE4E2D5, .menuBorder = 0x8A867A, .menuText = 0x000000,
        .menuHot = 0xC1D2EE, .menuHotBorder = 0x316AC5, .menuHotText = 0x000000,
        .tipFill = 0xFFFFE1, .tipFillGradient = 0xFFFFE1, .tipText = 0x000000, .tipBorder = 0x8A867A,
        .raised3D = false, .radius = 0,
    };
}
