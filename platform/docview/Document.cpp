/*
 * Runs a document's life: emptied when new, read from a file, saved, and deleted when closed.
 * Opening and saving both wrap a file in a CArchive and call the virtual Serialize, whose base
 * version does nothing, so a derived document supplies the data. Views and document point at each
 * other, and AddView and RemoveView change both sides together. OnCloseDocument gets rid of the
 * views first and deletes the object last.
 */
#include "Document.h"
#include "Archive.h"
#include "CommandIds.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "MessageBoxFlags.h"
#include "MessageMap.h"
#include "StringTable.h"
#include "View.h"
#include "WinAppBase.h"
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

const CRuntimeClass CDocument::runtimeClass = CRuntimeClass::identified<CDocument>("CDocument", &CCmdTarget::runtimeClass);

const CRuntimeClass* CDocument::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CDocument::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND<&CDocument::OnFileSave>(ID_FILE_SAVE),
        ON_COMMAND<&CDocument::OnFileSaveAs>(ID_FILE_SAVE_AS),
    };
    // Commands not listed above are looked up in the CCmdTarget map.
    static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CDocument::GetMessageMap() const { return GetThisMessageMap(); }

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views still listed are not deleted, only cut loose, so that none keeps a pointer to a dead
    // document.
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
    // Only a file holds a document: a named pipe would hold the open until something writes to
    // it, and a directory or a device is nothing to read.
    const QFileInfo info(lpszPathName);
    if (info.exists() && !info.isFile()) {
        ReportOpenFailure(lpszPathName, QFileDevice::OpenError);
        return false;
    }
    QFile file(lpszPathName);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportOpenFailure(lpszPathName, file.error());
        return false;
    }
    // Emptied only once the file is open, so a failed open leaves the present contents alone.
    DeleteContents();
    // The document counts as modified while it is half read; the flag is cleared after the
    // reading.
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

void CDocument::OnFileSave() { DoSave(m_strPathName); }

void CDocument::OnFileSaveAs() { DoSave(QString()); }

bool CDocument::DoSave(const QString& lpszPathName)
{
    QString path = lpszPathName;
    if (path.isEmpty()) {
        CWnd* pMainWnd = AfxGetMainWnd();
        // The title is offered as the file name; a cancelled dialog gives an empty path, and
        // nothing is saved.
        path = QFileDialog::getSaveFileName(pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr, QString(), m_strTitle);
        if (path.isEmpty())
            return false;
    }
    if (!OnSaveDocument(path))
        return false;
    // Path and title change only after a successful save, so a failed Save As keeps the old ones.
    SetPathName(path);
    return true;
}

bool CDocument::OnSaveDocument(const QString& lpszPathName)
{
    // Written whole or not at all: a failed save leaves the file as it was.
    QSaveFile file(lpszPathName);
    if (file.open(QIODevice::WriteOnly)) {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        // An earlier write error makes commit fail too, so it also ends in the message below.
        if (file.commit()) {
            SetModifiedFlag(false);
            return true;
        }
    }
    AfxMessageBox(AFX_IDP_FAILED_TO_SAVE_DOC, MB_ICONEXCLAMATION);
    return false;
}

void CDocument::ReportOpenFailure(const QString& lpszPathName, int fileError)
{
    const QString name = QDir::toNativeSeparators(lpszPathName);
    QString text;
    const QFileInfo info(lpszPathName);
    // Existence is checked before the error code, so a missing file is reported as not found
    // whatever the code says.
    if (!info.exists())
        text = AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, name);
    else if (fileError == QFileDevice::PermissionsError)
        text = AfxFormatString1(AFX_IDP_FILE_ACCESS_DENIED, name);
    else
        text = AfxLoadString(AFX_IDP_FAILED_TO_OPEN_DOC);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // Destroying a frame destroys its views, which leave this document, all of a frame's at once:
    // the list is read again after each frame.
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        // A view in no frame is destroyed directly; if that fails it is taken off the list by
        // hand, or the loop would not end.
        if (CFrameWnd* frame = pView->GetParentFrame())
            frame->DestroyWindow();
        else if (!pView->DestroyWindow())
            RemoveView(pView);
    }
    DeleteContents();
    // The document must be on the heap, and a caller must not touch it after this call; the
    // destructor takes leave of the template.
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
    // Stored absolute, with the bare file name as title: docs/a.txt gives the title a.txt.
    m_strPathName = QFileInfo(lpszPathName).absoluteFilePath();
    SetTitle(QFileInfo(m_strPathName).fileName());
    if (bAddToMRU) {
        if (CWinAppBase* pApp = AfxGetAppBase())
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
    // The view lives on, merely without a document.
    std::erase(m_viewList, pView);
    pView->m_pDocument = nullptr;
}
