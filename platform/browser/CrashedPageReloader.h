// Shows a page again after its renderer process died, instead of a blank view. A page that keeps
// ending its renderer (one that exhausts its memory, say) is tried a few times with growing
// pauses, then left stopped with a status text that says so, until the user asks for a page again.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class WebBrowserPage;

class CrashedPageReloader : public QObject {
    Q_OBJECT
public:
    // At most this many reloads within kWindowMs; the n-th waits (n - 1) * kPauseStepMs.
    static constexpr int kMaxReloads = 3;
    static constexpr qint64 kWindowMs = 60000;
    static constexpr int kPauseStepMs = 1000;

    explicit CrashedPageReloader(WebBrowserPage* page);

    // The user asked for a page (Reload, an address): the tries start anew.
    void Reset();
    // The renderer is about to be ended on purpose: once it has, action runs in place of the
    // reload, and counts as none of the tries.
    void RecoverWith(std::function<void()> action);

private:
    void rendererEnded();
    void showGivenUp();

    WebBrowserPage* m_page;
    QElapsedTimer m_clock;
    std::deque<qint64> m_reloads; // when each reload of the current window was started
    QTimer m_pending;
    std::function<void()> m_recovery;
    QMetaObject::Connection m_givenUpReport;
};
