/*
 * Gets the workspace from the application object, or null without one.
 */
#include "AppWorkspace.h"
#include "WinAppBase.h"

IAppWorkspace* AfxGetAppWorkspace()
{
    CWinAppBase* pApp = AfxGetAppBase();
    return pApp ? pApp->GetAppWorkspace() : nullptr;
}
