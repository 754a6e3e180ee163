// The program started in the test's process against a portal on a loopback server, and the
// ways a test reaches what the user sees of it: the frame, the view, the page.
#pragma once
#include "LoopbackHttpServer.h"
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <memory>

class CMainFrame;
class CTavelinView;
class WebBrowserControl;
class QWebEnginePage;
class QWidget;

class PortalSession {
public:
    // Serves startPage as the portal's start page and points the program's portal host at it.
    explicit PortalSession(const QByteArray& startPage);
    // Closes the main window if the test left it open.
    ~PortalSession();

    LoopbackHttpServer& server() { return *m_server; }

    // Runs the program's start-up with these arguments; false when it fails.
    bool start(const QStringList& args = {});
    // Waits until the start page has been asked for and has loaded; records a test failure otherwise.
    void waitForLoad();

    CMainFrame* frame() const;
    CTavelinView* view() const;
    WebBrowserControl* control() const;
    // The engine's widget that draws the page and takes its input.
    QWidget* renderWidget() const;

    // Runs script on a page, by default the view's own, and gives its result.
    QVariant evaluate(const QString& script, QWebEnginePage* page = nullptr) const;
    // The centre of the page's element with this id, in screen coordinates; null if there is none.
    QPoint elementCentre(const QString& id, QWebEnginePage* page = nullptr) const;

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    bool m_loaded = false;
};
