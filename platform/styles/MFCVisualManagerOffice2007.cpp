/*
 * Switches the process-wide colour scheme once a style description for it is found among the
 * resources.
 */
#include "MFCVisualManagerOffice2007.h"
#include "ResourceModule.h"

using namespace Qt::StringLiterals;

const CRuntimeClass CMFCVisualManagerOffice2007::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerOffice2007>("CMFCVisualManagerOffice2007", &CMFCVisualManagerOffice2003::runtimeClass);

const CRuntimeClass* CMFCVisualManagerOffice2007::GetRuntimeClass() const { return &runtimeClass; }

bool CMFCVisualManagerOffice2007::SetStyle(Style style, const QString&)
{
    // Indexed by the enum value, so the order must follow Style: Office2007_ObsidianBlack is 1 and
    // gives "BLACK_IDX_OFFICE2007_STYLE".
    static constexpr const char16_t* prefixes[] = {u"BLUE_", u"BLACK_", u"AQUA_", u"SILVER_"};
    const QString name = QString::fromUtf16(prefixes[style]) + u"IDX_OFFICE2007_STYLE"_s;
    if (!AfxFindResource(ResourceName(u"STYLE_XML"_s), ResourceName(name)))
        return false;
    // Reached only when the lookup succeeded; otherwise the earlier scheme stays.
    m_Style = style;
    return true;
}
