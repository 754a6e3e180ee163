// A web view inside a framework window: a right-button release on its page and the page's own
// menu requests (the menu key, Shift+F10) reach the window that hosts it as WM_CONTEXTMENU.
#pragma once
#include <QWebEngineView>

class HostedWebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit HostedWebView(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the host for its context menu once the current input has been delivered; requests
    // made before then (the two releases of a quick double-click) open one menu.
    void requestContextMenu(const QPoint& screenPos);
    void passContextMenuToHost(const QPoint& screenPos);

    // The page asks for a menu of its own when it takes the menu key or Shift+F10; such a
    // request comes from the keyboard, though the engine gives it a pointer position.
    bool m_menuKeyPressed = false;
    bool m_requestPending = false;
    // Ctrl and the wheel zoom the page a step for each notch, however finely the wheel turns.
    int m_zoomWheel = 0;
};
