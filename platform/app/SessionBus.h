// The desktop session's bus, and no other. A desktop session names its bus in the environment
// or keeps it in the user's runtime folder. Without either (a program started over ssh, from a
// bare X server or a service), the first library that asks for the bus (Qt's accessibility
// bridge, at the first toolbar button) has libdbus start a bus of its own: a process forked
// from one of the program's threads that outlives the program and leaves a record in the home,
// for a bus that no screen reader and no desktop service is on. The program goes without then.
#pragma once

// Before the QApplication.
void AfxUseOnlyTheSessionBus();
