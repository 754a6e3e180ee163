// Offers each input event to the windows' pre-translation before it is delivered, and runs
// the idle update after input.
#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class MessageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleIdle();
    bool m_idleScheduled = false;
    QPointer<QObject> m_rightPressTaken; // the widget whose last right press a window took
    // The last input event offered to the windows, by its first receiver, type and time.
    QPointer<QWidget> m_offeredTo;
    QEvent::Type m_offeredType = QEvent::None;
    quint64 m_offeredTime = 0;
};

// Installs the filter on the application, once.
void AfxInstallMessageFilter();
