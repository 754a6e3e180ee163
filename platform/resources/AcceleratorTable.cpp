/*
 * Turns stored eight-byte accelerator entries into ACCEL records and words their keys through Qt.
 * The table carries no count, so parsing runs on until an entry has ACCEL_LAST.
 */
#include "AcceleratorTable.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"
#include "VirtualKeys.h"
#include <QKeySequence>

std::optional<std::vector<ACCEL>> AfxParseAccelerators(QByteArrayView data)
{
    CLittleEndianReader reader(data);
    std::vector<ACCEL> table;
    for (;;) {
        // Each entry is four words: flags (low byte used), key, command, padding.
        const WORD flags = reader.word();
        const WORD key = reader.word();
        const WORD cmd = reader.word();
        reader.skip(2);
        // This also ends the loop for empty data or a table without a flagged entry.
        if (!reader.ok())
            return std::nullopt;
        table.push_back({static_cast<BYTE>(flags), key, cmd});
        if (flags & ACCEL_LAST)
            return table;
    }
}

std::optional<std::vector<ACCEL>> AfxLoadAccelerators(UINT nID)
{
    const auto data = AfxFindResource(RT_ACCELERATOR, int(nID));
    return data ? AfxParseAccelerators(*data) : std::nullopt;
}

QString AfxAcceleratorText(const ACCEL& accel)
{
    // A character key is shown as it is, its modifier flags ignored.
    if (!(accel.fVirt & FVIRTKEY))
        return QString(QChar(accel.key));
    // Key code and modifier bits share one integer, the form QKeySequence takes.
    int combination = AfxQtKeyFromVirtualKey(accel.key);
    if (accel.fVirt & FCONTROL)
        combination |= Qt::CTRL;
    if (accel.fVirt & FSHIFT)
        combination |= Qt::SHIFT;
    if (accel.fVirt & FALT)
        combination |= Qt::ALT;
    return QKeySequence(combination).toString(QKeySequence::NativeText);
}
