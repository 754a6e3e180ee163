/*
 * Serves resources out of resource images held in memory. fromData walks an image once and indexes
 * its entries; find picks one by type, name and language and returns its bytes. AfxFindResource
 * asks the modules in order, so an earlier one overrides a later one. The module chain is a single
 * static object, loaded at the first lookup and kept until AfxSetResourceModules replaces it.
 */
#include "ResourceModule.h"

#include "LittleEndianReader.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// DataSize, HeaderSize, type 0xFFFF 0, name 0xFFFF 0, then the fixed fields, all zero:
// the empty entry that opens every 32-bit image.
constexpr qsizetype kMarkerSize = 32;

ResourceName readName(CLittleEndianReader& reader)
{
    // An ordinal is 0xFFFF and the number; a string is zero-terminated UTF-16.
    if (reader.word() == 0xFFFF)
        return ResourceName(reader.word());
    // That word belongs to the string, so go back over it.
    reader.seek(reader.position() - 2);
    return ResourceName(reader.utf16z());
}

bool isMarker(const QByteArray& image)
{
    static const QByteArray marker = [] {
        QByteArray m(kMarkerSize, '\0');
        // The header size is little-endian and fits its lowest byte, so the other three stay zero.
        m[4] = char(kMarkerSize);
        m[8] = m[9] = m[12] = m[13] = '\xFF';
        return m;
    }();
    return image.startsWith(marker);
}

// Empty paths stand for the embedded modules. While modules is nullopt nothing has been loaded
// yet; an empty vector means that loading found nothing usable.
struct ModuleChain {
    QStringList paths;
    std::optional<std::vector<CResourceModule>> modules;
};

ModuleChain& moduleChain()
{
    // Built on first call, so it is ready even for a lookup made during static initialization.
    static ModuleChain chain;
    return chain;
}

QStringList embeddedModulePaths()
{
    const QString dir = u":/modules"_s;
    const QString framework = u"afx.res"_s;
    QStringList paths;
    for (const QString& name : QDir(dir).entryList({u"*.res"_s}, QDir::Files, QDir::Name)) {
        if (name != framework)
            paths.append(dir + u'/' + name);
    }
    // The framework's module goes last, so the others, sorted by name, can override its resources.
    if (QFile::exists(dir + u'/' + framework))
        paths.append(dir + u'/' + framework);
    return paths;
}

const std::vector<CResourceModule>& loadedModules()
{
    ModuleChain& chain = moduleChain();
    if (!chain.modules) {
        // Set before loading, so a module that fails is reported once and not tried again at each
        // lookup.
        chain.modules.emplace();
        const QStringList paths = chain.paths.isEmpty() ? embeddedModulePaths() : chain.paths;
        for (const QString& path : paths) {
            QFile file(path);
            std::optional<CResourceModule> module;
            if (file.open(QIODevice::ReadOnly))
                module = CResourceModule::fromData(file.readAll());
            if (module)
                chain.modules->push_back(std::move(*module));
            else
                qWarning("Resource module %s is missing or not a resource image", qPrintable(path));
        }
    }
    return *chain.modules;
}

} // namespace

std::optional<CResourceModule> CResourceModule::fromData(const QByteArray& image)
{
    if (!isMarker(image))
        return std::nullopt;
    CResourceModule module;
    // Entries hold offsets into this image, so it has to stay with them.
    module.m_image = image;
    CLittleEndianReader reader(image);
    reader.seek(kMarkerSize);
    while (reader.ok() && !reader.atEnd()) {
        const qsizetype start = reader.position();
        const DWORD dataSize = reader.dword();
        const DWORD headerSize = reader.dword();
        ResourceName type = readName(reader);
        ResourceName name = readName(reader);
        // Names vary in length, so padding may precede the fixed fields.
        reader.align(4);
        reader.skip(6); // DataVersion, MemoryFlags
        const LANGID lang = reader.word();
        reader.skip(8); // Version, Characteristics
        // Data begins where the stored header size says. An entry at 32 with a 32-byte header and
        // 5 bytes of data has them at 64 to 68, and the next entry starts at 72.
        const qsizetype dataStart = start + qsizetype(headerSize);
        const qsizetype dataEnd = dataStart + qsizetype(dataSize);
        // A header size smaller than the fields just read is refused, which also guarantees that
        // every pass moves forward.
        if (!reader.ok() || reader.position() > dataStart || dataEnd > image.size())
            return std::nullopt;
        module.m_entries.push_back({std::move(type), std::move(name), lang, dataStart, dataSize});
        // The last entry's padding may be left off.
        reader.seek(std::min((dataEnd + 3) / 4 * 4, image.size()));
    }
    if (!reader.ok())
        return std::nullopt;
    return module;
}

std::optional<QByteArray> CResourceModule::find(const ResourceName& type, const ResourceName& name,
                                                std::optional<LANGID> lang) const
{
    // A given language must match exactly. Without one, LANGID_ZH_CN wins wherever it stands, and
    // failing that the first entry of the type and name.
    const Entry* found = nullptr;
    for (const Entry& entry : m_entries) {
        if (!(entry.type == type && entry.name == name))
            continue;
        if (entry.lang == lang.value_or(LANGID_ZH_CN)) {
            found = &entry;
            break;
        }
        if (!lang && !found)
            found = &entry;
    }
    if (!found)
        return std::nullopt;
    // The result is an array of its own and outlasts a change of modules.
    return m_image.mid(found->offset, found->size);
}

std::vector<std::pair<ResourceName, ResourceName>> CResourceModule::resourcesIn(LANGID lang) const
{
    std::vector<std::pair<ResourceName, ResourceName>> found;
    for (const Entry& entry : m_entries) {
        if (entry.lang == lang)
            found.emplace_back(entry.type, entry.name);
    }
    return found;
}

std::optional<QByteArray> AfxFindResource(const ResourceName& type, const ResourceName& name)
{
    for (const CResourceModule& module : loadedModules()) {
        if (auto data = module.find(type, name))
            return data;
    }
    return std::nullopt;
}

void AfxSetResourceModules(const QStringList& paths)
{
    // Also discards the loaded modules, so the next lookup loads from the new paths; an empty list
    // brings back the embedded ones.
    moduleChain() = {paths, std::nullopt};
}
