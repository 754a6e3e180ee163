// The controls of dialog templates as widgets: static texts and icons, push buttons, check
// boxes, radio buttons and group boxes, single-line edits.
#pragma once

#include "DialogTemplate.h"

#include <QRect>

#include <functional>

class QWidget;

// A control's text with the window system's prefix rule (an ampersand underlines the next
// character, two make one), as rich text.
QString AfxPrefixedTextToRichText(const QString& text);

// Creates the control of item in dialog at rect (pixels); a control reports to onNotify with its
// identifier and what happened (BN_CLICKED, EN_CHANGE). Null for a class or kind of control
// that is not supported.
QWidget* AfxCreateDialogControl(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog,
                                const std::function<void(WORD nID, WORD nCode)>& onNotify);
