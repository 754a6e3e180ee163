// The program's settings store as the tests see it: its keys, and its file in the test's
// XDG_CONFIG_HOME.
#pragma once
#include <QFile>
#include <QString>

namespace ProfileStore {

using namespace Qt::StringLiterals;

inline const QString kRegistryKey = u"应用程序向导生成的本地应用程序"_s;
inline const QString kRoot = u"Software\\"_s + kRegistryKey + u"\\Tavelin"_s;

inline QString fileIn(const QString& configDir = qEnvironmentVariable("XDG_CONFIG_HOME"))
{
    return configDir + u'/' + kRegistryKey + u"/Tavelin.reg"_s;
}

// The file's bytes; empty when there is no file.
inline QByteArray contentsOf(const QString& path = fileIn())
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ProfileStore
