#include "StringTable.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

using namespace Qt::StringLiterals;

namespace {
// Command strings are read into a buffer of this many units, the last one the terminator.
constexpr qsizetype kCommandStringBuffer = 256;

QString loadCommandString(UINT nID) { return AfxLoadString(nID).left(kCommandStringBuffer - 1); }
} // namespace

bool AfxReadStringBlock(QByteArrayView block, UINT nIndex, QString& rString)
{
    rString.clear();
    CLittleEndianReader reader(block);
    for (UINT i = 0; i < nIndex; ++i)
        reader.skip(2 * qsizetype(reader.word()));
    // An empty entry is how a block says "no string with this number".
    const QString text = reader.utf16(reader.word());
    if (!reader.ok() || text.isEmpty())
        return false;
    rString = text;
    return true;
}

bool AfxLoadString(UINT nID, QString& rString)
{
    rString.clear();
    if (nID > 0xFFFF)
        return false;
    const auto block = AfxFindResource(RT_STRING, int(nID / kStringBlockSize + 1));
    return block && AfxReadStringBlock(*block, nID % kStringBlockSize, rString);
}

QString AfxLoadString(UINT nID)
{
    QString text;
    AfxLoadString(nID, text);
    return text;
}

QString AfxLoadCommandPrompt(UINT nID) { return loadCommandString(nID).section(u'\n', 0, 0); }

QString AfxLoadCommandName(UINT nID) { return loadCommandString(nID).section(u'\n', 1); }

QString AfxFormatString1(UINT nID, const QString& arg)
{
    return AfxLoadString(nID).replace(u"%1"_s, arg);
}
