/*
 * Keeps a class and a look per kind bit and a list of live controls, so that a new look also
 * reaches tooltips already made. CreateToolTip enters a control in the list and the deleter takes
 * it out, each looking up the application's manager afresh.
 */
#include "TooltipManager.h"
#include "AppWorkspace.h"
#include "MFCToolTipCtrl.h"
#include <algorithm>

void CTooltipManager::SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC, const CMFCToolTipInfo* pParams)
{
    // Each of the sixteen low bits gets its own entry: nTypes 0x0003 writes entries 1 and 2.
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

CTooltipManager::ToolTip CTooltipManager::CreateToolTip(CWnd* pWndParent, UINT nType)
{
    CTooltipManager* manager = forApplication();
    const CRuntimeClass* pClass = manager ? manager->tooltipClass(nType) : nullptr;
    // The cast below holds only for classes derived from CMFCToolTipCtrl, so others give way to
    // the plain control.
    CObject* object = pClass && pClass->IsDerivedFrom(RUNTIME_CLASS<CMFCToolTipCtrl>()) ? pClass->CreateObject()
                                                                                        : new CMFCToolTipCtrl;
    std::unique_ptr<CMFCToolTipCtrl> control(static_cast<CMFCToolTipCtrl*>(object));
    if (!control)
        return nullptr;
    control->m_nTooltipType = nType;
    if (manager) {
        const CMFCToolTipInfo params = manager->tooltipParams(nType);
        control->SetParams(&params);
    }
    if (!control->Create(pWndParent))
        return nullptr;
    // Listed only after Create succeeded; a control that failed is deleted without ever having
    // been in the list.
    if (manager)
        manager->m_controls.push_back(control.get());
    return ToolTip(control.release());
}

void CTooltipManager::ToolTipDeleter::operator()(CMFCToolTipCtrl* pToolTip) const
{
    // Taken out before deletion, or SetTooltipParams would restyle a dead control.
    if (CTooltipManager* manager = forApplication())
        std::erase(manager->m_controls, pToolTip);
    delete pToolTip;
}
