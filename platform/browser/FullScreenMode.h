// Runs a view's page full screen when the page asks (element full screen, a video player's
// button) and brings it back to the view when the page leaves it.
#pragma once
#include <QObject>
#include <QPointer>

class FullScreenWindow;
class QWebEngineFullScreenRequest;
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

    QWebEngineView* m_view;
    QWebEnginePage* m_page;
    QPointer<FullScreenWindow> m_window;
};
