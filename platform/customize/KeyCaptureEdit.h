// A field that takes the next key combination pressed in it, whatever it is, as an accelerator
// key (virtual-key code and modifier flags), and shows it as text.
#pragma once
#include "AcceleratorTable.h"
#include <QLineEdit>
#include <functional>
#include <optional>

class CKeyCaptureEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CKeyCaptureEdit(QWidget* parent = nullptr);

    // The key pressed last; nullopt before any or after clear().
    std::optional<ACCEL> key() const { return m_key; }
    void clearKey();
    void setOnKeyChanged(std::function<void()> onKeyChanged) { m_onKeyChanged = std::move(onKeyChanged); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::optional<ACCEL> m_key;
    std::function<void()> m_onKeyChanged;
};
