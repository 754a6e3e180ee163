/*
 * Numbers, texts and skips all draw on bytes(), which checks bounds and moves the position. A
 * failed read gives zero, which only ok() tells from a stored zero.
 */
#include "LittleEndianReader.h"

#include <QtEndian>

BYTE CLittleEndianReader::byte()
{
    const QByteArrayView b = bytes(1);
    return b.isEmpty() ? 0 : static_cast<BYTE>(b[0]);
}

WORD CLittleEndianReader::word()
{
    const QByteArrayView b = bytes(2);
    return b.isEmpty() ? 0 : qFromLittleEndian<quint16>(b.data());
}

DWORD CLittleEndianReader::dword()
{
    const QByteArrayView b = bytes(4);
    return b.isEmpty() ? 0 : qFromLittleEndian<quint32>(b.data());
}

QByteArrayView CLittleEndianReader::bytes(qsizetype count)
{
    // A refused read leaves the position alone, and later reads fail even if they would fit.
    if (!m_ok || count < 0 || count > remaining()) {
        m_ok = false;
        return {};
    }
    const QByteArrayView result = m_data.sliced(m_pos, count);
    m_pos += count;
    return result;
}

QString CLittleEndianReader::utf16(qsizetype count)
{
    // Halving the rest avoids doubling count, which could overflow.
    if (count > remaining() / 2) {
        m_ok = false;
        return {};
    }
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(word());
    return text;
}

QString CLittleEndianReader::utf16z()
{
    QString text;
    for (WORD unit = word(); m_ok && unit != 0; unit = word())
        text.append(QChar(unit));
    // A failed word() is zero too, so m_ok tells a missing terminator from a real one.
    return m_ok ? text : QString();
}

void CLittleEndianReader::seek(qsizetype position)
{
    if (!m_ok || position < 0 || position > m_data.size())
        m_ok = false;
    else
        m_pos = position;
}

void CLittleEndianReader::align(qsizetype alignment)
{
    // Rounds up: for alignment 4, 30 becomes 32 and 32 stays.
    seek((m_pos + alignment - 1) / alignment * alignment);
}
