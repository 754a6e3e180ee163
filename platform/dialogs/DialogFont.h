// The font a dialog template asks for, as this desktop has it.
#pragma once

#include "DialogTemplate.h"

#include <QFont>

// The template's face, size, weight and slant. The shell's dialog font ("MS Shell Dlg", or
// DS_SHELLFONT) is the desktop's interface font, or, when that has no Chinese glyphs, the
// font that the desktop draws Chinese with: the dialogs' texts are Chinese, and a font that
// borrows its Chinese glyphs from another would measure the dialog by the wrong one. Without
// DS_SETFONT, the desktop's interface font itself.
QFont AfxDialogFont(const CDialogTemplate& dlg);
