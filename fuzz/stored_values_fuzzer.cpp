// Feeds arbitrary store files to every declared value's reader: whatever a value holds, under
// whatever key, its declaration reads a value it allows, or its default, and a record that reads
// writes back to bytes that read the same.
#include "RegistryFile.h"
#include "StoredValues.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto hive = CRegistryFile::parse(bytes);
    if (!hive)
        return 0;
    for (const auto& [key, values] : hive->keys()) {
        for (const Stored::Declared& declared : Stored::All()) {
            // A listed value is tried as its first entries.
            for (int n = -1; n <= 4; ++n) {
                if (!declared.readsValid(hive->value(key, declared.place->nameOf(n))))
                    std::abort();
            }
        }
    }
    return 0;
}
