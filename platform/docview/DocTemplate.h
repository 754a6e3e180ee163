// Ties a document class to its frame and view classes and to a resource set, and makes
// documents with their frames.
#pragma once
#include "CmdTarget.h"
#include <QString>

// Holds the resource id and the runtime classes from which documents, frames and views are made,
// and leaves to derived templates how documents are opened, titled and closed together. The
// constructor is protected and those three methods are pure, so only a derived class can be
// instantiated.
class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
    // Positions of the newline-separated fields in m_strDocStrings, from 0 for windowTitle to 6
    // for regFileTypeName; reordering them would fetch the wrong field.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    UINT GetResourceID() const { return m_nIDResource; }
    virtual bool GetDocString(QString& rString, DocStringIndex index) const;

    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, bool bMakeVisible = true);
    virtual CDocument* OpenDocumentFile(const QString& lpszPathName, bool bMakeVisible = true) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual void CloseAllDocuments(bool bEndSession) = 0;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    // A null document or frame class makes the matching Create method return null.
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    QString m_strDocStrings;
};
