/*
 * Holds the desktop look's fixed colours and its place in the run-time class chain.
 * CMFCVisualManagerWindows7 also calls this GetLook directly as its fallback when its own
 * description cannot be loaded, so a change to the table shows there too.
 */
#include "MFCVisualManagerWindows.h"

const CRuntimeClass CMFCVisualManagerWindows::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerWindows>("CMFCVisualManagerWindows", &CMFCVisualManagerOfficeXP::runtimeClass);

const CRuntimeClass* CMFCVisualManagerWindows::GetRuntimeClass() const { return &runtimeClass; }

// The desktop theme's beige bars, with blue menu highlights.
VisualLook CMFCVisualManagerWindows::GetLook() const
{
    // Highlighted menu text has to be light, since menuHot is the strong blue 0x316AC5; the hot
    // bar colours are near white.
    return VisualLook{
        .window = 0xECE9D8, .text = 0x000000, .disabledText = 0xACA899,
        .barFrom = 0xFEFEFB, .barTo = 0xE3E0CF, .barEdge = 0xC5C2B2,
        .statusFrom = 0xECE9D8, .statusTo = 0xECE9D8,
        .gripper = VisualLook::Dots, .gripperDark = 0xC1BEB0, .gripperLight = 0xFFFFFF,
        .hotFrom = 0xFFFFFF, .hotTo = 0xF0EEE4, .hotBorder = 0xC3C0B1,
        .pressedFrom = 0xDEDBCB, .pressedTo = 0xE8E6DB, .pressedBorder = 0x9D9A8C,
        .menuFace = 0xFFFFFF, .menuStrip = 0xFFFFFF, .menuBorder = 0xACA899, .menuText = 0x000000,
        .menuHot = 0x316AC5, .menuHotBorder = 0x316AC5, .menuHotText = 0xFFFFFF,
        .tipFill = 0xFFFFE1, .tipFillGradient = 0xFFFFE1, .tipText = 0x000000, .tipBorder = 0x767676,
        .raised3D = false, .radius = 3,
    };
}
