// While a window-modal dialog shows, a window it shuts to input that the window manager activates
// (the user clicked it, or chose it in a taskbar) hands the front and the keyboard straight back
// to the dialog, as a desktop does for a modal dialog; otherwise the keys would go nowhere.
#pragma once
#include <QObject>

class QWidget;

class ModalActivation : public QObject {
public:
    // Goes with the dialog's window.
    explicit ModalActivation(QWidget* dialog);

private:
    void giveBackTheKeyboard();

    QWidget* m_dialog;
};
