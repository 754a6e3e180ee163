// The end of the desktop session closes the program as its close box does. At logout or
// shutdown the program is sent SIGTERM (SIGHUP when its terminal goes, SIGINT from Ctrl+C);
// instead of dying on the spot, it closes any modal box and then the main window, so that the
// workspace is saved and the engine writes out its cookies and cache, and ends with status 0.
#pragma once

// Needs the QApplication; for the process's life.
void AfxCloseOnSessionEnd();
