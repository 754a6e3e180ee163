// Separators only ever stand between two groups of buttons on a bar.
#pragma once
#include "WorkspaceRecord.h"
#include <vector>

// The buttons without a separator at either end or right after another one: what is left when
// the buttons of a group have been removed or moved away.
std::vector<CButtonRecord> WithoutStraySeparators(const std::vector<CButtonRecord>& buttons);
