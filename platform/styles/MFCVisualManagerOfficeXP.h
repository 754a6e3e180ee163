// The Office XP look.
#pragma once
#include "MFCVisualManager.h"

class CMFCVisualManagerOfficeXP : public CMFCVisualManager {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;
    // Every style from this one on draws its tooltips in its own colours.
    bool GetToolTipInfo(CMFCToolTipInfo& params, UINT nType = static_cast<UINT>(-1)) override;
};
