// Holds, per kind of tooltip, the tooltip control class and the look it is given.
#pragma once
#include "MFCToolTipInfo.h"
#include "Object.h"
#include <map>

class CTooltipManager : public CObject {
public:
    // Sets class and look for every kind whose bit is in nTypes.
    void SetTooltipParams(UINT nTypes, const CRuntimeClass* pRTC = nullptr, const CMFCToolTipInfo* pParams = nullptr);
    const CRuntimeClass* tooltipClass(UINT nType) const;
    CMFCToolTipInfo tooltipParams(UINT nType) const;

private:
    struct Kind {
        const CRuntimeClass* pClass = nullptr;
        CMFCToolTipInfo params;
    };
    std::map<UINT, Kind> m_kinds; // by kind bit
};
