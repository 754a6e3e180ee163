/*
 * Turns Enter, Escape and the close box of a Qt dialog into WM_COMMAND messages for its window
 * object, and leaves other keys to QDialog.
 */
#include "DialogWindow.h"
#include "ButtonIds.h"
#include "CommandMessage.h"

#include "DialogStyles.h"
#include "Wnd.h"

#include <QKeyEvent>
#include <QPushButton>

DialogWindow::DialogWindow(CWnd* pDialog, QWidget* parent)
    : QDialog(parent)
    , m_pDialog(pDialog)
{
}

void DialogWindow::reject() { m_pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); }

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        const QList<QPushButton*> buttons = findChildren<QPushButton*>();
        // A focused auto-default button counts too, since Enter presses it; hidden buttons do not,
        // so a dialog with only those still sends IDOK.
        const bool hasDefault = std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) {
            return b->isVisible() && (b->isDefault() || (b->autoDefault() && b->hasFocus()));
        });
        if (!hasDefault) {
            m_pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Equal minimum and maximum sizes mark a fixed box; only the maximised bit is cleared, the
    // other states stay.
    if (event->type() == QEvent::WindowStateChange && isMaximized() && minimumSize() == maximumSize())
        setWindowState(windowState() & ~Qt::WindowMaximized);
}
