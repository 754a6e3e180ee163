/*
 * Reads a toolbar layout of four little-endian words (version, width, height, item count) and one
 * word per item; the loader finds the resource by number and passes its bytes on.
 */
#include "ToolBarResource.h"
#include "ResourceTypeAndLanguages.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

std::optional<CToolBarData> AfxParseToolBarData(QByteArrayView data)
{
    CLittleEndianReader reader(data);
    CToolBarData toolBar;
    toolBar.wVersion = reader.word();
    toolBar.wWidth = reader.word();
    toolBar.wHeight = reader.word();
    const WORD count = reader.word();
    // A count of 3 needs exactly 6 more bytes, neither fewer nor more.
    if (!reader.ok() || toolBar.wVersion != 1 || reader.remaining() != 2 * qsizetype(count))
        return std::nullopt;
    for (WORD i = 0; i < count; ++i)
        toolBar.items.push_back(reader.word());
    return toolBar;
}

std::optional<CToolBarData> AfxLoadToolBarData(UINT nID)
{
    const auto data = AfxFindResource(RT_TOOLBAR, int(nID));
    return data ? AfxParseToolBarData(*data) : std::nullopt;
}
