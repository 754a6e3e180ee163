#include "AfxWin.h"
#include "BrowserProfile.h"
#include "MessageFilter.h"
#include "SessionBus.h"
#include "SessionEnd.h"
#include "StringTable.h"
#include "WinApp.h"
#include "Wnd.h"
#include "X11Platform.h"
#include "X11WindowPositions.h"
#include "afxres.h"
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
CWinApp* g_pApp = nullptr;

// Where the web engine looks for its helper process.
QString webEngineProcessPath()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/QtWebEngineProcess"_s;
}
} // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWinThread* AfxGetThread() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->GetMainWnd() : nullptr; }

void AfxRegisterApp(CWinApp* pApp) { g_pApp = pApp; }

int AfxMessageBox(const QString& lpszText, UINT nType, UINT nIDHelp)
{
    const UINT buttons = nType & MB_TYPEMASK;
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONASTERISK:
        icon = QMessageBox::Information;
        break;
    case MB_ICONEXCLAMATION:
        break;
    default:
        if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            icon = QMessageBox::Question;
        break;
    }
    QMessageBox::StandardButtons standardButtons = QMessageBox::Ok;
    if (buttons == MB_OKCANCEL)
        standardButtons = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == MB_YESNO)
        standardButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MB_YESNOCANCEL)
        standardButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

    CWnd* pMainWnd = AfxGetMainWnd();
    QWidget* parent = pMainWnd && pMainWnd->IsWindowVisible() ? pMainWnd->GetSafeHwnd() : nullptr;
    QMessageBox box(icon, g_pApp ? g_pApp->m_pszAppName : QString(), lpszText, standardButtons, parent);
    // The text may carry a file name or other outside text: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setProperty("helpContext", nIDHelp);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    return AfxMessageBox(AfxLoadString(nIDPrompt), nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

bool AfxOleInit()
{
    if (!QFileInfo(webEngineProcessPath()).isExecutable())
        return false;
    // The engine's own texts (its error pages, the player's controls, a field's spelling
    // suggestions) speak the program's language whatever the desktop's: it takes its language
    // from the default locale when it starts.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return BrowserProfile::instance() != nullptr;
}

void AfxOleTerm(bool) { BrowserProfile::release(); }

// Every window can hold the engine's view; there is nothing to switch on.
void AfxEnableControlContainer() {}

bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) { return picce && picce->dwSize == sizeof(*picce); }

void AfxPostQuitMessage(int nExitCode) { QCoreApplication::exit(nExitCode); }

void AfxWinInit(const QStringList& arguments)
{
    CWinApp* pApp = AfxGetApp();
    pApp->m_arguments = arguments;
    pApp->m_cmdInfo.reset();
    pApp->m_pszExeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (pApp->m_pszAppName.isEmpty() && !AfxLoadString(AFX_IDS_APP_TITLE, pApp->m_pszAppName))
        pApp->m_pszAppName = pApp->m_pszExeName;
    QCoreApplication::setApplicationName(pApp->m_pszAppName);
    if (!pApp->GetAppID().isEmpty())
        QGuiApplication::setDesktopFileName(pApp->GetAppID());
    // The main window's end, not the last window's, ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    AfxInstallMessageFilter();
    AfxKeepX11WindowPositions();
}

int AfxWinMain(int argc, char* argv[])
{
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        AfxUseOnlyTheSessionBus();
        AfxUseTheX11Platform(argc, argv);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        application = std::make_unique<QApplication>(argc, argv);
    }
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return EXIT_FAILURE;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    AfxWinInit(arguments);
    AfxCloseOnSessionEnd();
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        const int exitCode = pApp->ExitInstance();
        // A start-up that ends early has failed, unless it was a registration run that succeeded.
        const bool registration = pApp->m_cmdInfo && pApp->m_cmdInfo->IsRegistration();
        return exitCode == 0 && !registration ? EXIT_FAILURE : exitCode;
    }
    return pApp->Run();
}
