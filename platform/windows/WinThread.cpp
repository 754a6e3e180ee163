#include "WinThread.h"
#include "Wnd.h"
#include <QApplication>
#include <QWidget>
#include <cstdlib>

const CRuntimeClass CWinThread::runtimeClass =
    CRuntimeClass::identified<CWinThread>("CWinThread", &CCmdTarget::runtimeClass);

const CRuntimeClass* CWinThread::GetRuntimeClass() const { return &runtimeClass; }

CWinThread::CWinThread() = default;

CWinThread::~CWinThread() = default;

bool CWinThread::InitInstance() { return false; }

namespace {

bool inMessageLoop = false;

// Qt ends the process with exit() from inside the loop when the display goes away (the X server
// or the compositor ended, a remote display dropped). The windows cannot be taken down without
// their display, and the static application object would try as its destructor runs: the
// process ends here instead, before it, with the status Qt gave. Nothing is left to save: every
// write to the store is saved as its key closes.
void endWithoutTheDisplay()
{
    if (inMessageLoop)
        std::_Exit(EXIT_FAILURE);
}

} // namespace

int CWinThread::Run()
{
    static const bool registered = std::atexit(endWithoutTheDisplay) == 0;
    Q_UNUSED(registered);
    inMessageLoop = true;
    m_nExitCode = QApplication::exec();
    inMessageLoop = false;
    return ExitInstance();
}

int CWinThread::ExitInstance() { return m_nExitCode; }

bool CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // Offered to the window the event is for, then to each of its parents up to its top-level
    // window: the keys of a dialog are the dialog's, never its owner's accelerators.
    for (CWnd* pWnd = CWnd::FromWidgetOrAncestor(pMsg->hwnd); pWnd; pWnd = pWnd->GetParent()) {
        if (pWnd->PreTranslateMessage(pMsg))
            return true;
        if (pWnd == GetMainWnd() || (pWnd->GetSafeHwnd() && pWnd->GetSafeHwnd()->isWindow()))
            return false;
    }
    return false;
}

bool CWinThread::OnIdle(long) { return false; }

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

void AfxPostQuitMessage(int nExitCode) { QCoreApplication::exit(nExitCode); }
