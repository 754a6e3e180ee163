// Strings of the resource string tables, by number.
#pragma once

#include "AfxTypes.h"

#include <QString>

// False and an empty string when there is no string nID.
bool AfxLoadString(UINT nID, QString& rString);
QString AfxLoadString(UINT nID);
// A command's string holds its status-bar prompt, then after a line feed its short name
// (a button's label and tooltip); only its first 255 units are read.
QString AfxLoadCommandPrompt(UINT nID);
QString AfxLoadCommandName(UINT nID);
// String nID with %1 replaced by arg.
QString AfxFormatString1(UINT nID, const QString& arg);
