#include "BrowserProfile.h"
#include "DownloadSaver.h"
#include "PageAccessibility.h"
#include "PageCompositing.h"
#include "ProfileDamage.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kHttpCacheBytes = 100 * 1024 * 1024;
constexpr qint64 kCookieWriteMs = 3000;

// A lock on a file in the folder, held while the descriptor is open. The system lets go of it
// when its process ends, however it ends, so that no lock outlives the instance that took it.
class FolderLock {
public:
    enum Result { Taken, HeldByAnother, Failed };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    Result take(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return Failed;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return Taken;
        const Result result = errno == EWOULDBLOCK ? HeldByAnother : Failed;
        release();
        return result;
    }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct OpenProfile {
    QWebEngineProfile* profile = nullptr;
    QString enginesOwnFolder; // where the engine would have kept the profile
    std::unique_ptr<DownloadSaver> downloads;
    std::unique_ptr<FolderLock> lock;
    QString fallbackReason;
};

OpenProfile& current()
{
    static OpenProfile open;
    return open;
}

QString lastingFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + u"/WebEngine"_s;
}

bool isWritableFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

// Takes the folders for this process; on failure says why, for the user.
std::unique_ptr<FolderLock> lockFolders(QString* whyNot)
{
    const QString storage = BrowserProfile::storagePath();
    const QString cannotWrite = u"无法写入浏览数据文件夹 %1，登录信息和缓存在关闭后不会保留。"_s;
    if (!isWritableFolder(storage) || !isWritableFolder(BrowserProfile::cachePath())) {
        *whyNot = cannotWrite.arg(QDir::toNativeSeparators(storage));
        return nullptr;
    }
    auto lock = std::make_unique<FolderLock>();
    if (const FolderLock::Result result = lock->take(storage + u"/Tavelin.lock"_s); result != FolderLock::Taken) {
        *whyNot = result == FolderLock::HeldByAnother
                      ? u"另一个 Quillora影视大全 窗口正在使用浏览数据，本窗口的登录信息和缓存在关闭后不会保留。"_s
                      : cannotWrite.arg(QDir::toNativeSeparators(storage));
        return nullptr;
    }
    if (const QString damaged = FindProfileDamage(storage); !damaged.isEmpty()) {
        *whyNot = u"浏览数据文件 %1 已损坏（已原样保留），登录信息和缓存在关闭后不会保留。"_s.arg(
            QDir::toNativeSeparators(damaged));
        return nullptr;
    }
    return lock;
}

// The engine makes the folder of its own choosing for a named profile before it is given the
// program's, and leaves it there: Qt 6.4 with the profile's preferences in it, Qt 6.8 empty.
// Gone with the run, if nothing else lies there.
void removeEnginesOwnFolder(const QString& folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!entries.isEmpty() && entries != QStringList{u"user_prefs.json"_s})
        return;
    dir.removeRecursively();
    // Its parent, QtWebEngine, holds nothing else of the program's.
    QDir().rmdir(QFileInfo(folder).absolutePath());
}

// Whether this process holds the file open, as the engine holds its cookie database until it
// has written the last cookies out.
bool isHeldOpen(const QString& path)
{
    const QDir descriptors(u"/proc/self/fd"_s);
    const QStringList entries = descriptors.entryList(QDir::Files | QDir::System);
    return std::any_of(entries.cbegin(), entries.cend(), [&](const QString& entry) {
        return QFile::symLinkTarget(descriptors.filePath(entry)) == path;
    });
}

// The engine closes a profile's cookie database on threads of its own after the profile has
// gone, writing the cookies of the last moments as it does; its shutdown, which may come first
// on a busy computer, drops that write. So the program waits for the close, a few seconds at most.
void waitForCookiesWritten(const QString& folder)
{
    const QString cookies = QFileInfo(QDir(folder).filePath(u"Cookies"_s)).canonicalFilePath();
    if (cookies.isEmpty())
        return;
    QElapsedTimer waited;
    waited.start();
    while (isHeldOpen(cookies) && waited.elapsed() < kCookieWriteMs)
        QThread::msleep(5);
}

QWebEngineProfile* openLasting(QString* enginesOwnFolder)
{
    auto* profile = new QWebEngineProfile(u"Tavelin"_s);
    *enginesOwnFolder = profile->persistentStoragePath();
    profile->setPersistentStoragePath(BrowserProfile::storagePath());
    profile->setCachePath(BrowserProfile::cachePath());
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setHttpCacheMaximumSize(kHttpCacheBytes);
    // Cookies that a site asks to keep are kept; those of the session end with it.
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    return profile;
}

} // namespace

QWebEngineProfile* BrowserProfile::instance()
{
    OpenProfile& open = current();
    if (!open.profile) {
        // The first profile starts the engine, which draws and shows the pages to screen readers
        // the ways chosen by then.
        AfxChoosePageCompositing();
        AfxChoosePageAccessibility();
        open.fallbackReason.clear();
        open.lock = lockFolders(&open.fallbackReason);
        // Without the folders, a profile of this run alone.
        open.profile = open.lock ? openLasting(&open.enginesOwnFolder) : new QWebEngineProfile();
        // The program's windows show its own icon, never a page's: asking each page for its
        // icon would cost a request on every start and a write to the profile after it.
        open.profile->settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        open.downloads = std::make_unique<DownloadSaver>(open.profile);
    }
    return open.profile;
}

QString BrowserProfile::fallbackReason() { return current().fallbackReason; }

void BrowserProfile::release()
{
    OpenProfile& open = current();
    // Downloads under way end with the program, which does not wait for them.
    open.downloads.reset();
    // The engine writes the cookies and the cache out as the profile goes. The folders' lock is
    // let go once it has, so that the next instance finds them written.
    const bool lasting = open.lock != nullptr;
    delete open.profile;
    open.profile = nullptr;
    if (lasting)
        waitForCookiesWritten(storagePath());
    removeEnginesOwnFolder(std::exchange(open.enginesOwnFolder, QString()));
    open.lock.reset();
}

QString BrowserProfile::storagePath() { return lastingFolder(QStandardPaths::AppDataLocation); }

QString BrowserProfile::cachePath() { return lastingFolder(QStandardPaths::CacheLocation); }
