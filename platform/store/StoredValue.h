// A value of the store declared once: where it lies, what it holds and what it may be. Everything
// that reads a value reads it through its declaration and gets a valid value or the declared
// default, never one out of its range; a binary value goes through the reader of its declared
// layout, so that no stored bytes reach the program unchecked.
#pragma once
#include "RegistryValue.h"
#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Where a value lies.
struct StoredValuePlace {
    QStringView key;       // below the program's key; <bar>, <menu>, <frame>, <n> stand for numbers
    QStringView name;      // %d stands for the number of an entry of a list

    QString nameOf(int n) const
    {
        return n < 0 ? name.toString() : name.toString().replace(QStringLiteral("%d"), QString::number(n));
    }
    // The key's path below parent, with the number that stands for <bar>, <menu>, <frame> or <n>.
    QString keyUnder(const QString& parent, const QString& number = QString()) const;
};

// A DWORD, taken as an int.
struct StoredInteger {
    StoredValuePlace place;
    int dflt;
    int min;
    int max;
    std::vector<int> allowed = {}; // when not empty, the only values taken

    bool accepts(int value) const;
    int from(const CRegistryValue* value) const;
    CRegistryValue to(int value) const { return CRegistryValue::fromDword(DWORD(value)); }
};

struct StoredString {
    StoredValuePlace place;
    QString dflt = {};

    QString from(const CRegistryValue* value) const;
    CRegistryValue to(const QString& value) const { return CRegistryValue::fromString(value); }
};

// A rectangle; one that is missing, or cannot be read, or is empty, reads as none.
struct StoredRectangle {
    StoredValuePlace place;

    std::optional<QRect> from(const CRegistryValue* value) const;
    CRegistryValue to(const QRect& value) const { return CRegistryValue::fromRect(value); }
};

// A binary record, in one of the layouts of WorkspaceRecord.h; one that its reader refuses reads
// as none.
template <class T>
struct StoredRecord {
    StoredValuePlace place;
    std::optional<T> (*read)(QByteArrayView);
    QByteArray (*write)(const T&);

    std::optional<T> from(const CRegistryValue* value) const
    {
        const auto bytes = value ? value->toBinary() : std::nullopt;
        return bytes ? read(*bytes) : std::nullopt;
    }
    CRegistryValue to(const T& value) const { return CRegistryValue::fromBinary(write(value)); }
};
