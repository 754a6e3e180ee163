/*
 * Reads a dialog's layout as a version word and then eight-byte entries of four percentages. The
 * length is checked up front, so the loop meets only whole entries.
 */
#include "DialogLayoutResource.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype ENTRY_SIZE = 4 * 2;

// Signed before clamping: 0xFFFF is -1 and becomes 0, not 100.
int share(CLittleEndianReader& reader) { return std::clamp(int(static_cast<qint16>(reader.word())), 0, 100); }

} // namespace

std::optional<std::vector<CDialogLayoutEntry>> AfxParseDialogLayout(const QByteArray& data)
{
    CLittleEndianReader reader(data);
    // Empty data also reads as version 0, hence ok(); a version word alone gives an empty list.
    if (reader.word() != 0 || !reader.ok() || reader.remaining() % ENTRY_SIZE != 0)
        return std::nullopt;
    std::vector<CDialogLayoutEntry> entries;
    while (!reader.atEnd()) {
        CDialogLayoutEntry entry;
        entry.moveX = share(reader);
        entry.moveY = share(reader);
        entry.sizeX = share(reader);
        entry.sizeY = share(reader);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<std::vector<CDialogLayoutEntry>> AfxLoadDialogLayout(UINT nID)
{
    const auto data = AfxFindResource(u"AFX_DIALOG_LAYOUT"_s, int(nID));
    return data ? AfxParseDialogLayout(*data) : std::nullopt;
}
