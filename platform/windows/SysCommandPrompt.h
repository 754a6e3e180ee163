// Which string is the status-bar prompt of a highlighted system-menu command.
#pragma once
#include "AfxTypes.h"

// The prompt number of nID: the framework's system-command strings for the commands from
// SC_SIZE on (one string per sixteen numbers), one shared string for the child-window
// commands, and the number itself for any other command.
UINT AfxSysCommandPromptID(UINT nID);
