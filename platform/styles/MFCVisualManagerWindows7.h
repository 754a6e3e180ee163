// The Windows 7 look.
#pragma once
#include "MFCVisualManagerWindows.h"
#include "StyleDescriptionReader.h"

class CMFCVisualManagerWindows7 : public CMFCVisualManagerWindows {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;

    // Reads the look's colours from its style description "WINDOWS7_IDX_STYLE".
    CMFCVisualManagerWindows7();

    // nullopt when the description is missing or unreadable.
    const std::optional<StyleColours>& GetStyleColours() const { return m_colours; }

private:
    std::optional<StyleColours> m_colours;
};
