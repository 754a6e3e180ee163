#include "MFCVisualManagerVS2005.h"

const CRuntimeClass CMFCVisualManagerVS2005::runtimeClass = CRuntimeClass::dynamic<CMFCVisualManagerVS2005>("CMFCVisualManagerVS2005", &CMFCVisualManagerOffice2003::runtimeClass);

const CRuntimeClass* CMFCVisualManagerVS2005::GetRuntimeClass() const { return &runtimeClass; }
