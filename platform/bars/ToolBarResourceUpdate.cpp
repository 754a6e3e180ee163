#include "ToolBarResourceUpdate.h"
#include "CommandIds.h"
#include <algorithm>

namespace {
bool holds(const std::vector<UINT>& commands, UINT nID) { return std::ranges::find(commands, nID) != commands.end(); }

auto buttonOf(std::vector<CButtonRecord>& buttons, UINT nID)
{
    return std::ranges::find(buttons, nID, &CButtonRecord::nID);
}

// Where the command at index of the resource goes among the buttons.
std::vector<CButtonRecord>::iterator placeFor(std::vector<CButtonRecord>& buttons, const std::vector<UINT>& resource,
                                              size_t index)
{
    // The button of the resource's command at i, if the bar holds it.
    const auto held = [&](size_t i) { return resource[i] == ID_SEPARATOR ? buttons.end() : buttonOf(buttons, resource[i]); };
    for (size_t before = index; before-- > 0;) {
        if (const auto it = held(before); it != buttons.end())
            return it + 1;
    }
    for (size_t after = index + 1; after < resource.size(); ++after) {
        if (const auto it = held(after); it != buttons.end())
            return it;
    }
    return buttons.end();
}
} // namespace

std::vector<CButtonRecord> CarryOverButtons(std::vector<CButtonRecord> buttons, const std::vector<UINT>& earlierResource,
                                            const std::vector<UINT>& resource)
{
    std::erase_if(buttons, [&](const CButtonRecord& button) {
        return button.nID != ID_SEPARATOR && holds(earlierResource, button.nID) && !holds(resource, button.nID);
    });
    // In the resource's order, so that commands added side by side keep their order.
    for (size_t i = 0; i < resource.size(); ++i) {
        const UINT nID = resource[i];
        if (nID != ID_SEPARATOR && !holds(earlierResource, nID) && buttonOf(buttons, nID) == buttons.end())
            buttons.insert(placeFor(buttons, resource, i), CButtonRecord{nID});
    }
    return buttons;
}
