#include "KeyCaptureEdit.h"
#include "VirtualKeyCodes.h"
#include "VirtualKeys.h"
#include <QKeyEvent>

CKeyCaptureEdit::CKeyCaptureEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

void CKeyCaptureEdit::clearKey()
{
    m_key.reset();
    clear();
    if (m_onKeyChanged)
        m_onKeyChanged();
}

bool CKeyCaptureEdit::event(QEvent* e)
{
    // Every key is the field's own, so no shortcut or default button takes it first; a plain
    // Tab still moves on, so the keyboard can leave the field.
    const auto* key = dynamic_cast<QKeyEvent*>(e);
    if (key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QLineEdit::event(e);
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QLineEdit::event(e);
}

void CKeyCaptureEdit::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    const UINT vk = AfxVirtualKeyFromQt(e->key());
    // A modifier alone is the start of a combination, not a key of its own.
    if (vk == 0 || vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        return;
    m_key = ACCEL{BYTE(FVIRTKEY | AfxModifierFlags(e->modifiers())), WORD(vk), 0};
    setText(AfxAcceleratorText(*m_key));
    if (m_onKeyChanged)
        m_onKeyChanged();
}

