// Carries an update request onto the action behind a toolbar button or a popup-menu item.
#pragma once
#include "CmdUI.h"
#include <QAction>

class CActionCmdUI : public CCmdUI {
public:
    explicit CActionCmdUI(QAction* action)
        : m_action(action)
    {
    }
    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        m_action->setCheckable(nCheck != 0);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};
