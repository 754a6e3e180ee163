// Offers each input event to the windows' pre-translation before it is delivered, and runs
// the idle update after input.
#pragma once
#include <QObject>
#include <QPointer>

class MessageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleIdle();
    bool m_idleScheduled = false;
    QPointer<QObject> m_rightPressTaken; // the widget whose last right press a window took
};

// Installs the filter on the application, once.
void AfxInstallMessageFilter();
