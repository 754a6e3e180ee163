/*
 * Turns a style description in XML into a StyleColours record. Load fetches the bytes from the
 * resource modules or from a resource image file and hands them to Parse, which fills the record
 * through tables that map names to fields. A failure at either stage gives nullopt, so callers
 * never receive a half-filled scheme.
 */
#include "StyleDescriptionReader.h"
#include "ResourceModule.h"
#include <QFile>
#include <QXmlStreamReader>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Turns text that QColor cannot read, including a missing attribute's empty value, into nullopt.
std::optional<QColor> colourOf(QStringView value)
{
    const QColor colour = QColor::fromString(value);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

} // namespace

std::optional<StyleColours> CStyleDescriptionReader::Parse(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"style"_s)
        return std::nullopt;

    StyleColours style;
    style.name = reader.attributes().value(u"name"_s).toString();
    // These tables serve twice: they route each named value to its field, and the checks after the
    // loop walk them for gaps. A colour added here therefore becomes mandatory in every
    // description.
    const std::map<QStringView, QColor*> colours{{u"face", &style.face},
                                                 {u"text", &style.text},
                                                 {u"border", &style.border},
                                                 {u"highlight", &style.highlight},
                                                 {u"highlightText", &style.highlightText}};
    const std::map<QStringView, StyleColours::Gradient*> gradients{{u"caption", &style.caption}, {u"bar", &style.bar}};
    const std::map<QStringView, int*> metrics{{u"borderWidth", &style.borderWidth}, {u"cornerRadius", &style.cornerRadius}};

    // Visits the direct children of the root; skipCurrentElement consumes each one whole, nested
    // elements included. If a name is repeated, the last value wins.
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView element = reader.name();
        const QStringView name = attributes.value(u"name"_s);
        if (element == u"color"_s) {
            const auto slot = colours.find(name);
            const auto value = colourOf(attributes.value(u"value"_s));
            // One unknown name or unreadable colour rejects the whole description.
            if (slot == colours.end() || !value)
                return std::nullopt;
            *slot->second = *value;
        } else if (element == u"gradient"_s) {
            const auto slot = gradients.find(name);
            const auto from = colourOf(attributes.value(u"from"_s));
            const auto to = colourOf(attributes.value(u"to"_s));
            if (slot == gradients.end() || !from || !to)
                return std::nullopt;
            *slot->second = {*from, *to};
        } else if (element == u"metric"_s) {
            const auto slot = metrics.find(name);
            bool ok = false;
            const int value = attributes.value(u"value"_s).toInt(&ok);
            // Text such as "2px" fails toInt and "-1" fails the range test; 0 is accepted.
            if (slot == metrics.end() || !ok || value < 0)
                return std::nullopt;
            *slot->second = value;
        }
        // Unknown elements are left for later descriptions to add.
        reader.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so only this test tells an error from the closing tag.
    if (reader.hasError())
        return std::nullopt;
    // A default QColor is invalid, which exposes a colour that was never given. Metrics need no
    // such check because they start from defaults.
    for (const auto& [name, colour] : colours) {
        if (!colour->isValid())
            return std::nullopt;
    }
    for (const auto& [name, gradient] : gradients) {
        if (!gradient->from.isValid() || !gradient->to.isValid())
            return std::nullopt;
    }
    return style;
}

std::optional<StyleColours> CStyleDescriptionReader::Load(const QString& name, const QString& path)
{
    const ResourceName type(u"STYLE_XML"_s);
    std::optional<QByteArray> data;
    if (path.isEmpty()) {
        data = AfxFindResource(type, ResourceName(name));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // An image that cannot be parsed leaves data empty, with the same result as a missing
        // entry.
        if (const auto module = CResourceModule::fromData(file.readAll()))
            data = module->find(type, ResourceName(name));
    }
    return data ? Parse(*data) : std::nullopt;
}
