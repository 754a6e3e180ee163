#pragma once

#include "RegistryHive.h"
#include "StoreLocation.h"

#include <QList>

#include <optional>

#include <functional>
#include <memory>

// One store file as this process sees it: what was last read from disk plus the changes not yet
// saved. Every open CSettingsStore of the file shares it, so a change is visible to all of them
// at once; saving merges the changes into what is on disk then, so that two running instances
// each keep their own. A file on disk that is not in the store format counts as empty: the first
// save keeps it beside the new one (see keepUnreadable) and from then on saves go on as usual.
// For the user-interface thread only.
class CStoreFile
{
public:
    using Change = std::function<bool(CRegistryHive&)>;

    static std::shared_ptr<CStoreFile> forLocation(const CStoreLocation& location);
    // For the user, why the latest save of any store file failed; empty once a save succeeds.
    static QString LastSaveProblem();

    const CRegistryHive& hive() const { return m_hive; }

    bool reload();               // false when the file exists but cannot be opened; read only when it changed
    bool apply(Change change);   // false when it changed nothing; else it is kept for the next save
    bool save();                 // false, keeping the changes, when the file cannot be written

    // Between these, the file is read from disk once and saved once, at the end: for the many
    // keys read at start-up and written at close.
    void beginBatch() { ++m_nBatches; }
    bool endBatch();

private:
    explicit CStoreFile(const CStoreLocation& location);

public:
    // Which file a path named when it was read: a save replaces the file (a new inode) and
    // any write changes its time or size.
    struct FileStamp
    {
        quint64 device = 0, inode = 0;
        qint64 size = -1, seconds = 0, nanoseconds = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };

private:
    static std::optional<FileStamp> stampOf(int fd);
    static std::optional<FileStamp> stampOf(const QString& strPath);

    // What the file on disk holds; an empty hive when there is no file.
    struct DiskState
    {
        std::optional<CRegistryHive> hive;   // empty when the file cannot be opened or parsed
        bool bUnparsable = false;            // opened, but not in the store format
        QString strError;
        std::optional<FileStamp> stamp;      // of the file read; none when there is none
    };
    static DiskState readDisk(const QString& strPath);
    // Says on the error output why a save failed, and keeps for the user what it means.
    static bool failedSave(const QString& strWhy, const QString& strForTheUser);
    static QString& saveProblem();
    static bool keepUnreadable(const QString& strPath, const QString& strReason);
    CRegistryHive withPending(CRegistryHive hive) const;
    // Whether the file on disk is still the one this process read or wrote last.
    bool unchangedSinceLastRead() const;

    CStoreLocation m_location;
    CRegistryHive m_hive;
    QList<Change> m_pending;
    int m_nBatches = 0;
    std::optional<bool> m_bBatchReadable;   // what reload() found in the current batch
    // The file last read and whether it could be: read again only once it is another.
    struct LastRead
    {
        std::optional<FileStamp> stamp;
        bool bReadable = false;
        bool bParsed = false; // held a store that parsed, or no file at all
    };
    std::optional<LastRead> m_lastRead;
};
