/*
 * Converts between C++ values and a registry value's type number and raw little-endian bytes. The
 * from functions write the byte layout that the matching to functions expect. Those check the
 * type, and where the size is fixed the size too, before decoding, and give nullopt on a mismatch.
 */
#include "RegistryValue.h"

#include <QtEndian>

CRegistryValue CRegistryValue::fromDword(DWORD dwValue)
{
    QByteArray bytes(sizeof(DWORD), Qt::Uninitialized);
    qToLittleEndian(dwValue, bytes.data());
    return {REG_DWORD, bytes};
}

CRegistryValue CRegistryValue::fromString(const QString& strValue)
{
    // UTF-16 little-endian with its terminating zero, as the registry stores REG_SZ.
    QByteArray bytes((strValue.size() + 1) * 2, '\0');
    // Only the characters are copied, so the last two zero bytes of the buffer stay as the
    // terminator: "ab" gives 61 00 62 00 00 00.
    qToLittleEndian<quint16>(strValue.utf16(), strValue.size(), bytes.data());
    return {REG_SZ, bytes};
}

CRegistryValue CRegistryValue::fromBinary(const QByteArray& data)
{
    return {REG_BINARY, data};
}

namespace {
constexpr qsizetype kRectSize = 4 * sizeof(qint32);
} // namespace

CRegistryValue CRegistryValue::fromRect(const QRect& rect)
{
    QByteArray bytes(kRectSize, Qt::Uninitialized);
    // QRect::right() is left + width - 1, so the exclusive sides are summed here: a 30 by 40
    // rectangle at (10, 20) is stored as 10, 20, 40, 60.
    const qint32 sides[] = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(sides[i], bytes.data() + i * sizeof(qint32));
    return fromBinary(bytes);
}

std::optional<DWORD> CRegistryValue::toDword() const
{
    if (dwType != REG_DWORD || data.size() != sizeof(DWORD))
        return std::nullopt;
    return qFromLittleEndian<DWORD>(data.constData());
}

std::optional<QString> CRegistryValue::toString() const
{
    if (dwType != REG_SZ)
        return std::nullopt;
    // Up to its first zero, or to its last whole character.
    qsizetype length = 0;
    // Both bytes of a character must be present: 5 bytes without a zero give 2 characters, and
    // empty data gives an empty string, not nullopt.
    while (length * 2 + 1 < data.size() && qFromLittleEndian<quint16>(data.constData() + length * 2) != 0)
        ++length;
    QString str(length, Qt::Uninitialized);
    qFromLittleEndian<quint16>(data.constData(), length, str.data());
    return str;
}

std::optional<QByteArray> CRegistryValue::toBinary() const
{
    if (dwType != REG_BINARY)
        return std::nullopt;
    return data;
}

std::optional<QRect> CRegistryValue::toRect() const
{
    if (dwType != REG_BINARY || data.size() != kRectSize)
        return std::nullopt;
    const auto side = [this](int i) { return qint64(qFromLittleEndian<qint32>(data.constData() + i * sizeof(qint32))); };
    // A hand-edited file may hold sides whose distance no int can carry.
    const qint64 width = side(2) - side(0), height = side(3) - side(1);
    // The 64-bit differences keep sides of -2147483648 and 2147483647 from overflowing; their
    // width, 4294967295, does not survive the cast and is refused.
    if (width != int(width) || height != int(height))
        return std::nullopt;
    return QRect(int(side(0)), int(side(1)), int(width), int(height));
}
