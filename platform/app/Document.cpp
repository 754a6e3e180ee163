/*
 * Carries a document through its life: emptied by OnNewDocument, refilled by OnOpenDocument, ended
 * by OnCloseDocument. Document and views point at each other, and AddView, RemoveView and the
 * destructor keep both sides in step. A new title travels through the views to their parent
 * frames.
 */
#include "Document.h"
#include "AfxWin.h"
#include "Archive.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "View.h"
#include "WinApp.h"
#include "afxres.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

const CRuntimeClass CDocument::runtimeClass = CRuntimeClass::identified<CDocument>("CDocument", &CCmdTarget::runtimeClass);

const CRuntimeClass* CDocument::GetRuntimeClass() const { return &runtimeClass; }

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // A view that outlives the document must not keep a pointer to it.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& lpszPathName)
{
    // The file is opened before anything is cleared, so a failed open leaves contents, path and
    // modified flag as they were.
    QFile file(lpszPathName);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportOpenFailure(lpszPathName, file.error());
        return false;
    }
    DeleteContents();
    // The document counts as modified until Serialize has returned; only a finished load resets
    // the flag.
    SetModifiedFlag(true);
    // An empty file holds nothing to read.
    if (file.size() > 0) {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    }
    file.close();
    SetModifiedFlag(false);
    return true;
}

void CDocument::ReportOpenFailure(const QString& lpszPathName, int fileError)
{
    const QString name = QDir::toNativeSeparators(lpszPathName);
    QString text;
    const QFileInfo info(lpszPathName);
    // Existence is tested first, so a missing file is reported as not found whatever the error
    // code says.
    if (!info.exists())
        text = AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, name);
    else if (fileError == QFileDevice::PermissionsError)
        text = AfxFormatString1(AFX_IDP_FILE_ACCESS_DENIED, name);
    else
        text = AfxLoadString(AFX_IDP_FAILED_TO_OPEN_DOC);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// Walks a copy of the view list, because RemoveView edits m_viewList as the frames go down. It
// ends by deleting the document, which must therefore come from new and must not be touched by the
// caller afterwards.
void CDocument::OnCloseDocument()
{
    // Destroying the frames destroys the views, which leave this document.
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views) {
        if (CFrameWnd* frame = pView->GetParentFrame())
            frame->DestroyWindow();
    }
    DeleteContents();
    delete this;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::SetTitle(const QString& lpszTitle)
{
    m_strTitle = lpszTitle;
    for (CView* pView : m_viewList) {
        if (CFrameWnd* frame = pView->GetParentFrame())
            frame->OnUpdateFrameTitle(true);
    }
}

void CDocument::SetPathName(const QString& lpszPathName, bool bAddToMRU)
{
    // With /home/u as the current folder, "docs/a.txt" is stored as "/home/u/docs/a.txt" and
    // titled "a.txt".
    m_strPathName = QFileInfo(lpszPathName).absoluteFilePath();
    SetTitle(QFileInfo(m_strPathName).fileName());
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    std::erase(m_viewList, pView);
    pView->m_pDocument = nullptr;
}
