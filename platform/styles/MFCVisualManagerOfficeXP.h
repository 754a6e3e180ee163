// The Office XP look.
#pragma once
#include "MFCVisualManager.h"

class CMFCVisualManagerOfficeXP : public CMFCVisualManager {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
};
