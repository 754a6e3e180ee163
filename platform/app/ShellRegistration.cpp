/*
 * Installs and removes a desktop entry and its theme icons in the user's data folder. Both
 * directions start from the entry in the program's resources, whose Icon key names the icon files;
 * nID selects both that entry and the icon. Shared path helpers and kThemeIconSizes make removal
 * look for the same files that registration writes.
 */
#include "ShellRegistration.h"
#include "Icon.h"
#include "ResourceModule.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
QString entryPath(const QString& id) { return dataHome() + u"/applications/"_s + id + u".desktop"_s; }
QString themeIconPath(const QString& dataDir, const QString& name, int size)
{
    // Size 48 gives ".../hicolor/48x48/apps/". The name is added after arg(), so a "%1" inside it
    // is not replaced.
    return dataDir + u"/icons/hicolor/%1x%1/apps/"_s.arg(size) + name + u".png"_s;
}

// Quotes a path for an Exec key, so that no character of it is read as a field code, a shell
// character or an argument separator.
QString quotedExecArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // The desktop file format escapes backslashes once more in string values, and line
    // breaks and tabs, which would otherwise end the key.
    quoted.replace(u"\\"_s, u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s).replace(u'\t', u"\\t"_s);
    return u'"' + quoted + u'"';
}

QStringList entryLines(UINT nID)
{
    const auto entry = AfxFindResource(RT_DESKTOP_ENTRY, int(nID));
    return entry ? QString::fromUtf8(*entry).split(u'\n') : QStringList();
}

QString keyValue(const QStringList& lines, QStringView key)
{
    for (const QString& line : lines) {
        // The "=" must follow the key directly, so a lookup of "Icon" passes over a localized
        // "Icon[zh]=" line. The first match wins; no match gives an empty string.
        if (line.startsWith(key) && line.mid(key.size()).startsWith(u'='))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

} // namespace

bool AfxWriteThemeIcons(UINT nIconId, const QString& dataDir, const QString& name)
{
    const QIcon icon = AfxLoadIcon(nIconId);
    if (icon.isNull() || name.isEmpty())
        return false;
    // Stops at the first size that fails and leaves the sizes already written in place.
    for (const int size : kThemeIconSizes) {
        const QString file = themeIconPath(dataDir, name, size);
        if (!QDir().mkpath(QFileInfo(file).path()) || !icon.pixmap(size, size).save(file, "PNG"))
            return false;
    }
    return true;
}

bool AfxRegisterDesktopEntry(const QString& id, UINT nID)
{
    QStringList lines = entryLines(nID);
    if (lines.isEmpty())
        return false;
    // The entry names the installed command; a registration runs this very file, wherever it is.
    for (QString& line : lines) {
        if (line.startsWith(u"Exec="_s)) {
            // Only the command up to the first space is replaced: "Exec=prog %U" keeps " %U" after
            // the quoted path.
            const qsizetype space = line.indexOf(u' ');
            line = u"Exec="_s + quotedExecArgument(QCoreApplication::applicationFilePath())
                   + (space < 0 ? QString() : line.mid(space));
        }
    }
    const QString iconName = keyValue(lines, u"Icon");
    // Icons go first, so a failure here returns before an entry naming them is written. An entry
    // without an Icon key is still registered.
    if (!iconName.isEmpty() && !AfxWriteThemeIcons(nID, dataHome(), iconName))
        return false;
    const QString entry = entryPath(id);
    if (!QDir().mkpath(QFileInfo(entry).path()))
        return false;
    // QSaveFile replaces the old entry only on commit, which also reports a failed write, so a
    // half-written entry never appears.
    QSaveFile out(entry);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(lines.join(u'\n').toUtf8());
    return out.commit();
}

bool AfxUnregisterDesktopEntry(const QString& id, UINT nID)
{
    QStringList files{entryPath(id)};
    if (const QString iconName = keyValue(entryLines(nID), u"Icon"); !iconName.isEmpty()) {
        for (const int size : kThemeIconSizes)
            files << themeIconPath(dataHome(), iconName, size);
    }
    for (const QString& file : files) {
        // Files already gone are skipped, so unregistering twice succeeds. The entry is first in
        // the list, so a failure on an icon comes after the entry is gone.
        if (QFile::exists(file) && !QFile::remove(file))
            return false;
    }
    return true;
}
