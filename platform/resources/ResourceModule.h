// A compiled resource image (.res) and the chain of them in which resources are looked up.
#pragma once

#include "ResourceTypes.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// One parsed .res image: its resources by type, name and language.
class CResourceModule {
public:
    // nullopt for data that is not a complete 32-bit resource image
    static std::optional<CResourceModule> fromData(const QByteArray& image);

    // The data of a resource; without a language, the program's language is preferred,
    // then any language, in the image's order.
    std::optional<QByteArray> find(const ResourceName& type, const ResourceName& name,
                                   std::optional<LANGID> lang = {}) const;
    // Type and name of every resource in language lang, in the image's order.
    std::vector<std::pair<ResourceName, ResourceName>> resourcesIn(LANGID lang) const;

private:
    struct Entry {
        ResourceName type;
        ResourceName name;
        LANGID lang;
        qsizetype offset;
        qsizetype size;
    };

    CResourceModule() = default;

    QByteArray m_image;
    std::vector<Entry> m_entries;
};

// Looks a resource up in the program's modules, then in the framework's: by default every
// embedded :/modules/*.res but afx.res, by name, then :/modules/afx.res.
std::optional<QByteArray> AfxFindResource(const ResourceName& type, const ResourceName& name);

// Replaces the module chain by the image files at paths, in search order; an empty list
// restores the embedded modules.
void AfxSetResourceModules(const QStringList& paths);
