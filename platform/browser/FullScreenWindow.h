// Shows a page on the whole screen (a video player's full-screen mode) until the page leaves
// it or the user presses Escape.
#pragma once
#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

class FullScreenWindow : public QWidget {
public:
    explicit FullScreenWindow(QWebEnginePage* page);

protected:
    // Closing the window (its close box, the window manager) leaves full screen, which the
    // page then confirms; the page must not stay behind in a hidden window.
    void closeEvent(QCloseEvent* event) override;

private:
    QWebEngineView* m_view;
};
