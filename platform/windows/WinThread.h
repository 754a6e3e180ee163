// The user-interface thread: its main window, its message loop and the pre-translation of
// input events by the windows they are for.
#pragma once
#include "CmdTarget.h"

class CWnd;
struct MSG;

class CWinThread : public CCmdTarget {
public:
    CWinThread();
    ~CWinThread() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual bool InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    virtual bool PreTranslateMessage(MSG* pMsg);
    // The idle pass after input: nothing to do for a thread of its own; the application brings
    // its main frame's bars and panes up to date with the command states.
    virtual bool OnIdle(long lCount);
    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd = nullptr;
    int m_nExitCode = 0; // the code of the quit request that ended the loop
};

// Ends the message loop with this exit code.
void AfxPostQuitMessage(int nExitCode);
