// Keeps the desktop from blanking or locking the screen for want of input while it lives, as a
// film player does: through GNOME's session manager where the session has one, otherwise through
// the freedesktop screen saver (KDE Plasma, Xfce, LXQt and others), on the session bus. The
// engine of Qt 6.4 asks the same of the desktop for a film itself; the engine of Qt 6.8 only
// suspends the X server's own screen saver, which the desktops' idle timers do not heed, and
// nothing at all under Wayland.
#pragma once
#include <memory>

class QString;

class ScreenSaverInhibition {
public:
    explicit ScreenSaverInhibition(const QString& reason);
    ~ScreenSaverInhibition();
    ScreenSaverInhibition(const ScreenSaverInhibition&) = delete;
    ScreenSaverInhibition& operator=(const ScreenSaverInhibition&) = delete;

private:
    // The inhibition asked of the desktop, which may answer after this object is gone: it is
    // let go once both the answer has come and this object is.
    struct Request;
    std::shared_ptr<Request> m_request;
};
