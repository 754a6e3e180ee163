#include "MFCVisualManagerOffice2003.h"

const CRuntimeClass CMFCVisualManagerOffice2003::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerOffice2003>("CMFCVisualManagerOffice2003", &CMFCVisualManagerWindows::runtimeClass);

const CRuntimeClass* CMFCVisualManagerOffice2003::GetRuntimeClass() const { return &runtimeClass; }
