// Runs a view's page full screen when the page asks (element full screen, a video player's
// button) and brings it back to the view when the page leaves it.
#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebEngineFullScreenRequest>
#include <optional>

class FullScreenWindow;
class QWebEnginePage;
class QWebEngineView;

class FullScreenMode : public QObject {
    Q_OBJECT
public:
    FullScreenMode(QWebEngineView* view, QWebEnginePage* page);
    // The full-screen window goes with the mode, before the page it shows.
    ~FullScreenMode() override;

private:
    void toggle(QWebEngineFullScreenRequest& request);
    void enter();

    QWebEngineView* m_view;
    QWebEnginePage* m_page;
    QPointer<FullScreenWindow> m_window;
    // The page is told it is full screen once the window covers the screen, as a browser
    // tells it, so that its full-screen layout starts at the screen's size.
    std::optional<QWebEngineFullScreenRequest> m_entering;
    QTimer m_enterAnyway;
};
