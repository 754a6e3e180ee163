#pragma once

#include "RegistryValue.h"

#include <QList>
#include <QString>

#include <map>

// The keys and values of one store file: names compare without regard to letter case and keep
// the spelling first written; a key lives only as long as it holds values.
class CRegistryHive
{
public:
    struct NamedValue
    {
        QString strName;   // empty for the key's default value
        CRegistryValue value;

        friend bool operator==(const NamedValue&, const NamedValue&) = default;
    };

    // Orders full key paths ('\' separated) component by component, ignoring case, so that
    // a key's subkeys follow it directly.
    struct PathLess
    {
        bool operator()(const QString& a, const QString& b) const;
    };
    using KeyMap = std::map<QString, QList<NamedValue>, PathLess>;

    const CRegistryValue* value(const QString& strKey, const QString& strName) const;
    void setValue(const QString& strKey, const QString& strName, const CRegistryValue& value);
    bool deleteValue(const QString& strKey, const QString& strName);
    bool deleteKey(const QString& strKey);          // with all its subkeys; true when it existed
    bool keyExists(const QString& strKey) const;    // true when it or a subkey holds a value

    const KeyMap& keys() const { return m_keys; }

private:
    QString spelledAsStored(const QString& strKey) const;

    KeyMap m_keys;
};
