/*
 * Takes the profile's download requests, decides whether and where each is saved, and reports on
 * it to the page it came from. requested() vets the request and fixes its folder and name before
 * accepting it; follow() then records it and listens until it completes, fails or is cancelled.
 * The paths recorded there keep unusedName() from giving two running downloads the same file, and
 * the recorded requests tell the destructor what to cancel.
 */
#include "DownloadSaver.h"
#include "WebBrowserPage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

using namespace Qt::StringLiterals;

namespace {

// The engine writes a download under its final name with this suffix until it is whole.
const QString kPartialSuffix = u".download"_s;

// Divides as double to keep the fraction: 1572864 bytes give "1.5 MB".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + u" MB"_s; }

QString progressText(const QWebEngineDownloadRequest* request)
{
    const QString name = request->downloadFileName();
    const qint64 received = request->receivedBytes(), total = request->totalBytes();
    // Without a known total there is no percentage to give, and a total of 0 would be a division
    // by zero below.
    if (total <= 0)
        return u"正在下载 %1：已下载 %2"_s.arg(name, megabytes(received));
    return u"正在下载 %1：%2%，%3 / %4"_s.arg(name).arg(received * 100 / total).arg(megabytes(received), megabytes(total));
}

QString whyItFailed(const QWebEngineDownloadRequest* request)
{
    switch (request->interruptReason()) {
    case QWebEngineDownloadRequest::FileNoSpace: return u"磁盘空间不足"_s;
    case QWebEngineDownloadRequest::FileAccessDenied:
        return u"无法写入文件夹 %1"_s.arg(QDir::toNativeSeparators(request->downloadDirectory()));
    case QWebEngineDownloadRequest::FileNameTooLong: return u"文件名太长"_s;
    case QWebEngineDownloadRequest::FileTooLarge: return u"文件太大，磁盘放不下"_s;
    case QWebEngineDownloadRequest::FileFailed:
    case QWebEngineDownloadRequest::FileTransientError: return u"无法写入文件"_s;
    case QWebEngineDownloadRequest::NetworkFailed:
    case QWebEngineDownloadRequest::NetworkTimeout:
    case QWebEngineDownloadRequest::NetworkDisconnected:
    case QWebEngineDownloadRequest::NetworkServerDown: return u"网络连接中断"_s;
    case QWebEngineDownloadRequest::ServerFailed:
    case QWebEngineDownloadRequest::ServerBadContent:
    case QWebEngineDownloadRequest::ServerUnauthorized:
    case QWebEngineDownloadRequest::ServerForbidden:
    case QWebEngineDownloadRequest::ServerUnreachable: return u"服务器拒绝了下载"_s;
    default: return request->interruptReasonString();
    }
}

} // namespace

DownloadSaver::DownloadSaver(QWebEngineProfile* profile)
{
    connect(profile, &QWebEngineProfile::downloadRequested, this, &DownloadSaver::requested);
}

// BrowserProfile::release() runs this before it deletes the profile: a request that is already
// gone reads as null in the loop and would be passed over, its partial file with it.
DownloadSaver::~DownloadSaver()
{
    for (const QPointer<QWebEngineDownloadRequest>& request : std::as_const(m_underWay)) {
        if (!request || request->isFinished())
            continue;
        // Has to match the name the engine writes to, so report.pdf is looked for as
        // report.pdf.download.
        const QString partial = QDir(request->downloadDirectory()).filePath(request->downloadFileName()) + kPartialSuffix;
        request->cancel();
        // The engine removes its partial file later, on a thread of its own; the program may be
        // gone by then.
        QFile::remove(partial);
    }
}

QString DownloadSaver::Folder()
{
    // The location is empty when the system cannot determine one.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::home().filePath(u"Downloads"_s) : folder;
}

QString DownloadSaver::SafeFileName(const QString& suggested)
{
    // Cuts at both kinds of slash whatever the platform: "a/b\c.pdf" becomes "b\c.pdf", then
    // "c.pdf".
    QString name = suggested.section(u'/', -1).section(u'\\', -1);
    // Format characters include the marks that reverse text direction, which can make a name
    // display with a different extension from its real one.
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    name = name.trimmed();
    // A loop, since a name may begin with several dots; one made only of dots ends up empty and
    // takes the fallback name below.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // A whole file with this ending would look like a partial one, and unusedName() would take it
    // for one.
    if (name.endsWith(kPartialSuffix))
        name.chop(kPartialSuffix.size());
    // A name of at most 255 bytes, as the file system allows, keeping its extension.
    while (QFile::encodeName(name).size() > 255) {
        // Drops the character before the last dot while the extension, dot included, is shorter
        // than 16 characters, otherwise the last character. 300 letters and ".pdf" come to 304
        // bytes, so 49 letters go and 251 stay with the extension.
        const int dot = name.lastIndexOf(u'.');
        name.remove(dot > 0 && name.size() - dot < 16 ? dot - 1 : name.size() - 1, 1);
    }
    return name.isEmpty() ? u"下载"_s : name;
}

