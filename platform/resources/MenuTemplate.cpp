#include "MenuTemplate.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

namespace {

// Reads one level, up to and including its item flagged MF_END; depth counts this level.
bool readLevel(CLittleEndianReader& reader, std::vector<CMenuTemplateItem>& items, int depth)
{
    if (depth > kMenuTemplateMaxDepth)
        return false;
    for (;;) {
        CMenuTemplateItem item;
        item.nFlags = reader.word();
        if (!item.isPopup())
            item.nID = reader.word();
        item.strText = reader.utf16z();
        if (!reader.ok() || (item.isPopup() && !readLevel(reader, item.subItems, depth + 1)))
            return false;
        const bool last = item.nFlags & MF_END;
        items.push_back(std::move(item));
        if (last)
            return true;
    }
}

} // namespace

std::optional<std::vector<CMenuTemplateItem>> AfxParseMenuTemplate(QByteArrayView data)
{
    CLittleEndianReader reader(data);
    const WORD version = reader.word();
    const WORD itemsOffset = reader.word();
    reader.skip(itemsOffset);
    // Version 1 is the extended layout, which no resource of ours uses.
    std::vector<CMenuTemplateItem> items;
    if (version != 0 || !readLevel(reader, items, 1))
        return std::nullopt;
    return items;
}

std::optional<std::vector<CMenuTemplateItem>> AfxLoadMenu(UINT nID)
{
    const auto data = AfxFindResource(RT_MENU, int(nID));
    return data ? AfxParseMenuTemplate(*data) : std::nullopt;
}
