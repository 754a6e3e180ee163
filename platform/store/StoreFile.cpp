#include "StoreFile.h"

#include "RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Long enough for any other instance to finish its own save.
constexpr int kLockWaitMs = 10000;

} // namespace

std::shared_ptr<CStoreFile> CStoreFile::forLocation(const CStoreLocation& location)
{
    static QHash<QString, std::weak_ptr<CStoreFile>> files;
    std::weak_ptr<CStoreFile>& slot = files[location.identity()];
    std::shared_ptr<CStoreFile> file = slot.lock();
    if (!file) {
        file.reset(new CStoreFile(location));
        slot = file;
        files.removeIf([](const auto& entry) { return entry.value().expired(); });
    }
    return file;
}

CStoreFile::CStoreFile(const CStoreLocation& location)
    : m_location(location)
{
}

bool CStoreFile::reload()
{
    const auto disk = readDisk(m_location.filePath(), nullptr);
    m_hive = withPending(disk.value_or(CRegistryHive()));
    return disk.has_value();
}

bool CStoreFile::apply(Change change)
{
    if (!change(m_hive))
        return false;
    m_pending.append(std::move(change));
    return true;
}

bool CStoreFile::save()
{
    if (m_pending.isEmpty())
        return true;
    const QString strPath = m_location.filePath();
    if (!QDir().mkpath(QFileInfo(strPath).absolutePath())) {
        qWarning("settings store: cannot create the folder of %ls", qUtf16Printable(strPath));
        return false;
    }
    QLockFile lock(strPath + u".lock"_s);
    if (!lock.tryLock(kLockWaitMs)) {
        qWarning("settings store: %ls stays locked by another instance", qUtf16Printable(strPath));
        return false;
    }
    // Another instance may have saved since this one last read the file.
    QString strError;
    const auto disk = readDisk(strPath, &strError);
    if (!disk) {
        qWarning("settings store: not overwriting %ls: %ls", qUtf16Printable(strPath), qUtf16Printable(strError));
        return false;
    }
    const CRegistryHive merged = withPending(*disk);
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(CRegistryFile::format(merged)) < 0 || !file.commit()) {
        qWarning("settings store: cannot write %ls: %ls", qUtf16Printable(strPath), qUtf16Printable(file.errorString()));
        return false;
    }
    m_hive = merged;
    m_pending.clear();
    return true;
}

std::optional<CRegistryHive> CStoreFile::readDisk(const QString& strPath, QString* pError) const
{
    QFile file(strPath);
    if (!file.exists())
        return CRegistryHive();
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = file.errorString();
        return std::nullopt;
    }
    return CRegistryFile::parse(file.readAll(), pError);
}

CRegistryHive CStoreFile::withPending(CRegistryHive hive) const
{
    for (const Change& change : m_pending)
        change(hive);
    return hive;
}
