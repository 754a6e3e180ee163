// Root of the framework's classes, with run-time class records for dynamic creation.
#pragma once
#include "AfxTypes.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    // Recorded with the class, as the program's classes declare them; no archive here reads objects.
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The record of a class that the framework may create by its record (documents, frames, views).
    template <class T>
    static constexpr CRuntimeClass dynamic(const char* name, const CRuntimeClass* base, UINT schema = 0xFFFF)
    {
        return {name, static_cast<int>(sizeof(T)), schema, [] () -> CObject* { return new T; }, base};
    }
    // The record of a class that is only identified, never created by the framework.
    template <class T>
    static constexpr CRuntimeClass identified(const char* name, const CRuntimeClass* base)
    {
        return {name, static_cast<int>(sizeof(T)), 0xFFFF, nullptr, base};
    }
};

template <class T>
const CRuntimeClass* RUNTIME_CLASS() { return &T::runtimeClass; }

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

    static const CRuntimeClass runtimeClass;

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
