// Strings of the framework itself, in its own resources in English: titles and failures.
// Included by resource scripts as well as C++, so it holds #defines only.
#pragma once

#define AFX_IDS_UNTITLED 0xF003
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDS_CUSTOMIZE 16103
#define AFX_IDP_FILE_NOT_FOUND 0xF110
#define AFX_IDP_FILE_ACCESS_DENIED 0xF111
#define AFX_IDP_FILE_GENERIC 0xF112
