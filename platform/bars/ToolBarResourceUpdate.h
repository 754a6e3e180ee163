// A bar's buttons as the user arranged them, carried over to a resource that has changed since.
#pragma once
#include "WorkspaceRecord.h"
#include <vector>

// The user's buttons with the commands that only the earlier resource had taken out, and each
// command that only the current resource has put in beside its neighbours there: after the
// nearest command before it in the resource that the bar holds, else before the nearest one
// after it, else at the end. The resource's separators are not carried over; the user's stay.
std::vector<CButtonRecord> CarryOverButtons(std::vector<CButtonRecord> buttons, const std::vector<UINT>& earlierResource,
                                            const std::vector<UINT>& resource);
