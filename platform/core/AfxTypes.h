// The framework's basic integer types, as the program's code names them.
#pragma once
#include <QtGlobal>

using UINT = unsigned int;
using WORD = quint16;
using DWORD = quint32;
using BYTE = quint8;
