#pragma once

#include <QString>

#include <optional>

// Where a key below HKEY_CURRENT_USER is kept: Software\<registry key>\<profile>\... lives in
// $XDG_CONFIG_HOME/<registry key>/<profile>.reg, found without regard to letter case.
class CStoreLocation
{
public:
    // Empty for paths the store cannot hold: fewer than three components, a first component
    // other than Software, or a name that cannot be a file name.
    static std::optional<CStoreLocation> forKey(const QString& strPath);

    QString keyPath() const { return m_strKeyPath; }   // "HKEY_CURRENT_USER\Software\..."
    QString identity() const;                           // the same for every spelling of the file
    QString filePath() const;                           // looked up on disk at each call

private:
    QString m_strConfigDir;
    QString m_strRegistryKey;
    QString m_strProfile;
    QString m_strKeyPath;
};
