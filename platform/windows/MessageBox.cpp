/*
 * Shows a modal Qt message box for the Windows-style flags in nType and translates the button
 * pressed back into a Windows button ID. The overload that takes a string number loads the text
 * and hands over to the first.
 */
#include "MessageBox.h"
#include "ButtonIds.h"
#include "MessageBoxFlags.h"
#include "StringTable.h"
#include "WinAppBase.h"
#include "Wnd.h"
#include <QMessageBox>

int AfxMessageBox(const QString& lpszText, UINT nType, UINT nIDHelp)
{
    // The flags pack the button set and the icon into one number, so each part is masked out
    // before it is compared.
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
    // Reached when no known icon is asked for: a yes/no question gets the question icon, other
    // boxes keep the warning set above.
    default:
        if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            icon = QMessageBox::Question;
        break;
    }
    // Button sets other than the three below get a single OK button.
    QMessageBox::StandardButtons standardButtons = QMessageBox::Ok;
    if (buttons == MB_OKCANCEL)
        standardButtons = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == MB_YESNO)
        standardButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MB_YESNOCANCEL)
        standardButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

    CWinAppBase* pApp = AfxGetAppBase();
    CWnd* pMainWnd = AfxGetMainWnd();
    // A hidden main window is not used as parent; the box then stands as a window of its own.
    QWidget* parent = pMainWnd && pMainWnd->IsWindowVisible() ? pMainWnd->GetSafeHwnd() : nullptr;
    QMessageBox box(icon, pApp ? pApp->GetAppName() : QString(), lpszText, standardButtons, parent);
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
    // Only -1 selects the prompt's number as help context; an explicit 0 is passed on as 0.
    return AfxMessageBox(AfxLoadString(nIDPrompt), nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
