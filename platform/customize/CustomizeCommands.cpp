/*
 * Builds the category lists of the customisation pages from the toolbars that have a window and
 * belong to the given frame. Each bar gives one category in button order, without separators or
 * repeats. Its commands also flow into a common list, which is sorted by name and added last.
 */
#include "CustomizeCommands.h"
#include "CommandIds.h"
#include "CustomizeStrings.h"
#include "FrameWnd.h"
#include "MFCToolBar.h"
#include "StringTable.h"
#include <algorithm>

CCustomizeCommands CCustomizeCommands::Collect(const CFrameWnd* pFrame)
{
    CCustomizeCommands result;
    std::vector<UINT> all;
    for (const CMFCToolBar* pBar : CMFCToolBar::GetAllToolbars()) {
        if (!pBar->GetSafeHwnd() || pBar->GetTopLevelFrame() != pFrame)
            continue;
        Category category{pBar->GetWindowText(), {}};
        for (const UINT nID : pBar->GetResourceButtons()) {
            if (nID == ID_SEPARATOR
                || std::find(category.commands.begin(), category.commands.end(), nID) != category.commands.end())
                continue;
            category.commands.push_back(nID);
            // emplace keeps an existing entry, so a command on two bars shows the image of the
            // first bar that has one.
            if (const QPixmap image = pBar->GetCommandImage(nID); !image.isNull())
                result.images.emplace(nID, image);
            if (std::find(all.begin(), all.end(), nID) == all.end())
                all.push_back(nID);
        }
        result.categories.push_back(std::move(category));
    }
    // All the commands, by name, as a user looks for one.
    std::stable_sort(all.begin(), all.end(), [](UINT a, UINT b) {
        return AfxLoadCommandName(a).localeAwareCompare(AfxLoadCommandName(b)) < 0;
    });
    result.categories.push_back({AfxLoadString(AFX_IDS_CUSTOMIZE_ALL_COMMANDS), std::move(all)});
    return result;
}
