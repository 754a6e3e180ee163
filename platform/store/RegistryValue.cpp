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
    QByteArray bytes;
    bytes.reserve((strValue.size() + 1) * 2);
    for (const QChar ch : strValue) {
        bytes.append(char(ch.unicode() & 0xff));
        bytes.append(char(ch.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return {REG_SZ, bytes};
}

CRegistryValue CRegistryValue::fromBinary(const QByteArray& data)
{
    return {REG_BINARY, data};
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
    QString str;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t ch = qFromLittleEndian<quint16>(data.constData() + i);
        if (ch == 0)
            break;
        str.append(QChar(ch));
    }
    return str;
}

std::optional<QByteArray> CRegistryValue::toBinary() const
{
    if (dwType != REG_BINARY)
        return std::nullopt;
    return data;
}
