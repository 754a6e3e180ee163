// The application object as the windows and documents reach it. The application (CWinApp)
// lives in the layer above them, so they hold it as this base, which it implements; the
// application object registers itself here while it exists.
#pragma once
#include "WinThread.h"
#include <QString>

class IAppWorkspace;

class CWinAppBase : public CWinThread {
public:
    // The name message boxes are captioned with.
    virtual QString GetAppName() const = 0;
    virtual void AddToRecentFileList(const QString& lpszPathName) = 0;
    virtual void CloseAllDocuments(bool bEndSession) = 0;
    // The workspace of an extended application; null for a plain one.
    virtual IAppWorkspace* GetAppWorkspace() { return nullptr; }
};

// Called by the application object's constructor and destructor.
void AfxRegisterApp(CWinAppBase* pApp);
CWinAppBase* AfxGetAppBase();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
