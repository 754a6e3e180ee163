#include "ResourceImageEdit.h"
#include <QtEndian>

namespace ResourceImageEdit {

namespace {

quint32 dword(const QByteArray& image, qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); }
quint16 word(const QByteArray& image, qsizetype at) { return qFromLittleEndian<quint16>(image.constData() + at); }

// Whether the header at `at` names this numeric type and name (both are ordinals: 0xFFFF, number).
bool names(const QByteArray& image, qsizetype at, quint16 type, quint16 name)
{
    return word(image, at + 8) == 0xFFFF && word(image, at + 10) == type && word(image, at + 12) == 0xFFFF
           && word(image, at + 14) == name;
}

constexpr qsizetype aligned(qsizetype size) { return (size + 3) & ~qsizetype(3); }

} // namespace

QByteArray withResource(const QByteArray& image, quint16 type, quint16 name, const std::optional<QByteArray>& data)
{
    QByteArray result;
    for (qsizetype at = 0; at + 8 <= image.size();) {
        const quint32 dataSize = dword(image, at);
        const quint32 headerSize = dword(image, at + 4);
        const qsizetype next = at + headerSize + aligned(dataSize);
        if (headerSize < 16 || next > image.size())
            break;
        if (!names(image, at, type, name)) {
            result += image.mid(at, next - at);
        } else if (data) {
            QByteArray header = image.mid(at, headerSize);
            qToLittleEndian<quint32>(quint32(data->size()), header.data());
            result += header + *data + QByteArray(aligned(data->size()) - data->size(), '\0');
        }
        at = next;
    }
    return result;
}

} // namespace ResourceImageEdit
