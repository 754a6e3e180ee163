#include "MFCVisualManagerOfficeXP.h"

const CRuntimeClass CMFCVisualManagerOfficeXP::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerOfficeXP>("CMFCVisualManagerOfficeXP", &CMFCVisualManager::runtimeClass);

const CRuntimeClass* CMFCVisualManagerOfficeXP::GetRuntimeClass() const { return &runtimeClass; }
