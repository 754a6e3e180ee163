// The "Toolbars" page: the frame's toolbars, each shown or hidden by its check; the chosen one
// reset to its resource's buttons or given text labels, or every bar reset. The buttons that make,
// rename and delete bars of the user's own stay hidden: none are enabled.
#pragma once
#include <QWidget>

class CFrameWnd;
class CMFCToolBar;
class QCheckBox;
class QListWidget;

class CCustomizeToolbarsPage : public QWidget {
public:
    CCustomizeToolbarsPage(CFrameWnd* pFrame, bool bTextLabels, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    CMFCToolBar* selectedBar() const;
    void showBar(CMFCToolBar* pBar, bool bShow);

    CFrameWnd* m_pFrame;
    QListWidget* m_list;
    QCheckBox* m_textLabels;
};
