/*
 * Maps a registry-style key path to the file that holds it and to the full key path inside that
 * file. The second and third path components choose the folder and the .reg file under the
 * configuration directory. Letter case is ignored throughout, while existing spellings on disk are
 * kept.
 */
#include "StoreLocation.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString configDir()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as for every other program.
    const QString strDir = qEnvironmentVariable("XDG_CONFIG_HOME");
    return strDir.isEmpty() || QDir::isRelativePath(strDir) ? QDir::homePath() + u"/.config"_s : strDir;
}

// The existing entry of dir whose name matches strName ignoring case, else strName itself.
QString entryIn(const QString& strDir, const QString& strName)
{
    // Hidden entries count too, so a name that begins with a dot is matched; a missing directory
    // lists nothing and strName is used.
    const QStringList entries = QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& strEntry : entries) {
        if (strEntry.compare(strName, Qt::CaseInsensitive) == 0)
            return strEntry;
    }
    return strName;
}

bool isFileName(const QString& strName)
{
    // Both names become path components, so one that would step to another directory is refused.
    return strName != u"."_s && strName != u".."_s && !strName.contains(u'/');
}

} // namespace

std::optional<CStoreLocation> CStoreLocation::forKey(const QString& strPath)
{
    // "Software\Foo\Bar\Workspace" gives Foo/Bar.reg and the key
    // HKEY_CURRENT_USER\Software\Foo\Bar\Workspace; doubled or trailing backslashes are dropped.
    const QStringList parts = strPath.split(u'\\', Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.at(0).compare(u"Software"_s, Qt::CaseInsensitive) != 0
        || !isFileName(parts.at(1)) || !isFileName(parts.at(2)))
        return std::nullopt;
    CStoreLocation location;
    location.m_strConfigDir = configDir();
    location.m_strRegistryKey = parts.at(1);
    location.m_strProfile = parts.at(2);
    location.m_strKeyPath = u"HKEY_CURRENT_USER\\"_s + parts.join(u'\\');
    return location;
}

QString CStoreLocation::identity() const
{
    // Folding the case lets "Foo" and "FOO" share one CStoreFile, and so one set of pending
    // changes.
    return m_strConfigDir + u'/' + m_strRegistryKey.toCaseFolded() + u'/' + m_strProfile.toCaseFolded();
}

QString CStoreLocation::filePath() const
{
    const QString strDir = m_strConfigDir + u'/' + entryIn(m_strConfigDir, m_strRegistryKey);
    return strDir + u'/' + entryIn(strDir, m_strProfile + u".reg"_s);
}
