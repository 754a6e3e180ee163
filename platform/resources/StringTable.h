// Strings of the resource string tables, by number.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QString>

// A string-table resource is a block of this many counted strings: string nID is entry
// nID % 16 of block nID / 16 + 1.
constexpr UINT kStringBlockSize = 16;

// Entry nIndex of a string-table block; false and an empty string when the entry is empty
// or the block is cut short before it.
bool AfxReadStringBlock(QByteArrayView block, UINT nIndex, QString& rString);

// False and an empty string when there is no string nID.
bool AfxLoadString(UINT nID, QString& rString);
QString AfxLoadString(UINT nID);
// A command's string holds its status-bar prompt, then after a line feed its short name
// (a button's label and tooltip); only its first 255 units are read.
QString AfxLoadCommandPrompt(UINT nID);
QString AfxLoadCommandName(UINT nID);
// String nID with %1 replaced by arg.
QString AfxFormatString1(UINT nID, const QString& arg);
