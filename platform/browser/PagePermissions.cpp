/*
 * Turns refusals into messages for the page's host. One RefusalsSaid object collects them from
 * three sources: the device requests that RefusePermissionRequests denies, and the protocol
 * handler and file access requests rejected here. Each source hands over a phrase, which goes out
 * through the page's say() unless it was already said since the last load began.
 */
#include "PagePermissions.h"
#include "PermissionRequests.h"
#include "WebBrowserPage.h"
#include <QSet>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

using namespace Qt::StringLiterals;

namespace {

// What the page asked for, as the user is told it was refused.
QString asked(PagePermission permission)
{
    switch (permission) {
    case PagePermission::Notifications: return u"显示通知"_s;
    case PagePermission::Location: return u"获取您的位置"_s;
    case PagePermission::Microphone: return u"使用麦克风"_s;
    case PagePermission::Camera: return u"使用摄像头"_s;
    case PagePermission::CameraAndMicrophone: return u"使用摄像头和麦克风"_s;
    case PagePermission::PointerLock: return u"锁定鼠标指针"_s;
    case PagePermission::Screen: return u"录制屏幕"_s;
    case PagePermission::ScreenAndSound: return u"录制屏幕和声音"_s;
    case PagePermission::Clipboard: return u"读取剪贴板"_s;
    case PagePermission::LocalFonts: return u"读取此电脑上的字体"_s;
    case PagePermission::Other: break;
    }
    // Requests that map to Other share this general phrase, so different ones are said once
    // between them.
    return u"使用此电脑的功能"_s;
}

// The requests already refused on the page shown now, each said once.
class RefusalsSaid : public QObject {
public:
    explicit RefusalsSaid(WebBrowserPage* page)
        : QObject(page)
        , m_page(page)
    {
        // A reload starts afresh too: three camera requests on one page give one message, and a
        // fourth after the next loadStarted gives another.
        connect(page, &QWebEnginePage::loadStarted, this, [this] { m_said.clear(); });
    }
    void refused(const QString& what)
    {
        if (!m_said.contains(what)) {
            m_said.insert(what);
            m_page->say(u"已拒绝此网页%1的请求"_s.arg(what));
        }
    }

private:
    WebBrowserPage* m_page;
    QSet<QString> m_said;
};

} // namespace

void DenyPermissionRequests(WebBrowserPage* page)
{
    auto* said = new RefusalsSaid(page);
    RefusePermissionRequests(page, said, [said](PagePermission permission) { said->refused(asked(permission)); });
    // A page that would become the handler of a scheme (magnet:, say) or reach the user's files.
    QObject::connect(page, &QWebEnginePage::registerProtocolHandlerRequested, said,
                     [said](QWebEngineRegisterProtocolHandlerRequest request) {
                         request.reject();
                         // The scheme is part of the phrase, so magnet and mailto are reported
                         // separately, while a second magnet request stays silent.
                         said->refused(u"打开“%1:”链接"_s.arg(request.scheme()));
                     });
    QObject::connect(page, &QWebEnginePage::fileSystemAccessRequested, said,
                     [said](QWebEngineFileSystemAccessRequest request) {
                         request.reject();
                         said->refused(u"访问您的文件"_s);
                     });
}
