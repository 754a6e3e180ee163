// Every value the frame and its managers keep in the store, declared once (see StoredValue.h).
// Keys are below the workspace key ("Workspace"), but for "Settings", "Recent File List" and the
// policy, which lie below the program's key. Values that are only written stand here too, so
// that the store's whole content is named in one place.
#pragma once
#include "StoredValue.h"
#include "WorkspaceRecord.h"
#include <functional>
#include <map>
#include <vector>

namespace Stored {

// The toolbar and menu options, "MFCToolBarParameters".
extern const StoredInteger Tooltips;
extern const StoredInteger ShortcutKeys;
extern const StoredInteger LargeIcons;
extern const StoredInteger MenuAnimation;
extern const StoredInteger RecentlyUsedMenus;
extern const StoredInteger MenuShadows;
extern const StoredInteger ShowAllMenusAfterDelay;
extern const StoredRecord<std::map<UINT, DWORD>> CommandsUsage;

// The command manager, "CommandManager".
extern const StoredRecord<std::vector<UINT>> CommandsWithoutImages;
extern const StoredRecord<std::map<UINT, DWORD>> MenuUserImages;

// A bar ("MFCToolBar-<bar>") or a customised popup menu ("MFCToolBar-0<menu>").
extern const StoredRecord<std::vector<CButtonRecord>> Buttons;
extern const StoredRecord<std::vector<UINT>> OriginalItems;
extern const StoredString BarName;

// A pane's place ("Pane-<bar>") and visibility ("BasePane-<bar>"). Of the place, only the
// alignment is read back; the rest is written as the store's layout has it, as are a bar's name,
// the classic bars' summary and the placement's flags.
extern const StoredInteger PaneId;
extern const StoredInteger RecentFrameAlignment;
extern const StoredInteger RecentRowIndex;
extern const StoredInteger IsFloating;
extern const StoredInteger MRUWidth;
extern const StoredInteger PinState;
extern const StoredRectangle RectRecentFloat;
extern const StoredRectangle RectRecentDocked;
extern const StoredInteger IsVisible;

// The frame's layout ("DockingManager-<frame>"), its version ("ControlBarVersion") and the
// classic bars' summary ("ControlBars-Summary").
extern const StoredRecord<std::vector<CDockedBarRecord>> DockingLayout;
extern const StoredInteger ControlBarMajor;
extern const StoredInteger ControlBarMinor;
extern const StoredInteger SummaryBars;
extern const StoredInteger SummaryScreenWidth;
extern const StoredInteger SummaryScreenHeight;

// The frame's keys ("Keyboard-<frame>").
extern const StoredRecord<std::vector<ACCEL>> Accelerators;

// The main window's placement ("WindowPlacement").
extern const StoredRectangle MainWindowRect;
extern const StoredInteger PlacementFlags;
extern const StoredInteger ShowCmd;

// Torn-off menu bars ("ControlBars-TearOff-<n>", with a binary "State" beside): the frames have
// none, and each save deletes the keys an earlier version left.
extern const StoredInteger TearOffId;
extern const StoredString TearOffName;

// Below the program's key: the recent files, the print preview's pages, and the policy that
// keeps no recent files.
extern const StoredString RecentFile;
extern const StoredInteger PreviewPages;
extern const StoredInteger NoRecentDocsHistory;

// Each declared value, with a check that reads it from a stored value: true when the value read
// is one its declaration allows (or none). For the store's fuzzer and tests.
struct Declared {
    const StoredValuePlace* place;
    std::function<bool(const CRegistryValue*)> readsValid;
};
Declared declared(const StoredInteger& value);
Declared declared(const StoredString& value);
Declared declared(const StoredRectangle& value);
template <class T>
Declared declared(const StoredRecord<T>& value)
{
    // A record that reads must write back to bytes that read again the same.
    return {&value.place, [&value](const CRegistryValue* v) {
                const std::optional<T> read = value.from(v);
                if (!read)
                    return true;
                const CRegistryValue written = value.to(*read);
                const std::optional<T> again = value.from(&written);
                return again && value.write(*again) == written.data;
            }};
}

// Every value declared, the frame's and the program's: each module that declares values adds
// them here with one Registration beside its declarations.
const std::vector<Declared>& All();
struct Registration {
    Registration(std::initializer_list<Declared> values);
};

} // namespace Stored
