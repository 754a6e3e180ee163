#include "DialogTemplate.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

namespace {

constexpr WORD EXTENDED_SIGNATURE = 0xFFFF;

// A field that is absent (a zero unit), an ordinal (0xFFFF and the number) or a string.
std::optional<ResourceName> readSzOrOrd(CLittleEndianReader& reader)
{
    const qsizetype start = reader.position();
    const WORD first = reader.word();
    if (first == 0)
        return std::nullopt;
    if (first == 0xFFFF)
        return ResourceName(reader.word());
    reader.seek(start);
    return ResourceName(reader.utf16z());
}

CDialogItemTemplate readItem(CLittleEndianReader& reader, bool extended)
{
    reader.align(4);
    CDialogItemTemplate item;
    if (extended) {
        item.helpID = reader.dword();
        item.exStyle = reader.dword();
        item.style = reader.dword();
    } else {
        item.style = reader.dword();
        item.exStyle = reader.dword();
    }
    item.x = static_cast<short>(reader.word());
    item.y = static_cast<short>(reader.word());
    item.cx = static_cast<short>(reader.word());
    item.cy = static_cast<short>(reader.word());
    item.id = extended ? reader.dword() : reader.word();
    item.windowClass = readSzOrOrd(reader).value_or(ResourceName(QString()));
    item.title = readSzOrOrd(reader).value_or(ResourceName(QString()));
    const WORD extra = reader.word();
    item.creationData = reader.bytes(extra).toByteArray();
    return item;
}

} // namespace

std::optional<CDialogTemplate> CDialogTemplate::fromData(const QByteArray& data)
{
    CLittleEndianReader reader(data);
    CDialogTemplate dlg;
    // The extended layout starts with version 1 and the signature where the classic one has its style.
    const WORD first = reader.word();
    const WORD second = reader.word();
    dlg.extended = first == 1 && second == EXTENDED_SIGNATURE;
    if (dlg.extended) {
        dlg.helpID = reader.dword();
        dlg.exStyle = reader.dword();
        dlg.style = reader.dword();
    } else {
        dlg.style = first | DWORD(second) << 16;
        dlg.exStyle = reader.dword();
    }
    const WORD count = reader.word();
    dlg.x = static_cast<short>(reader.word());
    dlg.y = static_cast<short>(reader.word());
    dlg.cx = static_cast<short>(reader.word());
    dlg.cy = static_cast<short>(reader.word());
    dlg.menu = readSzOrOrd(reader);
    dlg.windowClass = readSzOrOrd(reader);
    dlg.caption = reader.utf16z();
    if (dlg.style & DS_SETFONT) {
        dlg.pointSize = reader.word();
        if (dlg.extended) {
            dlg.weight = reader.word();
            dlg.italic = reader.byte() != 0;
            dlg.charSet = reader.byte();
        }
        dlg.typeface = reader.utf16z();
    }
    for (WORD i = 0; i < count && reader.ok(); ++i)
        dlg.items.push_back(readItem(reader, dlg.extended));
    if (!reader.ok())
        return std::nullopt;
    return dlg;
}

std::optional<CDialogTemplate> AfxLoadDialogTemplate(UINT nID)
{
    const auto data = AfxFindResource(RT_DIALOG, int(nID));
    return data ? CDialogTemplate::fromData(*data) : std::nullopt;
}
