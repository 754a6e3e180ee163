// The widget of a dialog made from a template: hands the keys and the close box that end a
// dialog to its window object as the standard commands.
#pragma once
#include <QDialog>

class CWnd;

class DialogWindow : public QDialog {
public:
    DialogWindow(CWnd* pDialog, QWidget* parent);

    // Escape and the close box: IDCANCEL, which the dialog may refuse by not ending.
    void reject() override;

protected:
    // Enter without a default button: IDOK. With one, the button is pressed.
    void keyPressEvent(QKeyEvent* event) override;
    // A box of a fixed size is never maximised, though a decoration or a window manager asks.
    void changeEvent(QEvent* event) override;

private:
    CWnd* m_pDialog;
};
