// A page's requests for the computer's devices and the user's attention, in the program's own
// terms, however the engine's release puts them (Qt 6.8 replaced the page's feature requests by
// permission objects).
#pragma once
#include <functional>

class QObject;
class QWebEnginePage;

enum class PagePermission {
    Notifications,
    Location,
    Microphone,
    Camera,
    CameraAndMicrophone,
    PointerLock,
    Screen,
    ScreenAndSound,
    Clipboard,
    LocalFonts,
    Other,
};

// Refuses every such request of the page at once, then calls refused with what was asked, for as
// long as context lives.
void RefusePermissionRequests(QWebEnginePage* page, QObject* context, std::function<void(PagePermission)> refused);
