// Real pointer and keyboard input through the X server's XTest extension. What the program
// gets is what a user's mouse and keyboard would send, through the window manager and the
// web engine alike. Each step returns once the server, the window manager where it answers and,
// in a Wayland session, the compositor have taken it in, and this process has handled the events
// it caused; what the web engine and other processes make of them comes in their own time.
#pragma once
#include <QPoint>
#include <Qt>
#include <QList>

namespace XTestInput {

void moveTo(const QPoint& screenPos);
// Presses the button at from, moves to `to` in small steps, releases it there.
void drag(const QPoint& from, const QPoint& to);
// Clicks the button count times at screenPos, each click taken in before the next.
void click(const QPoint& screenPos, int count = 1, Qt::MouseButton button = Qt::LeftButton);
// Double-clicks the button at screenPos in one burst, so that the program reads the second
// click before it can answer the first (with a menu, say).
void doubleClickAtOnce(const QPoint& screenPos, Qt::MouseButton button);
// Turns the wheel at screenPos by notches, away from the user (up) when positive.
void wheel(const QPoint& screenPos, int notches);
// A keysym such as XK_Menu.
void keyClick(unsigned long keysym);
// Presses the keys in order and releases them in reverse, as a user types Ctrl+V.
void keyChord(const QList<unsigned long>& keysyms);
// Holds a key down, as a modifier is held through a drag; keyUp() lets it go.
void keyDown(unsigned long keysym);
void keyUp(unsigned long keysym);
// Presses the button at screenPos and holds it down; release() lets it go.
void press(const QPoint& screenPos, Qt::MouseButton button = Qt::LeftButton);
void release(Qt::MouseButton button = Qt::LeftButton);
// Moves through the points and lets the button go there, all sent at once: the end of a drag
// whose own loop must not take the steps apart (nothing is processed before the release).
void releaseAt(const QList<QPoint>& path, Qt::MouseButton button = Qt::LeftButton);
// The keyboard's named indicator ("Caps Lock", "Scroll Lock"), read or set through XKB: the
// test display's keyboard has no key that lights Scroll Lock.
bool indicator(const char* name);
void setIndicator(const char* name, bool on);
// Waits until this process has taken in everything the input sent so far (on its own display) has
// caused to reach it,
// the window manager's share included (a click it takes before passing it on): the manager
// answers a request about the process's window only after the events before it, and the answer
// comes behind them. Without a manager that answers, a property change of the process's own
// stands in. False if no answer came.
bool waitUntilTakenIn(unsigned long window);
// Asks the window manager to close a top-level window, as its close box would.
void requestClose(unsigned long window);

} // namespace XTestInput
