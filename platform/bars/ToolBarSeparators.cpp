/*
 * Filters a list of button records in one pass, checking each separator against the last record
 * kept.
 */
#include "ToolBarSeparators.h"
#include "CommandIds.h"

std::vector<CButtonRecord> WithoutStraySeparators(const std::vector<CButtonRecord>& buttons)
{
    std::vector<CButtonRecord> kept;
    for (const CButtonRecord& button : buttons) {
        if (button.nID == ID_SEPARATOR && (kept.empty() || kept.back().nID == ID_SEPARATOR))
            continue;
        kept.push_back(button);
    }
    // At most one can trail, since the loop never keeps two in a row.
    if (!kept.empty() && kept.back().nID == ID_SEPARATOR)
        kept.pop_back();
    return kept;
}
