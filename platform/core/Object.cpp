/*
 * Decides class kinship by following base records upward; a class counts as derived from itself,
 * and a null class matches nothing.
 */
#include "Object.h"

const CRuntimeClass CObject::runtimeClass{"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &runtimeClass; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return true;
    }
    return false;
}
