#pragma once

#include "RegistryValue.h"

#include <QHash>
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

    // A key's values in the order they were first written, found by name in constant time, so
    // that a key of thousands of values reads in time that grows with their number.
    class Values
    {
    public:
        const NamedValue* find(const QString& strName) const;
        NamedValue* find(const QString& strName);
        void set(const QString& strName, const CRegistryValue& value);
        bool remove(const QString& strName);
        bool isEmpty() const { return m_list.isEmpty(); }

        QList<NamedValue>::const_iterator begin() const { return m_list.begin(); }
        QList<NamedValue>::const_iterator end() const { return m_list.end(); }
        friend bool operator==(const Values& a, const Values& b) { return a.m_list == b.m_list; }

    private:
        QList<NamedValue> m_list;
        QHash<QString, qsizetype> m_index; // case-folded name -> position in m_list
    };

    // Orders full key paths ('\' separated) component by component, ignoring case, so that
    // a key's subkeys follow it directly.
    struct PathLess
    {
        bool operator()(const QString& a, const QString& b) const;
    };
    using KeyMap = std::map<QString, Values, PathLess>;

    const CRegistryValue* value(const QString& strKey, const QString& strName) const;
    void setValue(const QString& strKey, const QString& strName, const CRegistryValue& value);
    // The values of a key, made if it has none, for setting one or more at once: a key must
    // not be left empty.
    Values& valuesOf(const QString& strKey);
    bool deleteValue(const QString& strKey, const QString& strName);
    bool deleteKey(const QString& strKey);          // with all its subkeys; true when it existed
    bool keyExists(const QString& strKey) const;    // true when it or a subkey holds a value

    const KeyMap& keys() const { return m_keys; }

private:
    QString spelledAsStored(const QString& strKey) const;

    KeyMap m_keys;
};
