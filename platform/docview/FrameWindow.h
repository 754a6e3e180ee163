// The widget of a frame window: a main window whose close box asks the frame to close, and which
// knows the rectangle it has in its normal state.
#pragma once
#include <QMainWindow>

class CWnd;

class FrameWindow : public QMainWindow {
public:
    FrameWindow(CWnd* pFrame, QWidget* parent);

    // Where the window is when neither maximised, full screen nor minimised.
    QRect normalRect() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noteNormalRect();

    CWnd* m_pFrame;
    QRect m_normalRect;
};
