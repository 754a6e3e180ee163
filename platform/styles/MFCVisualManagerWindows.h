// The look of the desktop's own theme.
#pragma once
#include "MFCVisualManagerOfficeXP.h"

class CMFCVisualManagerWindows : public CMFCVisualManagerOfficeXP {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;

    // Draws the framework's tabs three-dimensional in the desktop theme (a process-wide switch).
    static inline bool m_b3DTabsXPTheme = false;
};
