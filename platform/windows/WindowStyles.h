// Carries a window's styles (WS_*) over to its widget: window flags, caption, size and border.
#pragma once

class QWidget;
struct CREATESTRUCT;

void AfxApplyWindowStyles(QWidget* widget, const CREATESTRUCT& cs);
