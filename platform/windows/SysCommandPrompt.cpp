#include "SysCommandPrompt.h"
#include "AppStrings.h"
#include "WindowMessages.h"

namespace {
// The system-command strings have room for 31 commands.
constexpr UINT kSysCommandEnd = SC_SIZE + 31 * 16;
} // namespace

UINT AfxSysCommandPromptID(UINT nID)
{
    if (nID >= SC_SIZE && nID < kSysCommandEnd)
        return AFX_IDS_SCSIZE + (nID - SC_SIZE) / 16;
    if (nID >= AFX_IDM_FIRST_MDICHILD)
        return AFX_IDS_MDICHILD;
    return nID;
}
