/*
 * Supplies the runtime class through which the document template creates the document; Serialize
 * is empty, so loading and saving transfer nothing.
 */
#include "TavelinDoc.h"

const CRuntimeClass CTavelinDoc::runtimeClass =
    CRuntimeClass::dynamic<CTavelinDoc>("CTavelinDoc", &CDocument::runtimeClass, 0xFFFF);

const CRuntimeClass* CTavelinDoc::GetRuntimeClass() const { return &runtimeClass; }

CTavelinDoc::CTavelinDoc() = default;

CTavelinDoc::~CTavelinDoc() = default;

bool CTavelinDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CTavelinDoc::Serialize(CArchive&) {}
