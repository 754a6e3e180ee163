// Accelerator tables of the resources: keys that send commands.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Entry flags
constexpr BYTE FVIRTKEY = 0x01; // key is a virtual-key code, not a character
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
constexpr BYTE ACCEL_LAST = 0x80; // marks the table's last entry

// One key of an accelerator table, flags as stored (the last entry keeps ACCEL_LAST).
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// The key of an entry as the desktop names it, such as "Ctrl+Shift+F7".
QString AfxAcceleratorText(const ACCEL& accel);

// The entries of an accelerator table; nullopt when it has no last entry.
std::optional<std::vector<ACCEL>> AfxParseAccelerators(QByteArrayView data);
// The entries of table nID; nullopt when it is missing or has no last entry.
std::optional<std::vector<ACCEL>> AfxLoadAccelerators(UINT nID);
