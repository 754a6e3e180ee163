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
    // Shown with showFullScreen() once its owner follows filled(): the window may cover the
    // screen at once.
    FullScreenWindow(QWebEnginePage* page, QWidget* owner);

signals:
    // The window covers its screen, so that the page laid out now has the screen's size.
    void filled();

protected:
    // Closing the window (its close box, the window manager) leaves full screen, which the
    // page then confirms; the page must not stay behind in a hidden window.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kAskAgain = 3;

    HostedWebView* m_view;
    bool m_filled = false;
    int m_askedAgain = 0;
};
