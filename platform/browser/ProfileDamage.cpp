#include "ProfileDamage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// The engine's SQLite databases in a profile folder.
const QStringList kDatabases{u"Cookies"_s, u"History"_s, u"Favicons"_s, u"WebStorage/QuotaManager"_s,
                             u"databases/Databases.db"_s};

constexpr QByteArrayView kSqliteMagic("SQLite format 3\0", 16);
constexpr qint64 kSqliteHeaderBytes = 100;

// A database is whole when its header is SQLite's, its pages are whole, and it is as long as
// the header says. An empty file is a database not written yet.
bool sqliteDatabaseIsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    const QByteArray header = file.read(kSqliteHeaderBytes);
    if (header.size() < kSqliteHeaderBytes || !header.startsWith(kSqliteMagic))
        return false;
    const uchar* bytes = reinterpret_cast<const uchar*>(header.constData());
    const quint32 storedPageSize = qFromBigEndian<quint16>(bytes + 16);
    const qint64 pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0)
        return false;
    // The page count in the header counts only when it was written with the last change. A
    // rollback journal left by an interrupted write lets SQLite mend the file, so the count may
    // be ahead of it then.
    const quint32 changeCounter = qFromBigEndian<quint32>(bytes + 24);
    const quint32 pageCount = qFromBigEndian<quint32>(bytes + 28);
    const quint32 validFor = qFromBigEndian<quint32>(bytes + 92);
    const bool journalled = QFileInfo(path + u"-journal"_s).size() > 0 || QFileInfo(path + u"-wal"_s).size() > 0;
    return journalled || pageCount == 0 || validFor != changeCounter || size >= qint64(pageCount) * pageSize;
}

// A LevelDB store opens from the manifest that its CURRENT file names.
bool levelDbStoreIsWhole(const QString& currentPath)
{
    QFile current(currentPath);
    if (!current.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression manifestName(u"^(MANIFEST-[0-9]+)\n$"_s);
    const QRegularExpressionMatch match = manifestName.match(QString::fromLatin1(current.read(64)));
    return match.hasMatch() && QFileInfo(QFileInfo(currentPath).path() + u'/' + match.captured(1)).isFile();
}

} // namespace

QString FindProfileDamage(const QString& folder)
{
    for (const QString& name : kDatabases) {
        const QString path = folder + u'/' + name;
        if (QFileInfo(path).isFile() && !sqliteDatabaseIsWhole(path))
            return path;
    }
    // The LevelDB stores lie at most two folders down (Session Storage, Local Storage/leveldb,
    // IndexedDB/<origin>.leveldb); below them lie only blobs, which a start need not walk.
    const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& first : QDir(folder).entryInfoList(folders)) {
        QStringList stores{first.filePath()};
        for (const QFileInfo& second : QDir(first.filePath()).entryInfoList(folders))
            stores << second.filePath();
        for (const QString& store : std::as_const(stores)) {
            const QString current = store + u"/CURRENT"_s;
            if (QFileInfo(current).isFile() && !levelDbStoreIsWhole(current))
                return current;
        }
    }
    return {};
}
