/*
 * Reads a template front to back: header, optional font, then the counted controls. The first two
 * words decide between the layouts, and that choice is handed down to each control. The helpers do
 * not report failure, since a failed reader just returns zeros; fromData checks ok() at the end
 * and drops a partial result.
 */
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
    // The word already read is the string's first character, so step back to include it.
    reader.seek(start);
    return ResourceName(reader.utf16z());
}

// The extended layout puts the help identifier first and the styles the other way round.
void readStyles(CLittleEndianReader& reader, bool extended, CDialogTemplateBox& box)
{
    if (extended) {
        box.helpID = reader.dword();
        box.exStyle = reader.dword();
        box.style = reader.dword();
    } else {
        box.style = reader.dword();
        box.exStyle = reader.dword();
    }
}

QRect readRect(CLittleEndianReader& reader)
{
    // Coordinates are signed: 0xFFFE means -2, not 65534.
    const short x = static_cast<short>(reader.word());
    const short y = static_cast<short>(reader.word());
    const short cx = static_cast<short>(reader.word());
    const short cy = static_cast<short>(reader.word());
    return QRect(x, y, cx, cy);
}

CDialogItemTemplate readItem(CLittleEndianReader& reader, bool extended)
{
    // Each control starts on a multiple of four from the start of the data: after one ending at
    // byte 30, the next begins at 32.
    reader.align(4);
    CDialogItemTemplate item;
    readStyles(reader, extended, item);
    item.rect = readRect(reader);
    // The identifier is twice as wide in the extended layout; the wrong width would misplace every
    // later field.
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
    // In a classic template these four bytes are the style, so they are read again.
    if (!dlg.extended)
        reader.seek(0);
    readStyles(reader, dlg.extended, dlg);
    const WORD count = reader.word();
    dlg.rect = readRect(reader);
    dlg.menu = readSzOrOrd(reader);
    dlg.windowClass = readSzOrOrd(reader);
    dlg.caption = reader.utf16z();
    // Without DS_SETFONT the font fields are not stored at all, and reading them would eat into
    // the first control.
    if (dlg.style & DS_SETFONT) {
        dlg.pointSize = reader.word();
        if (dlg.extended) {
            dlg.weight = reader.word();
            dlg.italic = reader.byte() != 0;
            dlg.charSet = reader.byte();
        }
        dlg.typeface = reader.utf16z();
    }
    // Testing ok() stops a large count from adding empty controls after the data has run out.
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
