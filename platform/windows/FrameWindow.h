// The widget of a frame window: a main window whose close box asks the frame to close.
#pragma once
#include <QMainWindow>

class CWnd;

class FrameWindow : public QMainWindow {
public:
    FrameWindow(CWnd* pFrame, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CWnd* m_pFrame;
};
