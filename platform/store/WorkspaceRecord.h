// The binary values of the workspace, written and read by this program alone. Their layouts,
// all in one place:
//
// Every value but "Accelerators" starts with a WORD format version, now 1. Integers are
// little-endian; a list is a DWORD count followed by its items. A value of another version,
// with a count that the bytes left cannot hold, or with bytes left over counts as missing.
//
//   MFCToolBar-<bar> "Buttons",       the bar's buttons, or the context menu's items
//   MFCToolBar-0<menu> "Buttons":     list of { DWORD command (0: separator), BYTE flags (bit 0:
//                                     the button shows its text label) }
//   ... "OriginalItems":              list of DWORD command (0: separator), as the toolbar or
//                                     menu resource held them when the value was written
//   MFCToolBarParameters "CommandsUsage":
//                                     list of { DWORD command, DWORD times chosen }
//   CommandManager "CommandsWithoutImages":
//                                     list of DWORD command
//   CommandManager "MenuUserImages":  list of { DWORD command, DWORD user image index }
//   DockingManager-<frame> "DockingPaneAndPaneDividers":
//                                     list of { DWORD toolbar, DWORD edge (one CBRS_ALIGN_ flag),
//                                     DWORD row at that edge, 0 at the frame's border }, in
//                                     their order along each row; a value with a bar at no edge
//                                     or in a row past the count counts as missing
//   Keyboard-<frame> "Accelerators":  no version: 6 bytes per key, as key tables hold them:
//                                     BYTE flags (FVIRTKEY, FSHIFT, FCONTROL, FALT), BYTE 0,
//                                     WORD virtual key, WORD command
//
// A rectangle is not a record: CSettingsStore reads and writes it as 16 bytes.
#pragma once

#include "AfxTypes.h"

#include <QByteArray>
#include <QByteArrayView>

#include <map>
#include <optional>
#include <vector>

struct ACCEL;

// A bar's button or a context menu's item as "Buttons" keeps it.
struct CButtonRecord {
    UINT nID;       // 0 for a separator
    BYTE flags = 0;

    friend bool operator==(const CButtonRecord&, const CButtonRecord&) = default;
};
constexpr BYTE kButtonShowsText = 0x01;

QByteArray WriteButtonRecords(const std::vector<CButtonRecord>& buttons);
std::optional<std::vector<CButtonRecord>> ReadButtonRecords(QByteArrayView data);

// A plain list of commands, such as "OriginalItems" or "CommandsWithoutImages".
QByteArray WriteCommandList(const std::vector<UINT>& commands);
std::optional<std::vector<UINT>> ReadCommandList(QByteArrayView data);

// A number for each of some commands, such as "CommandsUsage" or "MenuUserImages".
QByteArray WriteCommandValues(const std::map<UINT, DWORD>& values);
std::optional<std::map<UINT, DWORD>> ReadCommandValues(QByteArrayView data);

// A toolbar's place in the docking layout, as "DockingPaneAndPaneDividers" keeps it: a record with
// a bar at no edge, or in a row past the count of bars, is not read.
struct CDockedBarRecord {
    UINT nID;
    DWORD dwAlignment; // one CBRS_ALIGN_ flag
    DWORD nRow;        // at that edge, 0 at the frame's border

    friend bool operator==(const CDockedBarRecord&, const CDockedBarRecord&) = default;
};

QByteArray WriteDockedBarRecords(const std::vector<CDockedBarRecord>& bars);
std::optional<std::vector<CDockedBarRecord>> ReadDockedBarRecords(QByteArrayView data);

// The frame's keys as "Accelerators" keeps them; no entry is marked last.
QByteArray WriteAcceleratorRecords(const std::vector<ACCEL>& table);
std::optional<std::vector<ACCEL>> ReadAcceleratorRecords(QByteArrayView data);
