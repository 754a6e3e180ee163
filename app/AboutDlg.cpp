/*
 * Adds no handlers of its own: the message map is empty and passes each lookup on to CDialogEx.
 */
#include "AboutDlg.h"
#include "MessageMap.h"
#include "resource.h"

const AFX_MSGMAP* CAboutDlg::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CDialogEx::GetThisMessageMap, {}};
    return &map;
}

const AFX_MSGMAP* CAboutDlg::GetMessageMap() const { return GetThisMessageMap(); }

CAboutDlg::CAboutDlg()
    : CDialogEx(IDD_ABOUT)
{
}

CAboutDlg::~CAboutDlg() = default;
