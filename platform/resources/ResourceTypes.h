// Resource types, languages and names: the keys by which compiled resources are found.
#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

// Standard resource types (the framework's toolbar type RT_TOOLBAR is in ResourceTypeAndLanguages.h).
enum : quint16 {
    RT_CURSOR = 1,
    RT_BITMAP = 2,
    RT_ICON = 3,
    RT_MENU = 4,
    RT_DIALOG = 5,
    RT_STRING = 6,
    RT_ACCELERATOR = 9,
    RT_RCDATA = 10,
    RT_GROUP_ICON = 14,
    RT_VERSION = 16,
    RT_MANIFEST = 24,
};

using LANGID = quint16;

// The program's resources are Chinese (PRC); the framework's are US English.
constexpr LANGID LANGID_ZH_CN = 2052;
constexpr LANGID LANGID_EN_US = 1033;

// A resource type or name: an ordinal or a string, the latter compared without regard
// to case as the resource compiler upper-cases names.
struct ResourceName {
    ResourceName(int ordinal) : value(static_cast<quint16>(ordinal)) {}
    ResourceName(const QString& name) : value(name) {}

    bool isOrdinal() const { return std::holds_alternative<quint16>(value); }

    friend bool operator==(const ResourceName& a, const ResourceName& b)
    {
        if (a.isOrdinal() != b.isOrdinal())
            return false;
        if (a.isOrdinal())
            return std::get<quint16>(a.value) == std::get<quint16>(b.value);
        return std::get<QString>(a.value).compare(std::get<QString>(b.value), Qt::CaseInsensitive) == 0;
    }

    std::variant<quint16, QString> value;
};
