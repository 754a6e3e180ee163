// The "Keyboard" page: the frame's key table by command. The chosen command's keys are listed;
// a key combination pressed in the capture field is assigned to it (and taken from any other
// command), a listed key removed, or the resource's table brought back. Changes act at once.
#pragma once
#include <QWidget>

class CFrameWnd;
class CCustomizeCommandChooser;
class CKeyCaptureEdit;
class QListWidget;
class QPushButton;

class CCustomizeKeyboardPage : public QWidget {
public:
    explicit CCustomizeKeyboardPage(CFrameWnd* pFrame, QWidget* parent = nullptr);

private:
    void showKeys();
    void assign();
    void removeSelected();
    void resetAll();

    CFrameWnd* m_pFrame;
    CCustomizeCommandChooser* m_chooser;
    QListWidget* m_keys;
    CKeyCaptureEdit* m_newKey;
    QPushButton* m_assign;
    QPushButton* m_remove;
};
