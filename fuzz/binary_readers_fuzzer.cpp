// Feeds arbitrary bytes to the readers of the program's binary data: compiled resource images
// and each kind of resource in them, and the binary values the workspace keeps in the store.
// Whatever an image or a store file holds, a reader must end in a value or a refusal, never a
// crash, a hang or a read outside its data. The workspace values that are written exactly as
// they are read must also survive a save.
#include "FuzzedReaders.h"

#include "AcceleratorTable.h"
#include "DeviceIndependentBitmap.h"
#include "DialogLayoutResource.h"
#include "DialogTemplate.h"
#include "Icon.h"
#include "MenuTemplate.h"
#include "ResourceModule.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include "VersionInfo.h"
#include "WorkspaceRecord.h"

#include <cstddef>
#include <cstdlib>

namespace {

void read(FuzzedReader reader, QByteArrayView data);

// Every resource the image lists must be found, and is then read by its type's reader.
void readResourceImage(QByteArrayView data)
{
    const auto module = CResourceModule::fromData(data.toByteArray());
    if (!module)
        return;
    for (const LANGID lang : {LANGID_ZH_CN, LANGID_EN_US}) {
        for (const auto& [type, name] : module->resourcesIn(lang)) {
            const auto resource = module->find(type, name, lang);
            if (!resource || !module->find(type, name))
                std::abort();
            if (const auto reader = type.isOrdinal() ? FuzzedReaderOfType(std::get<quint16>(type.value)) : std::nullopt)
                read(*reader, *resource);
        }
    }
}

template<typename Read, typename Write>
void readRecord(QByteArrayView data, Read read, Write write)
{
    if (const auto value = read(data); value && write(*value) != data)
        std::abort();
}

void read(FuzzedReader reader, QByteArrayView data)
{
    switch (reader) {
    case FuzzedReader::ResourceImage:
        readResourceImage(data);
        break;
    case FuzzedReader::StringBlock:
        for (UINT i = 0; i < kStringBlockSize; ++i) {
            QString text;
            AfxReadStringBlock(data, i, text);
        }
        break;
    case FuzzedReader::MenuTemplate:
        AfxParseMenuTemplate(data);
        break;
    case FuzzedReader::AcceleratorTable:
        AfxParseAccelerators(data);
        break;
    case FuzzedReader::ToolBarLayout:
        AfxParseToolBarData(data);
        break;
    case FuzzedReader::Bitmap:
        AfxDecodeDib(data, DibKind::Bitmap);
        break;
    case FuzzedReader::IconGroup:
        AfxParseIconGroup(data);
        break;
    case FuzzedReader::IconImage:
        AfxDecodeIconImage(data);
        break;
    case FuzzedReader::VersionBlock:
        AfxParseVersionInfo(data);
        break;
    case FuzzedReader::DialogTemplate:
        CDialogTemplate::fromData(data.toByteArray());
        break;
    case FuzzedReader::DialogLayout:
        AfxParseDialogLayout(data.toByteArray());
        break;
    case FuzzedReader::ButtonRecords:
        readRecord(data, ReadButtonRecords, WriteButtonRecords);
        break;
    case FuzzedReader::CommandList:
        readRecord(data, ReadCommandList, WriteCommandList);
        break;
    case FuzzedReader::CommandValues:
        ReadCommandValues(data);
        break;
    case FuzzedReader::DockedBarRecords:
        readRecord(data, ReadDockedBarRecords, WriteDockedBarRecords);
        break;
    case FuzzedReader::AcceleratorRecords:
        ReadAcceleratorRecords(data);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto reader = FuzzedReader(data[0] % kFuzzedReaderNames.size());
    read(reader, QByteArrayView(data + 1, qsizetype(size - 1)));
    return 0;
}
