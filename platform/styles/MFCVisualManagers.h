// The visual managers of the framework's styles, CMFCVisualManager's family. Their colour
// tables stand in the look table (VisualManagerLooks.cpp); a class here is its run-time record,
// its place in the family and only what it does of its own.
#pragma once
#include "MFCVisualManager.h"
#include "StyleDescriptionReader.h"
#include <QString>
#include <algorithm>
#include <cstddef>
#include <optional>

// A class's name, as a template argument, for its run-time record.
template <std::size_t N>
struct ManagerClassName {
    constexpr ManagerClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// Makes Self a visual manager derived from Base: the framework creates it from its run-time
// record, and IsKindOf follows the same chain as the C++ classes.
template <class Self, class Base, ManagerClassName name>
class CVisualManagerOf : public Base {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

template <class Self, class Base, ManagerClassName name>
const CRuntimeClass CVisualManagerOf<Self, Base, name>::runtimeClass =
    CRuntimeClass::dynamic<Self>(name.text, &Base::runtimeClass);

class CMFCVisualManagerOfficeXP
    : public CVisualManagerOf<CMFCVisualManagerOfficeXP, CMFCVisualManager, "CMFCVisualManagerOfficeXP"> {
public:
    // Every style from this one on draws its tooltips in its own colours.
    bool GetToolTipInfo(CMFCToolTipInfo& params, UINT nType = static_cast<UINT>(-1)) override;
};

// The look of the desktop's own theme.
class CMFCVisualManagerWindows
    : public CVisualManagerOf<CMFCVisualManagerWindows, CMFCVisualManagerOfficeXP, "CMFCVisualManagerWindows"> {
public:
    // Draws the framework's tabs three-dimensional in the desktop theme (a process-wide switch).
    static inline bool m_b3DTabsXPTheme = false;
};

class CMFCVisualManagerOffice2003
    : public CVisualManagerOf<CMFCVisualManagerOffice2003, CMFCVisualManagerWindows, "CMFCVisualManagerOffice2003"> {};

class CMFCVisualManagerVS2005
    : public CVisualManagerOf<CMFCVisualManagerVS2005, CMFCVisualManagerOffice2003, "CMFCVisualManagerVS2005"> {};

class CMFCVisualManagerVS2008
    : public CVisualManagerOf<CMFCVisualManagerVS2008, CMFCVisualManagerVS2005, "CMFCVisualManagerVS2008"> {};

// The Office 2007 look, in one of four colour schemes.
class CMFCVisualManagerOffice2007
    : public CVisualManagerOf<CMFCVisualManagerOffice2007, CMFCVisualManagerOffice2003, "CMFCVisualManagerOffice2007"> {
public:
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

// The Windows 7 look.
class CMFCVisualManagerWindows7
    : public CVisualManagerOf<CMFCVisualManagerWindows7, CMFCVisualManagerWindows, "CMFCVisualManagerWindows7"> {
public:
    VisualLook GetLook() const override;

    // Reads the look's colours from its style description "WINDOWS7_IDX_STYLE".
    CMFCVisualManagerWindows7();

    // nullopt when the description is missing or unreadable.
    const std::optional<StyleColours>& GetStyleColours() const { return m_colours; }

private:
    std::optional<StyleColours> m_colours;
};