QString DownloadSaver::unusedName(const QString& folder, const QString& name) const
{
    const QDir dir(folder);
    // Only the last suffix is split off, so a second "a.tar.gz" becomes "a.tar (1).gz".
    const QFileInfo info(name);
    const QString base = info.completeBaseName(), suffix = info.suffix();
    for (int n = 0;; ++n) {
        const QString candidate = n == 0 ? name
                                         : u"%1 (%2)%3"_s.arg(base).arg(n).arg(suffix.isEmpty() ? QString() : u'.' + suffix);
        // Built the same way as the path in follow(), or the lookup among the paths under way
        // would miss it.
        const QString path = dir.filePath(candidate);
        // The set covers a download that has been accepted but has no file on disk yet.
        if (!QFileInfo::exists(path) && !QFileInfo::exists(path + kPartialSuffix) && !m_pathsUnderWay.contains(path))
            return candidate;
    }
}

void DownloadSaver::requested(QWebEngineDownloadRequest* request)
{
    auto* page = qobject_cast<WebBrowserPage*>(request->page());
    const QString name = SafeFileName(request->suggestedFileName());
    // The engine drops a request that is not accepted, so each early return here refuses the
    // download.
    if (!page)
        return;
    if (!page->startedByUser(request->url())) {
        page->say(u"已阻止此网页自行下载 %1"_s.arg(name));
        return;
    }
    const QString folder = Folder();
    const QFileInfo folderInfo(folder);
    // mkpath() also succeeds for a folder that already exists, so its writability needs a test of
    // its own.
    if (!QDir().mkpath(folder) || !folderInfo.isDir() || !folderInfo.isWritable()) {
        page->say(u"无法下载 %1：无法写入文件夹 %2"_s.arg(name, QDir::toNativeSeparators(folder)));
        return;
    }
    // The engine takes a folder and name only before accept(). unusedName() must also come before
    // follow(), which would make the chosen path count as taken.
    request->setDownloadDirectory(folder);
    request->setDownloadFileName(unusedName(folder, name));
    request->accept();
    follow(request, page);
}

void DownloadSaver::follow(QWebEngineDownloadRequest* request, WebBrowserPage* page)
{
    const QString path = QDir(request->downloadDirectory()).filePath(request->downloadFileName());
    m_underWay << request;
    m_pathsUnderWay << path;
    // Weak, so that reports are simply dropped once the page has gone.
    const QPointer<WebBrowserPage> tell(page);
    // Shared, because the handler is stored as a copy and must still be able to restart the clock
    // between calls.
    auto sinceReport = std::make_shared<QElapsedTimer>();
    const auto report = [tell](const QString& text) {
        if (tell)
            tell->say(text);
    };
    report(progressText(request));
    sinceReport->start();
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, [request, report, sinceReport] {
        // 1000 / 4 leaves at least 250 ms between two progress reports; the final ones below do
        // not wait for the clock.
        if (sinceReport->elapsed() >= 1000 / kProgressReportsPerSecond) {
            report(progressText(request));
            sinceReport->start();
        }
    });
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, [this, request, report, path](QWebEngineDownloadRequest::DownloadState state) {
        const QString name = request->downloadFileName();
        switch (state) {
        case QWebEngineDownloadRequest::DownloadCompleted:
            report(u"已下载 %1，保存在 %2"_s.arg(name, QDir::toNativeSeparators(request->downloadDirectory())));
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted:
            report(u"下载 %1 失败：%2"_s.arg(name, whyItFailed(request)));
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            report(u"已取消下载 %1"_s.arg(name));
            break;
        // Any other state is not an end, so the download stays on record.
        default:
            return;
        }
        m_underWay.removeAll(request);
        // Uses the path captured at the start, which is exactly the key that was inserted.
        m_pathsUnderWay.remove(path);
    });
}
