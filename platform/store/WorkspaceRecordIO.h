// The writer and reader of the workspace's binary values, with their format version and bounds
// checks, for the code of the values' layouts (WorkspaceRecord.h).
#pragma once

#include "AfxTypes.h"
#include "LittleEndianReader.h"

#include <QByteArray>

constexpr WORD kWorkspaceRecordVersion = 1;

class CWorkspaceRecordWriter {
public:
    CWorkspaceRecordWriter();

    void byte(BYTE value) { m_data.append(char(value)); }
    void dword(DWORD value);
    // The count of a list whose items follow.
    void count(qsizetype n) { dword(DWORD(n)); }

    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

class CWorkspaceRecordReader {
public:
    // Fails at once for a value of another version.
    explicit CWorkspaceRecordReader(QByteArrayView data);

    BYTE byte() { return m_reader.byte(); }
    DWORD dword() { return m_reader.dword(); }
    // The count of a list whose items take at least itemSize bytes each; 0 and failed when the
    // bytes left cannot hold that many.
    qsizetype count(qsizetype itemSize);

    // Whether every read succeeded and the whole value was read.
    bool complete() const { return m_reader.ok() && m_reader.atEnd(); }

private:
    CLittleEndianReader m_reader;
};
