#include "WorkspaceRecord.h"

#include <QtEndian>

namespace {
constexpr qsizetype kAcceleratorRecordSize = 6;
} // namespace

CWorkspaceRecordWriter::CWorkspaceRecordWriter()
{
    const quint16 version = qToLittleEndian<quint16>(kWorkspaceRecordVersion);
    m_data.append(reinterpret_cast<const char*>(&version), sizeof version);
}

void CWorkspaceRecordWriter::dword(DWORD value)
{
    const quint32 le = qToLittleEndian<quint32>(value);
    m_data.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void CWorkspaceRecordWriter::bytes(const QByteArray& data)
{
    count(data.size());
    m_data.append(data);
}

CWorkspaceRecordReader::CWorkspaceRecordReader(QByteArrayView data)
    : m_reader(data)
{
    if (m_reader.word() != kWorkspaceRecordVersion)
        m_reader.seek(-1);
}

qsizetype CWorkspaceRecordReader::count(qsizetype itemSize)
{
    const DWORD n = m_reader.dword();
    if (n > DWORD(m_reader.remaining() / itemSize)) {
        m_reader.seek(-1);
        return 0;
    }
    return qsizetype(n);
}

QByteArray CWorkspaceRecordReader::bytes()
{
    return m_reader.bytes(count(1)).toByteArray();
}

QByteArray WriteButtonRecords(const std::vector<CButtonRecord>& buttons)
{
    CWorkspaceRecordWriter record;
    record.count(qsizetype(buttons.size()));
    for (const CButtonRecord& button : buttons) {
        record.dword(button.nID);
        record.byte(button.flags);
    }
    return record.data();
}

std::optional<std::vector<CButtonRecord>> ReadButtonRecords(QByteArrayView data)
{
    CWorkspaceRecordReader record(data);
    std::vector<CButtonRecord> buttons(record.count(5));
    for (CButtonRecord& button : buttons) {
        button.nID = record.dword();
        button.flags = record.byte();
    }
    return record.complete() ? std::optional(std::move(buttons)) : std::nullopt;
}

QByteArray WriteCommandList(const std::vector<UINT>& commands)
{
    CWorkspaceRecordWriter record;
    record.count(qsizetype(commands.size()));
    for (const UINT nID : commands)
        record.dword(nID);
    return record.data();
}

std::optional<std::vector<UINT>> ReadCommandList(QByteArrayView data)
{
    CWorkspaceRecordReader record(data);
    std::vector<UINT> commands(record.count(4));
    for (UINT& nID : commands)
        nID = record.dword();
    return record.complete() ? std::optional(std::move(commands)) : std::nullopt;
}

QByteArray WriteCommandValues(const std::map<UINT, DWORD>& values)
{
    CWorkspaceRecordWriter record;
    record.count(qsizetype(values.size()));
    for (const auto& [nID, value] : values) {
        record.dword(nID);
        record.dword(value);
    }
    return record.data();
}

std::optional<std::map<UINT, DWORD>> ReadCommandValues(QByteArrayView data)
{
    CWorkspaceRecordReader record(data);
    std::map<UINT, DWORD> values;
    for (qsizetype n = record.count(8); n > 0; --n) {
        const UINT nID = record.dword();
        values[nID] = record.dword();
    }
    return record.complete() ? std::optional(std::move(values)) : std::nullopt;
}

QByteArray WriteAcceleratorRecords(const std::vector<ACCEL>& table)
{
    QByteArray data;
    for (const ACCEL& accel : table) {
        char entry[kAcceleratorRecordSize] = {char(accel.fVirt & ~ACCEL_LAST), 0};
        qToLittleEndian<quint16>(accel.key, entry + 2);
        qToLittleEndian<quint16>(accel.cmd, entry + 4);
        data.append(entry, kAcceleratorRecordSize);
    }
    return data;
}

std::optional<std::vector<ACCEL>> ReadAcceleratorRecords(QByteArrayView data)
{
    if (data.size() % kAcceleratorRecordSize != 0)
        return std::nullopt;
    CLittleEndianReader reader(data);
    std::vector<ACCEL> table;
    while (!reader.atEnd()) {
        const BYTE flags = reader.byte();
        reader.skip(1);
        const WORD key = reader.word();
        table.push_back({flags, key, reader.word()});
    }
    return table;
}
