/*
 * Makes documents and frames from runtime classes and serves the template's strings.
 * CreateNewDocument builds a document and ties it to this template; CreateNewFrame hands a
 * document and the view class to a new frame through a CCreateContext; InitialUpdateFrame is for a
 * frame that has loaded. Both makers return null on failure, with the rejected object deleted.
 */
#include "DocTemplate.h"
#include "CreateContext.h"
#include "Document.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "StyleBits.h"

const CRuntimeClass CDocTemplate::runtimeClass =
    CRuntimeClass::identified<CDocTemplate>("CDocTemplate", &CCmdTarget::runtimeClass);

const CRuntimeClass* CDocTemplate::GetRuntimeClass() const { return &runtimeClass; }

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource)
    , m_pDocClass(pDocClass)
    , m_pFrameClass(pFrameClass)
    , m_pViewClass(pViewClass)
    , m_strDocStrings(AfxLoadString(nIDResource))
{
}

CDocTemplate::~CDocTemplate() = default;

bool CDocTemplate::GetDocString(QString& rString, DocStringIndex index) const
{
    // Fields are picked by position: of the three lines A, B and C, docName (1) gives B. A field
    // past the end and an empty one look the same: rString is empty and the result false.
    const QStringList fields = m_strDocStrings.split(QLatin1Char('\n'));
    rString = index < fields.size() ? fields.at(index) : QString();
    return !rString.isEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    // The class is known only at run time, so the kind is checked before the static_cast below;
    // deleting null does nothing.
    if (!object || !object->IsKindOf(RUNTIME_CLASS<CDocument>())) {
        delete object;
        return nullptr;
    }
    auto* pDoc = static_cast<CDocument*>(object);
    AddDocument(pDoc);
    return pDoc;
}

// With a single document there is never another frame to take after (pOther).
CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    // Lives on this stack, so the frame may use it only until LoadFrame returns.
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;

    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    if (!object || !object->IsKindOf(RUNTIME_CLASS<CFrameWnd>())) {
        delete object;
        return nullptr;
    }
    auto* pFrame = static_cast<CFrameWnd*>(object);
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        // A frame that failed to load has no window and is still ours.
        delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, bool bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Sets only the back pointer; this base keeps no list of its documents.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }
