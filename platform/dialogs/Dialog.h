// A dialog box made from a dialog template of the resources and run modally: its frame and
// controls come from the template, sized in the units of its font; the standard commands IDOK
// and IDCANCEL end it. While it runs, its owner takes no input.
#pragma once
#include "DialogStyles.h"
#include "MFCDynamicLayout.h"
#include "Wnd.h"

#include <QHash>
#include <QPointer>

class QEventLoop;
struct CDialogTemplate;
class CDialogUnits;

class CDialog : public CWnd {
public:
    // pParentWnd: the owner; without one, the application's main window.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Creates the dialog, runs it until it ends, destroys its window; the result given to
    // EndDialog, or -1 when the template is missing or cannot be made into a dialog.
    virtual INT_PTR DoModal();
    // Ends the running dialog with nResult as DoModal's result; a dialog without a loop of its
    // own is hidden, to be shown again.
    void EndDialog(int nResult);
    // Creates the dialog without a loop of its own, over owner's window and owned by it, hidden
    // until it is shown; false when its template is missing or cannot be made into a dialog.
    bool CreateModeless(QWidget* owner);

    // The control with this identifier; null if the dialog has none.
    QWidget* GetDlgItem(int nID) const;

    // After the controls are made and before the dialog shows.
    virtual bool OnInitDialog();

    // The layout from the dialog's layout resource; null when that has no entries.
    CMFCDynamicLayout* GetDynamicLayout() const { return m_pDynamicLayout; }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    virtual void OnOK();
    virtual void OnCancel();

    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

    CWnd* m_pParentWnd;

private:
    bool CreateFromTemplate(const CDialogTemplate& dlg, QWidget* owner);
    // The controls in the template's order; empty when one of them cannot be made.
    QList<QWidget*> CreateControls(const CDialogTemplate& dlg, const CDialogUnits& units);
    void LoadDynamicLayout(const QList<QWidget*>& controls);
    QWidget* ModalOwner() const;

    UINT m_nIDTemplate;
    QEventLoop* m_pModalLoop = nullptr;
    int m_nModalResult = -1;
    QPointer<CMFCDynamicLayout> m_pDynamicLayout;
    QHash<int, QPointer<QWidget>> m_items;
};
