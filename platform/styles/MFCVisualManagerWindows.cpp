#include "MFCVisualManagerWindows.h"

const CRuntimeClass CMFCVisualManagerWindows::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerWindows>("CMFCVisualManagerWindows", &CMFCVisualManagerOfficeXP::runtimeClass);

const CRuntimeClass* CMFCVisualManagerWindows::GetRuntimeClass() const { return &runtimeClass; }
