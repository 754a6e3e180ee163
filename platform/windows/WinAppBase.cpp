/*
 * Keeps the registered application in one pointer and answers the global lookups from it.
 */
#include "WinAppBase.h"

namespace {
CWinAppBase* g_pApp = nullptr;
} // namespace

void AfxRegisterApp(CWinAppBase* pApp) { g_pApp = pApp; }

CWinAppBase* AfxGetAppBase() { return g_pApp; }

CWinThread* AfxGetThread() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->GetMainWnd() : nullptr; }
