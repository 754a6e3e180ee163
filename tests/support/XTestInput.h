// Real pointer and keyboard input through the X server's XTest extension. What the program
// gets is what a user's mouse and keyboard would send, through the window manager and the
// web engine alike.
#pragma once
#include <QPoint>
#include <QList>

namespace XTestInput {

void moveTo(const QPoint& screenPos);
// Presses the button at from, moves to `to` in small steps, releases it there.
void drag(const QPoint& from, const QPoint& to);
// Clicks the left button count times at screenPos.
void click(const QPoint& screenPos, int count = 1);
// A keysym such as XK_Menu.
void keyClick(unsigned long keysym);
// Presses the keys in order and releases them in reverse, as a user types Ctrl+V.
void keyChord(const QList<unsigned long>& keysyms);
// Asks the window manager to close a top-level window, as its close box would.
void requestClose(unsigned long window);

} // namespace XTestInput
