/*
 * Loads the colours once, at construction, and turns them into a look on each request.
 */
#include "MFCVisualManagerWindows7.h"

using namespace Qt::StringLiterals;

const CRuntimeClass CMFCVisualManagerWindows7::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerWindows7>("CMFCVisualManagerWindows7", &CMFCVisualManagerWindows::runtimeClass);

const CRuntimeClass* CMFCVisualManagerWindows7::GetRuntimeClass() const { return &runtimeClass; }

CMFCVisualManagerWindows7::CMFCVisualManagerWindows7()
    : m_colours(CStyleDescriptionReader::Load(u"WINDOWS7_IDX_STYLE"_s))
{
}

VisualLook CMFCVisualManagerWindows7::GetLook() const
{
    // Without a description, the qualified call takes the base's fixed table and bypasses virtual
    // dispatch, which would recurse.
    return m_colours ? LookFromDescription(*m_colours) : CMFCVisualManagerWindows::GetLook();
}
