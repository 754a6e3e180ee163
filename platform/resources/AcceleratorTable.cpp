#include "AcceleratorTable.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

std::optional<std::vector<ACCEL>> AfxLoadAccelerators(UINT nID)
{
    const auto data = AfxFindResource(RT_ACCELERATOR, int(nID));
    if (!data)
        return std::nullopt;
    CLittleEndianReader reader(*data);
    std::vector<ACCEL> table;
    for (;;) {
        // Each entry is four words: flags (low byte used), key, command, padding.
        const WORD flags = reader.word();
        const WORD key = reader.word();
        const WORD cmd = reader.word();
        reader.skip(2);
        if (!reader.ok())
            return std::nullopt;
        table.push_back({static_cast<BYTE>(flags), key, cmd});
        if (flags & ACCEL_LAST)
            return table;
    }
}
