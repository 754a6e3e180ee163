/*
 * Defines the stored values as constants and gathers a check for each in one list, which All()
 * hands out. A declared() overload pairs a value's place with a function that reads through the
 * declaration and tests the result. The functions hold references to the constants, not copies, so
 * what is registered must live as long as the list. Registration objects fill the list while
 * static objects are being initialised, so it is complete only once that is over.
 */
#include "StoredValues.h"
#include "AcceleratorTable.h"
#include "BarStyles.h"
#include "ShowStates.h"
#include <limits>

using namespace Qt::StringLiterals;

namespace Stored {

namespace {
// As a maximum beside a minimum of 0, this still refuses DWORDs above 0x7FFFFFFF, since they turn
// negative when taken as an int.
constexpr int kAny = std::numeric_limits<int>::max();
} // namespace

// The numbers after the place are default, minimum and maximum: a missing value, or a stored 2,
// reads as 1 here.
const StoredInteger Tooltips{{u"MFCToolBarParameters", u"Tooltips"}, 1, 0, 1};
const StoredInteger ShortcutKeys{{u"MFCToolBarParameters", u"ShortcutKeys"}, 1, 0, 1};
const StoredInteger LargeIcons{{u"MFCToolBarParameters", u"LargeIcons"}, 0, 0, 1};
// The animations the menus know: none, unfold, slide, fade, and the desktop's own.
const StoredInteger MenuAnimation{{u"MFCToolBarParameters", u"MenuAnimation"}, 0, 0, 0, {0, 1, 2, 3, 1000}};
const StoredInteger RecentlyUsedMenus{{u"MFCToolBarParameters", u"RecentlyUsedMenus"}, 1, 0, 1};
const StoredInteger MenuShadows{{u"MFCToolBarParameters", u"MenuShadows"}, 1, 0, 1};
const StoredInteger ShowAllMenusAfterDelay{{u"MFCToolBarParameters", u"ShowAllMenusAfterDelay"}, 1, 0, 1};
// The reader and the writer must be a pair for the same layout, or the check made by declared()
// fails on what was written.
const StoredRecord<std::map<UINT, DWORD>> CommandsUsage{{u"MFCToolBarParameters", u"CommandsUsage"}, ReadCommandValues, WriteCommandValues};

const StoredRecord<std::vector<UINT>> CommandsWithoutImages{{u"CommandManager", u"CommandsWithoutImages"}, ReadCommandList, WriteCommandList};
const StoredRecord<std::map<UINT, DWORD>> MenuUserImages{{u"CommandManager", u"MenuUserImages"}, ReadCommandValues, WriteCommandValues};

const StoredRecord<std::vector<CButtonRecord>> Buttons{{u"MFCToolBar-<bar>", u"Buttons"}, ReadButtonRecords, WriteButtonRecords};
const StoredRecord<std::vector<UINT>> OriginalItems{{u"MFCToolBar-<bar>", u"OriginalItems"}, ReadCommandList, WriteCommandList};
const StoredString BarName{{u"MFCToolBar-<bar>", u"Name"}};

const StoredInteger PaneId{{u"Pane-<bar>", u"ID"}, 0, 0, kAny};
// With a list of allowed values the two zeros for the range are not looked at. The default 0 is
// not in the list, so a result of 0 tells the caller that no single edge was stored.
const StoredInteger RecentFrameAlignment{{u"Pane-<bar>", u"RecentFrameAlignment"}, 0, 0, 0,
                                         {int(CBRS_ALIGN_LEFT), int(CBRS_ALIGN_TOP), int(CBRS_ALIGN_RIGHT), int(CBRS_ALIGN_BOTTOM)}};
const StoredInteger RecentRowIndex{{u"Pane-<bar>", u"RecentRowIndex"}, 0, 0, kAny};
const StoredInteger IsFloating{{u"Pane-<bar>", u"IsFloating"}, 0, 0, 1};
const StoredInteger MRUWidth{{u"Pane-<bar>", u"MRUWidth"}, 0, 0, kAny};
const StoredInteger PinState{{u"Pane-<bar>", u"PinState"}, 0, 0, kAny};
const StoredRectangle RectRecentFloat{{u"Pane-<bar>", u"RectRecentFloat"}};
const StoredRectangle RectRecentDocked{{u"Pane-<bar>", u"RectRecentDocked"}};
// A bar without a stored value counts as visible.
const StoredInteger IsVisible{{u"BasePane-<bar>", u"IsVisible"}, 1, 0, 1};

const StoredRecord<std::vector<CDockedBarRecord>> DockingLayout{{u"DockingManager-<frame>", u"DockingPaneAndPaneDividers"}, ReadDockedBarRecords, WriteDockedBarRecords};
// -1 when missing: a layout is applied only with both.
const StoredInteger ControlBarMajor{{u"ControlBarVersion", u"Major"}, -1, 0, kAny};
const StoredInteger ControlBarMinor{{u"ControlBarVersion", u"Minor"}, -1, 0, kAny};
const StoredInteger SummaryBars{{u"ControlBars-Summary", u"Bars"}, 0, 0, kAny};
const StoredInteger SummaryScreenWidth{{u"ControlBars-Summary", u"ScreenCX"}, 0, 0, kAny};
const StoredInteger SummaryScreenHeight{{u"ControlBars-Summary", u"ScreenCY"}, 0, 0, kAny};

const StoredRecord<std::vector<ACCEL>> Accelerators{{u"Keyboard-<frame>", u"Accelerators"}, ReadAcceleratorRecords, WriteAcceleratorRecords};

const StoredRectangle MainWindowRect{{u"WindowPlacement", u"MainWindowRect"}};
// The range is that of int itself, so no DWORD is refused: 0x80000000 reads as the smallest int.
const StoredInteger PlacementFlags{{u"WindowPlacement", u"Flags"}, 0, std::numeric_limits<int>::min(), kAny};
// Any other state, such as a minimised one, reads as SW_SHOWNORMAL.
const StoredInteger ShowCmd{{u"WindowPlacement", u"ShowCmd"}, SW_SHOWNORMAL, 0, 0, {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}};

const StoredInteger TearOffId{{u"ControlBars-TearOff-<n>", u"ID"}, 0, 0, kAny};
const StoredString TearOffName{{u"ControlBars-TearOff-<n>", u"Name"}};

// nameOf(1) makes File1 of this name; a negative number leaves the %d in place.
const StoredString RecentFile{{u"Recent File List", u"File%d"}};
const StoredInteger PreviewPages{{u"Settings", u"PreviewPages"}, 0, 0, 9999};
const StoredInteger NoRecentDocsHistory{{u"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer", u"NoRecentDocsHistory"}, 0, 0, 1};

Declared declared(const StoredInteger& value)
{
    // The default passes by a test of its own because it may lie outside the range, as the -1 of
    // ControlBarMajor does.
    return {&value.place, [&value](const CRegistryValue* v) {
                const int read = value.from(v);
                return read == value.dflt || value.accepts(read);
            }};
}
Declared declared(const StoredString& value)
{
    // A string has no range to test; the check is that no null character comes through.
    return {&value.place, [&value](const CRegistryValue* v) { return !value.from(v).contains(QChar(0)); }};
}
Declared declared(const StoredRectangle& value)
{
    // from() already turns an invalid rectangle into none, and none is replaced by a valid 1 by 1
    // rectangle, so that a missing value passes.
    return {&value.place, [&value](const CRegistryValue* v) { return value.from(v).value_or(QRect(0, 0, 1, 1)).isValid(); }};
}

namespace {
std::vector<Declared>& registered()
{
    // Created at the first call, because a Registration in another source file may run before this
    // file's own static objects are initialised.
    static std::vector<Declared> all;
    return all;
}
} // namespace

const std::vector<Declared>& All() { return registered(); }

Registration::Registration(std::initializer_list<Declared> values)
{
    // Values are appended as they come, without a search for duplicates, and the vector may move
    // its entries; don't keep pointers into All() while registrations still run.
    registered().insert(registered().end(), values.begin(), values.end());
}

namespace {
// A constant added above must also be named here, or All() will not list it and its check will not
// run.
const Registration frameValues{
        declared(Tooltips), declared(ShortcutKeys), declared(LargeIcons), declared(MenuAnimation),
        declared(RecentlyUsedMenus), declared(MenuShadows), declared(ShowAllMenusAfterDelay), declared(CommandsUsage),
        declared(CommandsWithoutImages), declared(MenuUserImages),
        declared(Buttons), declared(OriginalItems), declared(BarName),
        declared(PaneId), declared(RecentFrameAlignment), declared(RecentRowIndex), declared(IsFloating),
        declared(MRUWidth), declared(PinState), declared(RectRecentFloat), declared(RectRecentDocked), declared(IsVisible),
        declared(DockingLayout), declared(ControlBarMajor), declared(ControlBarMinor),
        declared(SummaryBars), declared(SummaryScreenWidth), declared(SummaryScreenHeight),
        declared(Accelerators),
        declared(MainWindowRect), declared(PlacementFlags), declared(ShowCmd),
        declared(TearOffId), declared(TearOffName),
        declared(RecentFile), declared(PreviewPages), declared(NoRecentDocsHistory),
};
} // namespace

} // namespace Stored
