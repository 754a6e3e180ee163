/*
 * Rebuilds a .res image entry by entry into a new array and leaves the one passed in as it was.
 * Both public overloads end in edited(), because numbers and strings travel in the same variant.
 * It steps from header to header, copies the entries that do not match, and rewrites or drops
 * those that do.
 */
#include "ResourceImageEdit.h"
#include <QString>
#include <QtEndian>
#include <variant>

namespace ResourceImageEdit {

namespace {

quint32 dword(const QByteArray& image, qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); }
quint16 word(const QByteArray& image, qsizetype at) { return qFromLittleEndian<quint16>(image.constData() + at); }

// One name field of the header (an ordinal: 0xFFFF, number; or zero-terminated UTF-16), read
// at `at`, which moves past it.
std::variant<quint16, QString> nameAt(const QByteArray& image, qsizetype& at)
{
    // With the marker at offset 8 the number lies at 10: the offset moves to 12 first, and the
    // read goes back by 2.
    if (word(image, at) == 0xFFFF) {
        at += 4;
        return word(image, at - 2);
    }
    QString text;
    for (; at + 2 <= image.size() && word(image, at) != 0; at += 2)
        text += QChar(word(image, at));
    // Steps over the terminator, so that the next field starts right behind it.
    at += 2;
    return text;
}

bool same(const std::variant<quint16, QString>& a, const std::variant<quint16, QString>& b)
{
    // The resource compiler upper-cases string names.
    if (a.index() != b.index())
        return false;
    if (a.index() == 0)
        return std::get<0>(a) == std::get<0>(b);
    return std::get<1>(a).compare(std::get<1>(b), Qt::CaseInsensitive) == 0;
}

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
constexpr qsizetype aligned(qsizetype size) { return (size + 3) & ~qsizetype(3); }

QByteArray edited(const QByteArray& image, const std::variant<quint16, QString>& type,
                  const std::variant<quint16, QString>& name, const std::optional<QByteArray>& data)
{
    QByteArray result;
    for (qsizetype at = 0; at + 8 <= image.size();) {
        const quint32 dataSize = dword(image, at);
        const quint32 headerSize = dword(image, at + 4);
        // The stored data size leaves out the padding: a 32-byte header with 5 bytes of data puts
        // the next entry 40 bytes on.
        const qsizetype next = at + headerSize + aligned(dataSize);
        // Such an entry ends the walk, and nothing from there on reaches the result. The check
        // also keeps the walk moving forward, since a header size of 0 with no data would leave it
        // in place.
        if (headerSize < 16 || next > image.size())
            break;
        qsizetype field = at + 8;
        const auto entryType = nameAt(image, field);
        const auto entryName = nameAt(image, field);
        // Each matching entry is edited, not just the first. Without data neither branch runs,
        // which is how an entry is left out.
        if (!same(entryType, type) || !same(entryName, name)) {
            result += image.mid(at, next - at);
        } else if (data) {
            QByteArray header = image.mid(at, headerSize);
            // Only the size field changes; type and name stay, so the header keeps its length. The
            // size written is the unpadded one.
            qToLittleEndian<quint32>(quint32(data->size()), header.data());
            result += header + *data + QByteArray(aligned(data->size()) - data->size(), '\0');
        }
        at = next;
    }
    return result;
}

} // namespace

QByteArray withResource(const QByteArray& image, quint16 type, quint16 name, const std::optional<QByteArray>& data)
{
    return edited(image, type, name, data);
}

QByteArray withResource(const QByteArray& image, const QString& type, const QString& name,
                        const std::optional<QByteArray>& data)
{
    return edited(image, type, name, data);
}

} // namespace ResourceImageEdit
