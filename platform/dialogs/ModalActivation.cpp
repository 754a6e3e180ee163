#include "ModalActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The window this one belongs to: its parent, or for a top-level window the one it is transient for.
const QWindow* ownerOf(const QWindow* window) { return window->parent() ? window->parent() : window->transientParent(); }

// Whether a window-modal dialog shuts the window to input: the window, or one it belongs to, is one
// the dialog belongs to. Windows of the dialog's own stay open to input.
bool shutsOut(const QWindow* dialog, const QWindow* window)
{
    for (const QWindow* w = window; w; w = ownerOf(w)) {
        if (w == dialog)
            return false;
        for (const QWindow* d = ownerOf(dialog); d; d = ownerOf(d)) {
            if (d == w)
                return true;
        }
    }
    return false;
}

} // namespace

ModalActivation::ModalActivation(QWidget* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    // Queued: the window manager's activation is taken in first, then answered.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalActivation::giveBackTheKeyboard,
            Qt::QueuedConnection);
}

void ModalActivation::giveBackTheKeyboard()
{
    const QWindow* focused = QGuiApplication::focusWindow();
    const QWindow* dialog = m_dialog->windowHandle();
    if (!focused || !dialog || !m_dialog->isVisible() || !shutsOut(dialog, focused))
        return;
    m_dialog->raise();
    m_dialog->activateWindow();
}
