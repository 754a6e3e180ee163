// The window system the program draws on. It reads from X11 what a desktop's window system
// tells its programs: the lock keys' lights, the window manager's state of its frame, and where
// its windows lie, which the program restores at the next start. A Wayland session has no
// equivalent for most of this (a client neither learns nor sets where its windows are), and its
// desktops run Xwayland for such programs, so the program takes X11 there too. A platform the
// user names (QT_QPA_PLATFORM, -platform) is taken as named.
#pragma once

// Before the QApplication, with its arguments.
void AfxUseTheX11Platform(int argc, char* argv[]);
