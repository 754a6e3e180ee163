#include "SessionEnd.h"
#include "AfxWin.h"
#include "Wnd.h"
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it hands the signal to the event loop through
// this pair of sockets.
int g_signalSockets[2] = {-1, -1};

void noteSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
}

void closeProgram()
{
    // A modal box runs a loop of its own inside the main window's: it goes first, and the main
    // window once that loop has returned.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QTimer::singleShot(0, QCoreApplication::instance(), closeProgram);
        return;
    }
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd && pMainWnd->GetSafeHwnd())
        pMainWnd->GetSafeHwnd()->close();
    else
        AfxPostQuitMessage(0);
}

} // namespace

void AfxCloseOnSessionEnd()
{
    if (g_signalSockets[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        if (::read(g_signalSockets[1], &byte, 1) == 1)
            closeProgram();
    });
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}
