/*
 * Gives dialogs derived from it a runtime class between theirs and CDialog's, and an empty message
 * map that only chains to CDialog's, where the standard commands are handled.
 */
#include "DialogEx.h"
#include "MessageMap.h"

const CRuntimeClass CDialogEx::runtimeClass = CRuntimeClass::identified<CDialogEx>("CDialogEx", &CDialog::runtimeClass);

const CRuntimeClass* CDialogEx::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CDialogEx::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CDialog::GetThisMessageMap, {}};
    return &map;
}

const AFX_MSGMAP* CDialogEx::GetMessageMap() const { return GetThisMessageMap(); }

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd)
{
}

CDialogEx::~CDialogEx() = default;
