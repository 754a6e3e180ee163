// The Office 2007 look, in one of four colour schemes.
#pragma once
#include "MFCVisualManagerOffice2003.h"
#include "StyleDescriptionReader.h"
#include <QString>

class CMFCVisualManagerOffice2007 : public CMFCVisualManagerOffice2003 {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;

    enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };
    // Chooses the colour scheme from its style description, looked up in the resource modules
    // or, given a path, in that resource image; without a readable one the scheme stays.
    static bool SetStyle(Style style, const QString& lpszPath = QString());
    // The scheme in effect for the process (blue until one is chosen).
    static Style GetStyle() { return m_Style; }
    // The colours of the scheme in effect; nullopt while its description cannot be read.
    static const std::optional<StyleColours>& GetStyleColours();

private:
    static inline Style m_Style = Office2007_LunaBlue;
    static inline std::optional<StyleColours> m_colours;
};
