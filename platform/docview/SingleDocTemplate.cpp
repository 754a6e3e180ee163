/*
 * Opens documents for a program that shows one at a time. m_pOnlyDoc, kept up to date by
 * AddDocument and RemoveDocument, holds the current one, and OpenDocumentFile reuses it with its
 * frame or makes what is absent. The document is then filled, empty or from a file, and only after
 * that does the frame get its first update. Closing and destruction both go through the document's
 * OnCloseDocument.
 */
#include "SingleDocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "View.h"
#include "WinAppBase.h"

// Undoes a document made for a step that failed, with its frame.
static void discard(CFrameWnd* pFrame, CDocument* pDocument)
{
    // The frame goes first: a view's destructor calls RemoveView on its document, which must still
    // exist then.
    pFrame->DestroyWindow();
    delete pDocument;
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc)
        m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // Removing some other document leaves the current one in place.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    QString title;
    if (!GetDocString(title, docName) || title.isEmpty())
        title = AfxLoadString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(title);
}

void CSingleDocTemplate::CloseAllDocuments(bool)
{
    if (m_pOnlyDoc)
        m_pOnlyDoc->OnCloseDocument();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& lpszPathName, bool bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (pDocument) {
        // The one document and its frame are reused (it is never modified, so nothing to save).
        if (!pDocument->views().empty())
            pFrame = pDocument->views().front()->GetParentFrame();
    } else {
        pDocument = CreateNewDocument();
        bCreated = true;
    }
    // A reused document that has no views also comes here and gets a new frame.
    if (pDocument && !pFrame) {
        pFrame = CreateNewFrame(pDocument, nullptr);
        if (!pFrame) {
            if (bCreated)
                delete pDocument;
            pDocument = nullptr;
        }
    }
    if (!pDocument) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }

    if (lpszPathName.isEmpty()) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            // A reused document and its frame stay open when this fails; only a document made in
            // this call is taken down.
            if (bCreated)
                discard(pFrame, pDocument);
            return nullptr;
        }
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bCreated)
                discard(pFrame, pDocument);
            return nullptr;
        }
        // Set after loading succeeds, so a failed load never gets as far as changing the path
        // here.
        pDocument->SetPathName(lpszPathName);
    }

    CWinThread* pThread = AfxGetThread();
    // A main window that is already set is kept.
    if (bCreated && pThread && !pThread->m_pMainWnd)
        pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
