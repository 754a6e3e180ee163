// The program's settings store as the tests see it: its keys, its file in the test's
// XDG_CONFIG_HOME, and the main window's placement kept in it.
#pragma once
#include "SettingsStore.h"
#include "ShowStates.h"
#include <QFile>
#include <QRect>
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

struct StoredPlacement {
    QRect rect;
    int showCmd = -1;
};

// The placement saved at the last close; an empty rectangle and -1 where a value is missing.
inline StoredPlacement storedPlacement()
{
    StoredPlacement placement;
    CSettingsStore store(false, true);
    if (store.Open(kRoot + u"\\Workspace\\WindowPlacement"_s)) {
        store.Read(u"MainWindowRect"_s, placement.rect);
        store.Read(u"ShowCmd"_s, placement.showCmd);
    }
    return placement;
}

// Stores a placement as a close would; false when it cannot be written.
inline bool storePlacement(const QRect& rect, int showCmd = SW_SHOWNORMAL)
{
    CSettingsStore store(false, false);
    return store.CreateKey(kRoot + u"\\Workspace\\WindowPlacement"_s) && store.Write(u"MainWindowRect"_s, rect)
           && store.Write(u"ShowCmd"_s, showCmd);
}

} // namespace ProfileStore
