// A document: title, path and modified flag, the views that show it, and its file steps.
#pragma once
#include "CmdTarget.h"
#include <QString>
#include <vector>

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& lpszPathName);
    virtual bool OnSaveDocument(const QString& lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);

    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& lpszTitle);
    virtual void SetPathName(const QString& lpszPathName, bool bAddToMRU = true);
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& views() const { return m_viewList; }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    void OnFileSave();
    void OnFileSaveAs();
    // Saves into lpszPathName, or into a file the user names when it is empty.
    bool DoSave(const QString& lpszPathName);

    // Shows the framework's message for a file that could not be read.
    virtual void ReportOpenFailure(const QString& lpszPathName, int fileError);

private:
    friend class CDocTemplate;
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
};
