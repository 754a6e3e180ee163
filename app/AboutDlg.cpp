#include "AboutDlg.h"
#include "resource.h"

const CRuntimeClass CAboutDlg::runtimeClass = CRuntimeClass::identified<CAboutDlg>("CAboutDlg", &CDialogEx::runtimeClass);

const CRuntimeClass* CAboutDlg::GetRuntimeClass() const { return &runtimeClass; }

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
