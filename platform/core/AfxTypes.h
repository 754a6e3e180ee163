// The framework's basic integer types, as the program's code names them.
#pragma once
#include <QtGlobal>

using UINT = unsigned int;
using WORD = quint16;
using DWORD = quint32;
using BYTE = quint8;
// The framework's 32-bit truth value, where a record's layout needs it.
using BOOL = qint32;
