/*
 * Keeps a class and a look for each tooltip kind in one map, and a list of the controls made, so
 * that a later change of look reaches them too. CreateToolTip reads both settings from the
 * application's manager, creates the window and lists the control; DeleteToolTip unlists it before
 * destroying it. Without a workspace there is no manager, and controls are made plain and
 * unlisted.
 */
#include "TooltipManager.h"
#include "AppWorkspace.h"
#include "MFCToolTipCtrl.h"
#include <algorithm>

void CTooltipManager::SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC, const CMFCToolTipInfo* pParams)
{
    // One entry is written per set bit, so nTypes 0x5 sets kinds 1 and 4; a null pParams stores
    // the default look.
    for (UINT bit = 1; bit != 0 && bit <= 0x8000; bit <<= 1) {
        if (nTypes & bit)
            m_kinds[bit] = Kind{pRTC, pParams ? *pParams : CMFCToolTipInfo{}};
    }
    for (CMFCToolTipCtrl* pToolTip : m_controls) {
        if (nTypes & pToolTip->m_nTooltipType)
            pToolTip->SetParams(pParams);
    }
}

const CRuntimeClass* CTooltipManager::tooltipClass(UINT nType) const
{
    const auto it = m_kinds.find(nType);
    return it != m_kinds.end() ? it->second.pClass : nullptr;
}

CMFCToolTipInfo CTooltipManager::tooltipParams(UINT nType) const
{
    const auto it = m_kinds.find(nType);
    return it != m_kinds.end() ? it->second.params : CMFCToolTipInfo{};
}

CTooltipManager* CTooltipManager::forApplication()
{
    IAppWorkspace* pWorkspace = AfxGetAppWorkspace();
    return pWorkspace ? pWorkspace->GetTooltipManager() : nullptr;
}

bool CTooltipManager::CreateToolTip(CMFCToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType)
{
    pToolTip = nullptr;
    CTooltipManager* manager = forApplication();
    const CRuntimeClass* pClass = manager ? manager->tooltipClass(nType) : nullptr;
    // A class not derived from CMFCToolTipCtrl is passed over for the plain control, which keeps
    // the cast below valid.
    CObject* object = pClass && pClass->IsDerivedFrom(RUNTIME_CLASS<CMFCToolTipCtrl>()) ? pClass->CreateObject()
                                                                                        : new CMFCToolTipCtrl;
    auto* control = static_cast<CMFCToolTipCtrl*>(object);
    if (!control)
        return false;
    control->m_nTooltipType = nType;
    if (manager) {
        const CMFCToolTipInfo params = manager->tooltipParams(nType);
        control->SetParams(&params);
    }
    // The control is not listed yet, so deleting it here leaves no dangling entry.
    if (!control->Create(pWndParent)) {
        delete control;
        return false;
    }
    if (manager)
        manager->m_controls.push_back(control);
    pToolTip = control;
    return true;
}

void CTooltipManager::DeleteToolTip(CMFCToolTipCtrl*& pToolTip)
{
    if (!pToolTip)
        return;
    if (CTooltipManager* manager = forApplication())
        std::erase(manager->m_controls, pToolTip);
    delete pToolTip;
    pToolTip = nullptr;
}
