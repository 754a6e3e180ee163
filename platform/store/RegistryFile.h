#pragma once

#include "RegistryHive.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The registry-export text format of a store file: reads UTF-8 or UTF-16 LE with a byte-order
// mark (as Windows exports it), writes UTF-8 laid out as Windows lays out its exports.
class CRegistryFile
{
public:
    static std::optional<CRegistryHive> parse(const QByteArray& bytes, QString* pError = nullptr);
    static QByteArray format(const CRegistryHive& hive);
};
