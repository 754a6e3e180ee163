// Bounds-checked reading of the little-endian words and UTF-16 texts of resource data.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QString>

// A read past the end returns zero or an empty value and leaves the reader failed for
// good, so a parser reads a whole record and checks ok() once.
class CLittleEndianReader {
public:
    explicit CLittleEndianReader(QByteArrayView data) : m_data(data) {}

    bool ok() const { return m_ok; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

    BYTE byte();
    WORD word();
    DWORD dword();
    QByteArrayView bytes(qsizetype count);
    // count UTF-16 units
    QString utf16(qsizetype count);
    // UTF-16 units up to a zero unit, which is consumed
    QString utf16z();
    void skip(qsizetype count) { bytes(count); }
    void seek(qsizetype position);
    // to the next multiple of alignment from the start of the data
    void align(qsizetype alignment);

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};
