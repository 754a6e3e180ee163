// Shows a page on the whole screen (a video player's full-screen mode) until the page leaves
// it or the user presses Escape. It is a window of the control that shows the page elsewhere,
// so its input passes through the same windows as the control's own.
#pragma once
#include <QWidget>

class QWebEnginePage;
class HostedWebView;

class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    FullScreenWindow(QWebEnginePage* page, QWidget* owner);

protected:
    // Closing the window (its close box, the window manager) leaves full screen, which the
    // page then confirms; the page must not stay behind in a hidden window.
    void closeEvent(QCloseEvent* event) override;

private:
    HostedWebView* m_view;
};
