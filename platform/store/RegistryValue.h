#pragma once

#include "AfxTypes.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

// One value of the store as the registry keeps it: a type number and the raw bytes.
struct CRegistryValue
{
    // The types the store reads and writes; any other type number is carried through unchanged.
    enum Type : DWORD {
        REG_NONE = 0,
        REG_SZ = 1,
        REG_BINARY = 3,
        REG_DWORD = 4,
    };

    DWORD dwType = REG_NONE;
    QByteArray data;

    static CRegistryValue fromDword(DWORD dwValue);
    static CRegistryValue fromString(const QString& strValue);
    static CRegistryValue fromBinary(const QByteArray& data);
    // A rectangle is 16 bytes of binary: left, top, right and bottom (the last two exclusive), each
    // a little-endian int.
    static CRegistryValue fromRect(const QRect& rect);

    // Each succeeds only for its own type, so a value is never read as something it is not.
    std::optional<DWORD> toDword() const;
    std::optional<QString> toString() const;
    std::optional<QByteArray> toBinary() const;
    std::optional<QRect> toRect() const;

    friend bool operator==(const CRegistryValue&, const CRegistryValue&) = default;
};
