// Writes the seeds of binary_readers_fuzzer from real data: every resource of compiled .res
// images and every binary workspace value of a store file the program saved, each into
// <folder>/<reader>/ behind the byte that picks its reader.
//
//     make_fuzz_seeds fuzz/corpus/binary_readers build/Tavelin.res build/platform/afx.res Tavelin.reg
#include "FuzzedReaders.h"

#include "RegistryFile.h"
#include "ResourceModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Goes by the value's name alone. A name outside the table gives nullopt, which the caller treats
// as a value to pass over, not as a failure.
std::optional<FuzzedReader> readerOfValue(const QString& name)
{
    static const std::map<QString, FuzzedReader> readers = {
        {u"Buttons"_s, FuzzedReader::ButtonRecords}, {u"OriginalItems"_s, FuzzedReader::CommandList},
        {u"CommandsWithoutImages"_s, FuzzedReader::CommandList},
        {u"CommandsUsage"_s, FuzzedReader::CommandValues}, {u"MenuUserImages"_s, FuzzedReader::CommandValues},
        {u"DockingPaneAndPaneDividers"_s, FuzzedReader::DockedBarRecords},
        {u"Accelerators"_s, FuzzedReader::AcceleratorRecords},
    };
    const auto found = readers.find(name);
    return found == readers.end() ? std::nullopt : std::optional(found->second);
}

// Creates the reader's folder before opening the file, and replaces an earlier seed of the same
// name. False means the folder or the file could not be made.
bool writeSeed(const QDir& corpus, FuzzedReader reader, const QString& name, const QByteArray& data)
{
    const QString folder = QString::fromLatin1(kFuzzedReaderNames[size_t(reader)]);
    QFile file(corpus.filePath(folder + u'/' + name));
    if (!corpus.mkpath(folder) || !file.open(QIODevice::WriteOnly))
        return false;
    // The fuzzer takes this byte modulo the number of names, so a MenuTemplate seed starts with 2
    // and comes back to reader 2. New enumerators belong at the end: one inserted earlier would
    // send the kept seeds to other readers.
    file.write(QByteArray(1, char(reader)) + data);
    return true;
}

// The ordinal check picks the alternative the variant holds; std::get throws for the other one.
QString nameText(const ResourceName& name)
{
    return name.isOrdinal() ? QString::number(std::get<quint16>(name.value)) : std::get<QString>(name.value);
}

// Writes the whole image as one seed, then one for each resource whose type has a reader. An image
// that does not parse fails before anything is written.
bool seedsOfImage(const QDir& corpus, const QString& module, const QByteArray& image)
{
    const auto parsed = CResourceModule::fromData(image);
    if (!parsed || !writeSeed(corpus, FuzzedReader::ResourceImage, module, image))
        return false;
    for (const LANGID lang : {LANGID_ZH_CN, LANGID_EN_US}) {
        for (const auto& [type, name] : parsed->resourcesIn(lang)) {
            const auto reader = type.isOrdinal() ? FuzzedReaderOfType(std::get<quint16>(type.value)) : std::nullopt;
            // The language keeps two versions of one resource apart: menu 128 in US English from
            // Tavelin.res becomes Tavelin-4-128-1033.
            const QString seed = module + u'-' + nameText(type) + u'-' + nameText(name) + u'-' + QString::number(lang);
            // Dereferenced unchecked, relying on the rule that a listed resource can be found,
            // which the fuzzer's readResourceImage enforces.
            if (reader && !writeSeed(corpus, *reader, seed, *parsed->find(type, name, lang)))
                return false;
        }
    }
    return true;
}

bool seedsOfStore(const QDir& corpus, const QByteArray& text)
{
    const auto hive = CRegistryFile::parse(text);
    if (!hive)
        return false;
    for (const auto& [key, values] : hive->keys()) {
        for (const auto& [name, value] : values) {
            const auto reader = readerOfValue(name);
            const auto data = value.toBinary();
            // Just the last part of the key is used: a value Buttons under A\B\Bar gives
            // Bar-Buttons.
            const QString seed = key.section(u'\\', -1) + u'-' + name;
            if (reader && data && !writeSeed(corpus, *reader, seed, *data))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: make_fuzz_seeds <folder> <file.res|file.reg>...\n", stderr);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        // An unreadable file goes on as empty data, leaving the verdict to the parser.
        const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Anything that does not end in exactly .reg, lower case, is taken as a resource image.
        const bool written = path.endsWith(u".reg"_s) ? seedsOfStore(corpus, data)
                                                      : seedsOfImage(corpus, QFileInfo(path).completeBaseName(), data);
        // Stops at the first input that fails; seeds already written stay in place.
        if (!written) {
            std::fprintf(stderr, "make_fuzz_seeds: no seeds from %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
