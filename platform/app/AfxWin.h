// The framework's global services: the application object, message boxes, the web engine's
// start-up (the counterpart of OLE), and the program's entry.
#pragma once
#include "MessageBox.h"
#include "WinAppBase.h"
#include <QString>
#include <QStringList>

class CWinApp;

CWinApp* AfxGetApp();

// Starts the web engine for this thread; false when it cannot run (its helper process is missing).
bool AfxOleInit();
void AfxOleTerm(bool bJustRevoke = false);
void AfxEnableControlContainer();
// The common controls' classes to register; the controls here are Qt widgets, so only the record is checked.
constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;
struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// Prepares the framework for the application object: names, identity, the command line
// (arguments[0] is the program), input pre-translation. Needs the QApplication.
void AfxWinInit(const QStringList& arguments);
// The program's entry: creates the QApplication unless one exists, runs the application
// object's start-up, loop and exit, and returns the process exit status.
int AfxWinMain(int argc, char* argv[]);
