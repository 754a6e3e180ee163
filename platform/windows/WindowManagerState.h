// What the window manager says of a top-level window's state, asked of it directly.
#pragma once

class QWidget;

// Whether the window manager has the window maximised (either way) or full screen.
bool IsZoomedByWindowManager(const QWidget* window);
