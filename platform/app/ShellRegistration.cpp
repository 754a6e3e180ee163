#include "ShellRegistration.h"
#include "Icon.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QIcon>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
QString entryPath(const QString& id) { return dataHome() + u"/applications/"_s + id + u".desktop"_s; }
QString iconPath(const QString& id) { return dataHome() + u"/icons/hicolor/48x48/apps/"_s + id + u".png"_s; }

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

// Line breaks would start new keys.
QString singleLine(QString value) { return value.replace(u'\n', u' ').replace(u'\r', u' '); }

} // namespace

bool AfxRegisterDesktopEntry(const QString& id, const QString& name, UINT iconId)
{
    const QString entry = entryPath(id);
    if (!QDir().mkpath(QFileInfo(entry).path()))
        return false;
    QString iconName;
    if (const QIcon icon = AfxLoadIcon(iconId); !icon.isNull()) {
        const QString file = iconPath(id);
        if (QDir().mkpath(QFileInfo(file).path()) && icon.pixmap(48, 48).save(file, "PNG"))
            iconName = id;
    }
    QSaveFile out(entry);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QString text = u"[Desktop Entry]\nType=Application\nName="_s + singleLine(name) + u"\nExec="_s
                   + quotedExecArgument(QCoreApplication::applicationFilePath()) + u" %f\n"_s;
    if (!iconName.isEmpty())
        text += u"Icon="_s + iconName + u'\n';
    text += u"Terminal=false\nStartupWMClass="_s + singleLine(id) + u'\n';
    out.write(text.toUtf8());
    return out.commit();
}

bool AfxUnregisterDesktopEntry(const QString& id)
{
    for (const QString& file : {entryPath(id), iconPath(id)}) {
        if (QFile::exists(file) && !QFile::remove(file))
            return false;
    }
    return true;
}
