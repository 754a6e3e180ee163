#include "TooltipManager.h"

void CTooltipManager::SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC, const CMFCToolTipInfo* pParams)
{
    for (UINT bit = 1; bit != 0 && bit <= 0x8000; bit <<= 1) {
        if (nTypes & bit)
            m_kinds[bit] = Kind{pRTC, pParams ? *pParams : CMFCToolTipInfo{}};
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
