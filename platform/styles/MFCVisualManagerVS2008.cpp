/*
 * Registers this manager beneath CMFCVisualManagerVS2005 and returns the colours used for its Qt
 * style, palette and tooltips. The table is built afresh on each call and holds no state.
 */
#include "MFCVisualManagerVS2008.h"

const CRuntimeClass CMFCVisualManagerVS2008::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerVS2008>("CMFCVisualManagerVS2008", &CMFCVisualManagerVS2005::runtimeClass);

const CRuntimeClass* CMFCVisualManagerVS2008::GetRuntimeClass() const { return &runtimeClass; }

// Cool blue-grey gradient bars on a slate client area, rounded blue-framed highlights.
VisualLook CMFCVisualManagerVS2008::GetLook() const
{
    // Unlike the VS2005 table, the status, hot and pressed pairs are gradients and the radius is
    // 2. The tooltip fills differ too, so FillToolTipInfo passes 0xE4E5F0 on as the COLORREF
    // 0xF0E5E4.
    return VisualLook{
        .window = 0xBCC7D8, .text = 0x000000, .disabledText = 0x9DA6B4,
        .barFrom = 0xFAFAFD, .barTo = 0xC4CBDB, .barEdge = 0x8D9AB0,
        .statusFrom = 0xEEF0F5, .statusTo = 0xD0D6E2,
        .gripper = VisualLook::Dots, .gripperDark = 0x6F7F99, .gripperLight = 0xFFFFFF,
        .hotFrom = 0xE7EEF9, .hotTo = 0xC1D2EE, .hotBorder = 0x316AC5,
        .pressedFrom = 0xA8C0E6, .pressedTo = 0x98B5E2, .pressedBorder = 0x21519E,
        .menuFace = 0xF6F6F6, .menuStrip = 0xE9ECEE, .menuBorder = 0x9BA7B7, .menuText = 0x000000,
        .menuHot = 0xE0E8F6, .menuHotBorder = 0x316AC5, .menuHotText = 0x000000,
        .tipFill = 0xFFFFFF, .tipFillGradient = 0xE4E5F0, .tipText = 0x3C3C3C, .tipBorder = 0x767676,
        .raised3D = false, .radius = 2,
    };
}
