// The Windows 7 look.
#pragma once
#include "MFCVisualManagerWindows.h"

class CMFCVisualManagerWindows7 : public CMFCVisualManagerWindows {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
};
