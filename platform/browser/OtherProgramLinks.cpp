#include "OtherProgramLinks.h"
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The schemes of the programs a film portal links to: torrents, the Thunder and eDonkey
// downloaders, and mail.
const QStringList& handedSchemes()
{
    static const QStringList schemes{u"magnet"_s, u"thunder"_s, u"ed2k"_s, u"mailto"_s};
    return schemes;
}

QString noProgramFor(const QString& scheme) { return u"这台电脑上没有能打开 %1 链接的程序"_s.arg(scheme); }

} // namespace

bool OtherProgramLinks::IsHandedOn(const QUrl& url) { return handedSchemes().contains(url.scheme(), Qt::CaseInsensitive); }

void OtherProgramLinks::Open(const QString& link, QObject* context, const std::function<void(const QString&)>& report)
{
    const QString scheme = link.section(u':', 0, 0).toLower();
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty()) {
        report(noProgramFor(scheme));
        return;
    }
    // The link is one argument of its own, taken by xdg-open as a link, never as an option: it
    // begins with its scheme. xdg-open may stay until the program it started ends, so the
    // process is not the page's: it goes once it has finished, whatever became of the page.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({link});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QObject> alive(context);
    QObject::connect(process, &QProcess::finished, process, [process, alive, report, scheme](int code, QProcess::ExitStatus status) {
        if (alive)
            report(status == QProcess::NormalExit && code == 0 ? u"已将 %1 链接交给其他程序打开"_s.arg(scheme)
                                                               : noProgramFor(scheme));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, alive, report, scheme](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (alive)
            report(noProgramFor(scheme));
        process->deleteLater();
    });
    report(u"正在用其他程序打开 %1 链接 ..."_s.arg(scheme));
    process->start();
}
