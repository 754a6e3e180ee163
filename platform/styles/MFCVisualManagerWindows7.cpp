#include "MFCVisualManagerWindows7.h"

const CRuntimeClass CMFCVisualManagerWindows7::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerWindows7>("CMFCVisualManagerWindows7", &CMFCVisualManagerWindows::runtimeClass);

const CRuntimeClass* CMFCVisualManagerWindows7::GetRuntimeClass() const { return &runtimeClass; }
