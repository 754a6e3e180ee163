/*
 * Supplies a fixed colour table and the run-time record that lets the framework create this
 * manager. SetDefaultManager builds an instance through the record, and ApplyLook then calls the
 * virtual GetLook to make the Qt style and palette.
 */
#include "MFCVisualManagerOffice2003.h"

const CRuntimeClass CMFCVisualManagerOffice2003::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerOffice2003>("CMFCVisualManagerOffice2003", &CMFCVisualManagerWindows::runtimeClass);

const CRuntimeClass* CMFCVisualManagerOffice2003::GetRuntimeClass() const { return &runtimeClass; }

// Blue gradient bars, warm orange highlights.
VisualLook CMFCVisualManagerOffice2003::GetLook() const
{
    // The tooltip pair differs, so the inherited GetToolTipInfo passes on a gradient:
    // tipFillGradient 0xC9DCF9 reaches the record as the COLORREF 0xF9DCC9.
    return VisualLook{
        .window = 0xABC7F5, .text = 0x000000, .disabledText = 0x6A6A6A,
        .barFrom = 0xDDECFE, .barTo = 0x81A9E2, .barEdge = 0x3B619C,
        .statusFrom = 0xC4DAFA, .statusTo = 0x8DB2E3,
        .gripper = VisualLook::Dots, .gripperDark = 0x274176, .gripperLight = 0xFFFFFF,
        .hotFrom = 0xFFF4CC, .hotTo = 0xFFD091, .hotBorder = 0x000080,
        .pressedFrom = 0xFE8E4B, .pressedTo = 0xFFD28F, .pressedBorder = 0x000080,
        .menuFace = 0xF6F6F6, .menuStrip = 0xC9DCF9, .menuBorder = 0x002D96, .menuText = 0x000000,
        .menuHot = 0xFFEEC2, .menuHotBorder = 0x000080, .menuHotText = 0x000000,
        .tipFill = 0xFFFFFF, .tipFillGradient = 0xC9DCF9, .tipText = 0x000000, .tipBorder = 0x3B619C,
        .raised3D = false, .radius = 0,
    };
}
