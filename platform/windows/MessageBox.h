// Message boxes captioned with the application's name.
#pragma once
#include "MessageBoxFlags.h"
#include <QString>

// A modal message box captioned with the application's name. Without an icon in nType it
// shows the warning icon (the question icon for yes/no boxes). Returns IDOK, IDCANCEL, IDYES or IDNO.
int AfxMessageBox(const QString& lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is string nIDPrompt; the help context defaults to that number.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
