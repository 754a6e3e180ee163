// The framework's global services: the application object, message boxes, the web engine's
// start-up (the counterpart of OLE), and the program's entry.
#pragma once
#include "WinDefs.h"
#include <QString>
#include <QStringList>

class CWinApp;
class CWinThread;
class CWnd;

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
// Called by the application object's constructor and destructor.
void AfxRegisterApp(CWinApp* pApp);

// A modal message box captioned with the application's name. Without an icon in nType it
// shows the warning icon (the question icon for yes/no boxes). Returns IDOK, IDCANCEL, IDYES or IDNO.
int AfxMessageBox(const QString& lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is string nIDPrompt; the help context defaults to that number.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// Starts the web engine for this thread; false when it cannot run (its helper process is missing).
bool AfxOleInit();
void AfxOleTerm(bool bJustRevoke = false);
void AfxEnableControlContainer();
bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// Ends the message loop with this exit code.
void AfxPostQuitMessage(int nExitCode);

// Prepares the framework for the application object: names, identity, the command line
// (arguments[0] is the program), input pre-translation. Needs the QApplication.
void AfxWinInit(const QStringList& arguments);
// The program's entry: creates the QApplication unless one exists, runs the application
// object's start-up, loop and exit, and returns the process exit status.
int AfxWinMain(int argc, char* argv[]);
