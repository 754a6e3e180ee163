/*
 * Finds the colours, gripper and corner radius that a visual manager class is drawn with. The
 * looks sit in a constant table with one row for each listed class, and the lookup climbs from the
 * class it is given through its bases until one of them has a row. A class without a row so takes
 * the whole look of its closest listed ancestor; rows are not merged field by field. Nothing here
 * changes at run time, so calls may come in any order and give the same answer for the same class.
 */
#include "VisualManagerLooks.h"
#include "MFCVisualManagers.h"
#include <algorithm>
#include <iterator>

namespace {

// One row of the table, pairing a class with its look. It has to stay a plain aggregate, because
// the rows below are written as braced lists with designated initialisers.
struct ManagerLook {
    // The key of the row, compared by address. It points at the class's static record, which the
    // row does not own.
    const CRuntimeClass* pClass;
    // Held by value, so a row is complete in itself and shares no colours with the row of a base
    // class.
    VisualLook look;
};

// Colours are written as 0xRRGGBB: 0xD4D0C8 is red 212, green 208, blue 200. The alpha byte of
// these QRgb values is 0, which QColor's constructor from a QRgb ignores but QColor::fromRgba
// would take as fully transparent. Equal From and To values make a flat fill, different ones a
// gradient, as from 0xDDECFE to 0x81A9E2. Designators must follow the order of the fields in
// VisualLook, and a colour left out of a row becomes 0, which is black, without an error. The
// order of the rows does not matter as long as no class is listed twice; of two rows for one class
// the first would win.
const ManagerLook looks[] = {
    // The classic grey of Windows 2000: bevelled bars, buttons and panes.
    {&CMFCVisualManager::runtimeClass, {
        .window = 0xD4D0C8, .text = 0x000000, .disabledText = 0x808080,
        .barFrom = 0xD4D0C8, .barTo = 0xD4D0C8, .barEdge = 0x808080,
        .statusFrom = 0xD4D0C8, .statusTo = 0xD4D0C8,
        .gripper = VisualLook::RaisedBars, .gripperDark = 0x808080, .gripperLight = 0xFFFFFF,
        .hotFrom = 0xD4D0C8, .hotTo = 0xD4D0C8, .hotBorder = 0xFFFFFF,
        .pressedFrom = 0xD4D0C8, .pressedTo = 0xD4D0C8, .pressedBorder = 0x808080,
        .menuFace = 0xD4D0C8, .menuStrip = 0xD4D0C8, .menuBorder = 0x808080, .menuText = 0x000000,
        .menuHot = 0x0A246A, .menuHotBorder = 0x0A246A, .menuHotText = 0xFFFFFF,
        .tipFill = 0xFFFFE1, .tipFillGradient = 0xFFFFE1, .tipText = 0x000000, .tipBorder = 0x000000,
        .raised3D = true, .radius = 0,
    }},
    // Flat white and grey bars; highlighted items framed in blue.
    {&CMFCVisualManagerOfficeXP::runtimeClass, {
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
    }},
    // The desktop theme's beige bars, with blue menu highlights.
    {&CMFCVisualManagerWindows::runtimeClass, {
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
    }},
    // Blue gradient bars, warm orange highlights.
    {&CMFCVisualManagerOffice2003::runtimeClass, {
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
    }},
    // Light-to-tan gradient bars on a grey client area, blue-framed highlights.
    {&CMFCVisualManagerVS2005::runtimeClass, {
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
    }},
    // Cool blue-grey gradient bars on a slate client area, rounded blue-framed highlights.
    {&CMFCVisualManagerVS2008::runtimeClass, {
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
    }},
};

} // namespace

// Climbs one base per turn, searching the whole table each time. A class with no row that derives
// directly from CMFCVisualManagerVS2008 finds nothing on the first turn, then matches its base on
// the second and gets radius 2. pClass must be CMFCVisualManager or a class derived from it, since
// a match is the only way out of the loop. The look is returned as a copy, which the caller may
// alter without touching the table.
VisualLook LookOfManagerClass(const CRuntimeClass* pClass)
{
    // Every manager's chain of bases ends at CMFCVisualManager, which has a row.
    for (;; pClass = pClass->m_pBaseClass) {
        // The projection makes the search compare the pClass of each row with the pointer itself.
        // This is an exact match, so a derived class does not match its base's row until the loop
        // has climbed to that base.
        const ManagerLook* row = std::ranges::find(looks, pClass, &ManagerLook::pClass);
        // The search gives the end of the array when no row matches; that position must not be
        // read, so the loop goes on to the base instead.
        if (row != std::end(looks))
            return row->look;
    }
}
