#include "AfxWin.h"
#include "AccessibleTree.h"
#include "AppStrings.h"
#include "BrowserProfile.h"
#include "MessageFilter.h"
#include "SessionBus.h"
#include "SessionEnd.h"
#include "StringTable.h"
#include "WinApp.h"
#include "Wnd.h"
#include "X11Platform.h"
#include "X11WindowPositions.h"
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Where the web engine looks for its helper process.
QString webEngineProcessPath()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/QtWebEngineProcess"_s;
}
} // namespace

// Only the application object registers itself.
CWinApp* AfxGetApp() { return static_cast<CWinApp*>(AfxGetAppBase()); }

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
    AfxLeaveHiddenOutOfAccessibleTree();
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
