/*
 * Denies a page's permission requests through the interface that the Qt version built against
 * offers. From Qt 6.8 the signal brings a permission object, which is denied directly; before that
 * it brings an origin and a feature, answered through the page. Both branches define the same two
 * functions, so callers need not know the version: the request is refused first, then permissionOf
 * turns its type into a PagePermission for the callback.
 */
#include "PermissionRequests.h"
#include <QWebEnginePage>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>

namespace {

PagePermission permissionOf(QWebEnginePermission::PermissionType type)
{
    using Type = QWebEnginePermission::PermissionType;
    switch (type) {
    case Type::Notifications: return PagePermission::Notifications;
    case Type::Geolocation: return PagePermission::Location;
    case Type::MediaAudioCapture: return PagePermission::Microphone;
    case Type::MediaVideoCapture: return PagePermission::Camera;
    case Type::MediaAudioVideoCapture: return PagePermission::CameraAndMicrophone;
    case Type::MouseLock: return PagePermission::PointerLock;
    case Type::DesktopVideoCapture: return PagePermission::Screen;
    case Type::DesktopAudioVideoCapture: return PagePermission::ScreenAndSound;
    case Type::ClipboardReadWrite: return PagePermission::Clipboard;
    case Type::LocalFontsAccess: return PagePermission::LocalFonts;
    // Leaves the switch and is returned as Other. Without a default, a compiler that checks enum
    // switches can point out a type this list lacks.
    case Type::Unsupported: break;
    }
    return PagePermission::Other;
}

} // namespace

void RefusePermissionRequests(QWebEnginePage* page, QObject* context, std::function<void(PagePermission)> refused)
{
    // The connection ends when context is destroyed, so the callback may use context; from then on
    // nothing here answers the page's requests.
    QObject::connect(page, &QWebEnginePage::permissionRequested, context,
                     [refused = std::move(refused)](QWebEnginePermission permission) {
                         permission.deny();
                         refused(permissionOf(permission.permissionType()));
                     });
}

#else

namespace {

PagePermission permissionOf(QWebEnginePage::Feature feature)
{
    // No case here gives Clipboard or LocalFonts; a feature outside the list is returned as Other.
    switch (feature) {
    case QWebEnginePage::Notifications: return PagePermission::Notifications;
    case QWebEnginePage::Geolocation: return PagePermission::Location;
    case QWebEnginePage::MediaAudioCapture: return PagePermission::Microphone;
    case QWebEnginePage::MediaVideoCapture: return PagePermission::Camera;
    case QWebEnginePage::MediaAudioVideoCapture: return PagePermission::CameraAndMicrophone;
    case QWebEnginePage::MouseLock: return PagePermission::PointerLock;
    case QWebEnginePage::DesktopVideoCapture: return PagePermission::Screen;
    case QWebEnginePage::DesktopAudioVideoCapture: return PagePermission::ScreenAndSound;
    }
    return PagePermission::Other;
}

} // namespace

void RefusePermissionRequests(QWebEnginePage* page, QObject* context, std::function<void(PagePermission)> refused)
{
    QObject::connect(page, &QWebEnginePage::featurePermissionRequested, context,
                     [page, refused = std::move(refused)](const QUrl& origin, QWebEnginePage::Feature feature) {
                         // The answer must name the same origin and feature as the request. The
                         // captured page is the signal's sender, so it exists whenever this runs.
                         page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
                         refused(permissionOf(feature));
                     });
}

#endif
