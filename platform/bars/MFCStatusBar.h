// The status bar: a message pane followed by indicator panes, each named by an identifier
// whose string is its text; an indicator shows its text only while its update enables it.
#pragma once
#include "BarStyles.h"
#include "BasePane.h"
#include "StyleBits.h"
#include "WindowIds.h"
#include <QString>
#include <vector>

class QLabel;

class CMFCStatusBar : public CBasePane {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::Create;
    virtual bool Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    bool SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    bool SetPaneText(int nIndex, const QString& lpszNewText);
    QString GetPaneText(int nIndex) const;
    // Whether an indicator pane is enabled (its text shown rather than left out).
    bool IsPaneEnabled(int nIndex) const;
    // The pane's rectangle in the bar's own coordinates; empty for no such pane.
    void GetItemRect(int nIndex, QRect* lpRect) const;

    // The window text of a status bar is the text of its message pane.
    void SetWindowText(const QString& strText) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler) override;

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

private:
    class PaneCmdUI;
    struct Pane {
        UINT nID;
        QLabel* label; // shows the pane's text while the pane is enabled
        QString text;  // kept while the label shows none
        bool enabled;  // kept apart: the label also reads disabled while a modal dialog runs
    };
    void enablePane(int nIndex, bool bOn);
    std::vector<Pane> m_panes;
};
