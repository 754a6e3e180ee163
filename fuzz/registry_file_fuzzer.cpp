// Feeds arbitrary bytes to the store-file reader: whatever a user's disk holds, reading it must
// end in a hive or a refusal, never a crash. What it reads must also survive a save: writing
// the hive and reading it back gives the same keys and values.
#include "RegistryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString strError;
    const auto hive = CRegistryFile::parse(bytes, &strError);
    if (!hive)
        return 0;
    const QByteArray saved = CRegistryFile::format(*hive);
    const auto reread = CRegistryFile::parse(saved);
    if (!reread || reread->keys() != hive->keys() || CRegistryFile::format(*reread) != saved)
        std::abort();
    return 0;
}
