// Offers each input event to the windows' pre-translation before it is delivered, and runs
// the idle update after input.
#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

class QKeyEvent;

class MessageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the windows already took or left this key: a press is offered once, at the shortcut
    // check that comes before it, and the release of a taken key goes with its press.
    std::optional<bool> keyAlreadyDecided(const QKeyEvent* e);
    void scheduleIdle();
    bool m_idleScheduled = false;
    QPointer<QObject> m_rightPressTaken; // the widget whose last right press a window took
    // The last input event offered to the windows, and its first receiver.
    struct Offer {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        quint64 time = 0;
        QPointer<QWidget> to;
    };
    Offer m_offered;
    // The last key pressed, and whether a window took it.
    struct KeyDown {
        int key;
        quint32 scanCode;
        quint64 time;
        bool taken;
    };
    std::optional<KeyDown> m_keyDown;
};

// Installs the filter on the application, once.
void AfxInstallMessageFilter();
