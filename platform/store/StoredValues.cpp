#include "StoredValues.h"
#include "WinDefs.h"
#include <limits>

using namespace Qt::StringLiterals;

namespace Stored {

namespace {
constexpr int kAny = std::numeric_limits<int>::max();
const char* const kNobody = "nothing: kept as the store's layout has it";
const char* const kToolBarParameters = "CMFCToolBar::LoadParameters";
const char* const kToolBarParametersSaved = "CMFCToolBar::SaveParameters";
const char* const kPaneRead = "CBasePane::LoadState";
const char* const kPaneSaved = "CBasePane::SaveState";
} // namespace

const StoredInteger Tooltips{{u"MFCToolBarParameters", u"Tooltips", kToolBarParameters, kToolBarParametersSaved}, 1, 0, 1};
const StoredInteger ShortcutKeys{{u"MFCToolBarParameters", u"ShortcutKeys", kToolBarParameters, kToolBarParametersSaved}, 1, 0, 1};
const StoredInteger LargeIcons{{u"MFCToolBarParameters", u"LargeIcons", "CMFCToolBar::LoadParameters, LoadLargeIconsState", kToolBarParametersSaved}, 0, 0, 1};
// The animations the menus know: none, unfold, slide, fade, and the desktop's own.
const StoredInteger MenuAnimation{{u"MFCToolBarParameters", u"MenuAnimation", kToolBarParameters, kToolBarParametersSaved}, 0, 0, 0, {0, 1, 2, 3, 1000}};
const StoredInteger RecentlyUsedMenus{{u"MFCToolBarParameters", u"RecentlyUsedMenus", kToolBarParameters, kToolBarParametersSaved}, 1, 0, 1};
const StoredInteger MenuShadows{{u"MFCToolBarParameters", u"MenuShadows", kToolBarParameters, kToolBarParametersSaved}, 1, 0, 1};
const StoredInteger ShowAllMenusAfterDelay{{u"MFCToolBarParameters", u"ShowAllMenusAfterDelay", kToolBarParameters, kToolBarParametersSaved}, 1, 0, 1};
const StoredRecord<std::map<UINT, DWORD>> CommandsUsage{{u"MFCToolBarParameters", u"CommandsUsage", kToolBarParameters, kToolBarParametersSaved}, ReadCommandValues, WriteCommandValues};

const StoredRecord<std::vector<UINT>> CommandsWithoutImages{{u"CommandManager", u"CommandsWithoutImages", "CCommandManager::LoadState", "CCommandManager::SaveState"}, ReadCommandList, WriteCommandList};
const StoredRecord<std::map<UINT, DWORD>> MenuUserImages{{u"CommandManager", u"MenuUserImages", "CCommandManager::LoadState", "CCommandManager::SaveState"}, ReadCommandValues, WriteCommandValues};

const StoredRecord<std::vector<CButtonRecord>> Buttons{{u"MFCToolBar-<bar>", u"Buttons", "CMFCToolBar::LoadState, CContextMenuManager::LoadState", "CMFCToolBar::SaveState, CContextMenuManager::SaveState"}, ReadButtonRecords, WriteButtonRecords};
const StoredRecord<std::vector<UINT>> OriginalItems{{u"MFCToolBar-<bar>", u"OriginalItems", "CMFCToolBar::LoadState, CContextMenuManager::LoadState", "CMFCToolBar::SaveState, CContextMenuManager::SaveState"}, ReadCommandList, WriteCommandList};
const StoredString BarName{{u"MFCToolBar-<bar>", u"Name", kNobody, "CMFCToolBar::SaveState, CContextMenuManager::SaveState"}};

const StoredInteger PaneId{{u"Pane-<bar>", u"ID", kNobody, kPaneSaved}, 0, 0, kAny};
const StoredInteger RecentFrameAlignment{{u"Pane-<bar>", u"RecentFrameAlignment", kPaneRead, kPaneSaved}, 0, 0, 0,
                                         {int(CBRS_ALIGN_LEFT), int(CBRS_ALIGN_TOP), int(CBRS_ALIGN_RIGHT), int(CBRS_ALIGN_BOTTOM)}};
const StoredInteger RecentRowIndex{{u"Pane-<bar>", u"RecentRowIndex", kNobody, kPaneSaved}, 0, 0, kAny};
const StoredInteger IsFloating{{u"Pane-<bar>", u"IsFloating", kNobody, kPaneSaved}, 0, 0, 1};
const StoredInteger MRUWidth{{u"Pane-<bar>", u"MRUWidth", kNobody, kPaneSaved}, 0, 0, kAny};
const StoredInteger PinState{{u"Pane-<bar>", u"PinState", kNobody, kPaneSaved}, 0, 0, kAny};
const StoredRectangle RectRecentFloat{{u"Pane-<bar>", u"RectRecentFloat", kNobody, kPaneSaved}};
const StoredRectangle RectRecentDocked{{u"Pane-<bar>", u"RectRecentDocked", kNobody, kPaneSaved}};
const StoredInteger IsVisible{{u"BasePane-<bar>", u"IsVisible", kPaneRead, kPaneSaved}, 1, 0, 1};

const StoredRecord<std::vector<CDockedBarRecord>> DockingLayout{{u"DockingManager-<frame>", u"DockingPaneAndPaneDividers", "CDockingManager::LoadState", "CDockingManager::SaveState"}, ReadDockedBarRecords, WriteDockedBarRecords};
// -1 when missing: a layout is applied only with both.
const StoredInteger ControlBarMajor{{u"ControlBarVersion", u"Major", "CWinAppEx::LoadState", "CWinAppEx::SaveState"}, -1, 0, kAny};
const StoredInteger ControlBarMinor{{u"ControlBarVersion", u"Minor", "CWinAppEx::LoadState", "CWinAppEx::SaveState"}, -1, 0, kAny};
const StoredInteger SummaryBars{{u"ControlBars-Summary", u"Bars", kNobody, "CWinAppEx::SaveState"}, 0, 0, kAny};
const StoredInteger SummaryScreenWidth{{u"ControlBars-Summary", u"ScreenCX", kNobody, "CWinAppEx::SaveState"}, 0, 0, kAny};
const StoredInteger SummaryScreenHeight{{u"ControlBars-Summary", u"ScreenCY", kNobody, "CWinAppEx::SaveState"}, 0, 0, kAny};

const StoredRecord<std::vector<ACCEL>> Accelerators{{u"Keyboard-<frame>", u"Accelerators", "CKeyboardManager::LoadState", "CKeyboardManager::SaveState"}, ReadAcceleratorRecords, WriteAcceleratorRecords};

const StoredRectangle MainWindowRect{{u"WindowPlacement", u"MainWindowRect", "CWinAppEx::LoadWindowPlacement", "CWinAppEx::StoreWindowPlacement"}};
const StoredInteger PlacementFlags{{u"WindowPlacement", u"Flags", kNobody, "CWinAppEx::StoreWindowPlacement"}, 0, std::numeric_limits<int>::min(), kAny};
const StoredInteger ShowCmd{{u"WindowPlacement", u"ShowCmd", "CWinAppEx::LoadWindowPlacement", "CWinAppEx::StoreWindowPlacement"}, SW_SHOWNORMAL, 0, 0, {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}};

const StoredInteger TearOffId{{u"ControlBars-TearOff-<n>", u"ID", kNobody, "nothing: CWinAppEx::SaveState deletes the key"}, 0, 0, kAny};
const StoredString TearOffName{{u"ControlBars-TearOff-<n>", u"Name", kNobody, "nothing: CWinAppEx::SaveState deletes the key"}};

const StoredString RecentFile{{u"Recent File List", u"File%d", "CRecentFileList::ReadList", "CRecentFileList::WriteList"}};
const StoredInteger PreviewPages{{u"Settings", u"PreviewPages", "CWinApp::LoadStdProfileSettings", "CWinApp::SaveStdProfileSettings"}, 0, 0, 9999};
const StoredInteger NoRecentDocsHistory{{u"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer", u"NoRecentDocsHistory", "CWinApp::LoadStdProfileSettings", "the desktop's policy"}, 0, 0, 1};

Declared declared(const StoredInteger& value)
{
    return {&value.place, [&value](const CRegistryValue* v) {
                const int read = value.from(v);
                return read == value.dflt || value.accepts(read);
            }};
}
Declared declared(const StoredString& value)
{
    return {&value.place, [&value](const CRegistryValue* v) { return !value.from(v).contains(QChar(0)); }};
}
Declared declared(const StoredRectangle& value)
{
    return {&value.place, [&value](const CRegistryValue* v) { return value.from(v).value_or(QRect(0, 0, 1, 1)).isValid(); }};
}

namespace {
std::vector<Declared>& registered()
{
    static std::vector<Declared> all;
    return all;
}
} // namespace

const std::vector<Declared>& All() { return registered(); }

Registration::Registration(std::initializer_list<Declared> values)
{
    registered().insert(registered().end(), values.begin(), values.end());
}

namespace {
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
