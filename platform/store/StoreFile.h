#pragma once

#include "RegistryHive.h"
#include "StoreLocation.h"

#include <QList>

#include <functional>
#include <memory>

// One store file as this process sees it: what was last read from disk plus the changes not yet
// saved. Every open CSettingsStore of the file shares it, so a change is visible to all of them
// at once; saving merges the changes into what is on disk then, so that two running instances
// each keep their own. For the user-interface thread only.
class CStoreFile
{
public:
    using Change = std::function<bool(CRegistryHive&)>;

    static std::shared_ptr<CStoreFile> forLocation(const CStoreLocation& location);

    const CRegistryHive& hive() const { return m_hive; }

    bool reload();               // false when the file exists but cannot be read
    bool apply(Change change);   // false when it changed nothing; else it is kept for the next save
    bool save();                 // false, keeping the changes, when the file cannot be written

private:
    explicit CStoreFile(const CStoreLocation& location);

    std::optional<CRegistryHive> readDisk(const QString& strPath, QString* pError) const;
    CRegistryHive withPending(CRegistryHive hive) const;

    CStoreLocation m_location;
    CRegistryHive m_hive;
    QList<Change> m_pending;
};
