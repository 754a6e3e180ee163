/*
 * Finds the look that belongs to a style command by a linear search through a small constant
 * table, with a separate entry as the fallback. The reference returned points to an object that
 * lives as long as the program, so callers may keep it.
 */
#include "VisualStyleTable.h"
#include "resource.h"
#include <algorithm>
#include <array>

namespace {
using Office2007 = CMFCVisualManagerOffice2007;

// The four Office 2007 rows share one manager and differ just in identifier and scheme. The first
// match wins, so an identifier should occur once.
const std::array styles{
    VisualStyle{ID_STYLE_WIN2000, &CMFCVisualManager::runtimeClass, std::nullopt, false, false},
    VisualStyle{ID_STYLE_OFFICEXP, &CMFCVisualManagerOfficeXP::runtimeClass, std::nullopt, false, false},
    VisualStyle{ID_STYLE_WINXP, &CMFCVisualManagerWindows::runtimeClass, std::nullopt, false, true},
    VisualStyle{ID_STYLE_OFFICE2003, &CMFCVisualManagerOffice2003::runtimeClass, std::nullopt, true, false},
    VisualStyle{ID_STYLE_VS2005, &CMFCVisualManagerVS2005::runtimeClass, std::nullopt, true, false},
    VisualStyle{ID_STYLE_VS2008, &CMFCVisualManagerVS2008::runtimeClass, std::nullopt, true, false},
    VisualStyle{ID_STYLE_OFFICE2007_BLUE, &Office2007::runtimeClass, Office2007::Office2007_LunaBlue, true, false},
    VisualStyle{ID_STYLE_OFFICE2007_BLACK, &Office2007::runtimeClass, Office2007::Office2007_ObsidianBlack, true, false},
    VisualStyle{ID_STYLE_OFFICE2007_SILVER, &Office2007::runtimeClass, Office2007::Office2007_Silver, true, false},
    VisualStyle{ID_STYLE_OFFICE2007_AQUA, &Office2007::runtimeClass, Office2007::Office2007_Aqua, true, false},
    VisualStyle{ID_STYLE_WIN7, &CMFCVisualManagerWindows7::runtimeClass, std::nullopt, true, false},
};

// The 0 is a filler, not a key: the search does not visit this entry.
const VisualStyle otherStyle{0, &Office2007::runtimeClass, std::nullopt, true, false};
} // namespace

const VisualStyle& VisualStyleFor(UINT nID)
{
    const auto it = std::find_if(styles.begin(), styles.end(), [nID](const VisualStyle& s) { return s.nID == nID; });
    return it != styles.end() ? *it : otherStyle;
}
