// Turns the Qt events of a window's own widget into the window's messages.
#pragma once
#include <QObject>

class CWnd;

class WndEventBridge : public QObject {
public:
    explicit WndEventBridge(CWnd* pWnd, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWnd* m_pWnd;
};
