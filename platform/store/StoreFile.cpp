#include "StoreFile.h"

#include "RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Long enough for any other instance to finish its own save.
constexpr int kLockWaitMs = 10000;
// A lock left by an instance killed before it wrote its process id into it can only be told
// stale by its age; well within the wait, and far beyond any save's few milliseconds.
constexpr int kStaleLockMs = 5000;
// More set-aside copies than any user would let pile up; past this one the file is left as it is.
constexpr int kMaxKeptCopies = 1000;

} // namespace

std::shared_ptr<CStoreFile> CStoreFile::forLocation(const CStoreLocation& location)
{
    // Kept between opens, so that a file that has not changed is not read again.
    static QHash<QString, std::shared_ptr<CStoreFile>> files;
    std::shared_ptr<CStoreFile>& file = files[location.identity()];
    if (!file)
        file.reset(new CStoreFile(location));
    return file;
}

CStoreFile::CStoreFile(const CStoreLocation& location)
    : m_location(location)
{
}

bool CStoreFile::reload()
{
    if (m_nBatches > 0 && m_bBatchReadable)
        return *m_bBatchReadable;
    // What this process holds is the file as it was read, with its own changes since.
    if (unchangedSinceLastRead())
        return m_lastRead->bReadable;
    const DiskState disk = readDisk(m_location.filePath());
    // An unparsable file reads as empty, so that every read gives its default; the next save
    // replaces it. One that cannot be opened at all may be fine and is never written over.
    m_hive = withPending(disk.hive.value_or(CRegistryHive()));
    const bool bReadable = disk.hive || disk.bUnparsable;
    m_lastRead = LastRead{disk.stamp, bReadable, disk.hive.has_value()};
    if (m_nBatches > 0)
        m_bBatchReadable = bReadable;
    return bReadable;
}

namespace {

std::optional<CStoreFile::FileStamp> stampFrom(int result, const struct stat& info)
{
    if (result != 0)
        return std::nullopt;
    return CStoreFile::FileStamp{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                                 qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
}

} // namespace

std::optional<CStoreFile::FileStamp> CStoreFile::stampOf(int fd)
{
    struct stat info {};
    return stampFrom(::fstat(fd, &info), info);
}

std::optional<CStoreFile::FileStamp> CStoreFile::stampOf(const QString& strPath)
{
    struct stat info {};
    return stampFrom(::stat(QFile::encodeName(strPath).constData(), &info), info);
}

bool CStoreFile::endBatch()
{
    if (--m_nBatches > 0)
        return true;
    m_bBatchReadable.reset();
    return save();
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
    if (m_pending.isEmpty() || m_nBatches > 0)
        return true;
    const QString strPath = m_location.filePath();
    const QString folder = QDir::toNativeSeparators(QFileInfo(strPath).absolutePath());
    if (!QDir().mkpath(QFileInfo(strPath).absolutePath()))
        return failedSave(u"cannot create the folder of %1"_s.arg(strPath), u"无法创建文件夹 %1"_s.arg(folder));
    QLockFile lock(strPath + u".lock"_s);
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            return failedSave(u"%1 stays locked by another instance"_s.arg(strPath),
                              u"另一个 Quillora影视大全 窗口一直在保存设置"_s);
        return failedSave(u"cannot create the lock file beside %1 (the folder may be read-only)"_s.arg(strPath),
                          u"无法写入文件夹 %1"_s.arg(folder));
    }
    // Another instance may have saved since this one last read or wrote the file; if none has,
    // what this one holds is the file with its own changes, and the file is not read again.
    std::optional<CRegistryHive> reread;
    if (!unchangedSinceLastRead() || !m_lastRead->bParsed) {
        const DiskState disk = readDisk(strPath);
        if (!disk.hive && !(disk.bUnparsable && keepUnreadable(strPath, disk.strError)))
            return failedSave(u"not overwriting %1: %2"_s.arg(strPath, disk.strError),
                              u"无法读取设置文件 %1，未覆盖它"_s.arg(QDir::toNativeSeparators(strPath)));
        reread = withPending(disk.hive.value_or(CRegistryHive()));
    }
    const CRegistryHive& merged = reread ? *reread : m_hive;
    QSaveFile file(strPath);
    std::optional<FileStamp> written;
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(CRegistryFile::format(merged)) < 0 || !file.flush() || !(written = stampOf(file.handle()))
        || !file.commit())
        return failedSave(u"cannot write %1: %2"_s.arg(strPath, file.errorString()),
                          u"无法写入设置文件 %1"_s.arg(QDir::toNativeSeparators(strPath)));
    if (reread)
        m_hive = std::move(*reread);
    m_pending.clear();
    // The file on disk is the one written under the lock, until another instance saves its own.
    m_lastRead = LastRead{written, true, true};
    saveProblem().clear();
    return true;
}

bool CStoreFile::failedSave(const QString& strWhy, const QString& strForTheUser)
{
    qWarning("settings store: %ls", qUtf16Printable(strWhy));
    saveProblem() = strForTheUser;
    return false;
}

QString& CStoreFile::saveProblem()
{
    static QString problem;
    return problem;
}

QString CStoreFile::LastSaveProblem() { return saveProblem(); }

CStoreFile::DiskState CStoreFile::readDisk(const QString& strPath)
{
    DiskState state;
    QFile file(strPath);
    if (!file.exists()) {
        state.hive = CRegistryHive();
        return state;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        state.strError = file.errorString();
        return state;
    }
    state.stamp = stampOf(file.handle());
    state.hive = CRegistryFile::parse(file.readAll(), &state.strError);
    state.bUnparsable = !state.hive;
    return state;
}

// Copies the file that cannot be read to "<file>.unreadable", or "<file>.unreadable-N" when
// earlier copies exist, before a save replaces it: the user's old settings are never lost and
// no earlier copy is written over. Runs under the save lock, so two instances never pick the
// same name.
bool CStoreFile::keepUnreadable(const QString& strPath, const QString& strReason)
{
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        const QString strKept = strPath + u".unreadable"_s + (n == 1 ? QString() : u'-' + QString::number(n));
        if (QFileInfo::exists(strKept) || QFileInfo(strKept).isSymLink())
            continue;
        if (!QFile::copy(strPath, strKept))
            return false;
        qWarning("settings store: %ls cannot be read (%ls); kept as %ls, starting again from the defaults",
                 qUtf16Printable(strPath), qUtf16Printable(strReason), qUtf16Printable(strKept));
        return true;
    }
    return false;
}

bool CStoreFile::unchangedSinceLastRead() const
{
    return m_lastRead && m_lastRead->stamp == stampOf(m_location.filePath());
}

CRegistryHive CStoreFile::withPending(CRegistryHive hive) const
{
    for (const Change& change : m_pending)
        change(hive);
    return hive;
}
