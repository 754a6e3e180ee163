/*
 * Turns the workspace's lists and tables into bytes and back. A versioned value passes through
 * CWorkspaceRecordWriter, which puts the version first, then the count and the items; its reader
 * takes the same fields in the same order. Single reads are not tested: a failure stays with the
 * reader, and complete() is asked once at the end, so a value is read whole or not at all.
 * Accelerators have neither version nor count and rely on their size instead.
 */
#include "WorkspaceRecord.h"
#include "AcceleratorTable.h"
#include "BarStyles.h"
#include "WorkspaceRecordIO.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr qsizetype kAcceleratorRecordSize = 6;

// Compares whole values instead of testing bits, so two edges together, or an edge with another
// flag, are refused.
bool IsOneEdge(DWORD dwAlignment)
{
    return dwAlignment == CBRS_ALIGN_TOP || dwAlignment == CBRS_ALIGN_BOTTOM || dwAlignment == CBRS_ALIGN_LEFT
           || dwAlignment == CBRS_ALIGN_RIGHT;
}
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

CWorkspaceRecordReader::CWorkspaceRecordReader(QByteArrayView data)
    : m_reader(data)
{
    // The seek to -1 serves to put the reader into its failed state, so that complete() is false
    // whatever is read afterwards.
    if (m_reader.word() != kWorkspaceRecordVersion)
        m_reader.seek(-1);
}

qsizetype CWorkspaceRecordReader::count(qsizetype itemSize)
{
    const DWORD n = m_reader.dword();
    // Dividing avoids the overflow that count times item size could bring. With 12 bytes left and
    // items of 5, at most 2 fit, so a count of 3 fails.
    if (n > DWORD(m_reader.remaining() / itemSize)) {
        m_reader.seek(-1);
        return 0;
    }
    return qsizetype(n);
}

namespace {

// A list value whose items are written and read one by one.
template <typename Item, typename WriteItem>
QByteArray WriteList(const std::vector<Item>& items, WriteItem writeItem)
{
    CWorkspaceRecordWriter record;
    record.count(qsizetype(items.size()));
    for (const Item& item : items)
        writeItem(record, item);
    return record.data();
}

template <typename Item, typename ReadItem>
std::optional<std::vector<Item>> ReadList(QByteArrayView data, qsizetype itemSize, ReadItem readItem)
{
    CWorkspaceRecordReader record(data);
    // The count has been held against the bytes left, so a damaged one cannot ask for a huge
    // vector; after a failure it is 0 and the loop does not run.
    std::vector<Item> items(record.count(itemSize));
    for (Item& item : items)
        readItem(record, item);
    return record.complete() ? std::optional(std::move(items)) : std::nullopt;
}

} // namespace

QByteArray WriteButtonRecords(const std::vector<CButtonRecord>& buttons)
{
    return WriteList(buttons, [](CWorkspaceRecordWriter& record, const CButtonRecord& button) {
        record.dword(button.nID);
        record.byte(button.flags);
    });
}

std::optional<std::vector<CButtonRecord>> ReadButtonRecords(QByteArrayView data)
{
    // The size must equal what the lambda reads, here 4 bytes of command and 1 of flags; too large
    // a size would refuse good values.
    return ReadList<CButtonRecord>(data, 5, [](CWorkspaceRecordReader& record, CButtonRecord& button) {
        button.nID = record.dword();
        button.flags = record.byte();
    });
}

QByteArray WriteDockedBarRecords(const std::vector<CDockedBarRecord>& bars)
{
    return WriteList(bars, [](CWorkspaceRecordWriter& record, const CDockedBarRecord& bar) {
        record.dword(bar.nID);
        record.dword(bar.dwAlignment);
        record.dword(bar.nRow);
    });
}

std::optional<std::vector<CDockedBarRecord>> ReadDockedBarRecords(QByteArrayView data)
{
    auto bars = ReadList<CDockedBarRecord>(data, 12, [](CWorkspaceRecordReader& record, CDockedBarRecord& bar) {
        bar.nID = record.dword();
        bar.dwAlignment = record.dword();
        bar.nRow = record.dword();
    });
    // Rows count from 0 and a row in use holds at least one bar, so 3 bars can fill rows 0 to 2 at
    // most. The lambda is built even when the list was refused, hence the count of 0.
    const auto placed = [count = bars ? bars->size() : 0](const CDockedBarRecord& bar) {
        return IsOneEdge(bar.dwAlignment) && bar.nRow < count;
    };
    return bars && std::all_of(bars->begin(), bars->end(), placed) ? bars : std::nullopt;
}

QByteArray WriteCommandList(const std::vector<UINT>& commands)
{
    return WriteList(commands, [](CWorkspaceRecordWriter& record, UINT nID) { record.dword(nID); });
}

std::optional<std::vector<UINT>> ReadCommandList(QByteArrayView data)
{
    return ReadList<UINT>(data, 4, [](CWorkspaceRecordReader& record, UINT& nID) { nID = record.dword(); });
}

QByteArray WriteCommandValues(const std::map<UINT, DWORD>& values)
{
    CWorkspaceRecordWriter record;
    record.count(qsizetype(values.size()));
    // The map runs in ascending order of command, so equal maps give equal bytes.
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
        // The command is read in a statement of its own because an assignment evaluates its right
        // side first, which would swap the two reads. If a command occurs twice, the later value
        // stays.
        const UINT nID = record.dword();
        values[nID] = record.dword();
    }
    return record.complete() ? std::optional(std::move(values)) : std::nullopt;
}

QByteArray WriteAcceleratorRecords(const std::vector<ACCEL>& table)
{
    QByteArray data;
    for (const ACCEL& accel : table) {
        // The mark of a table's last entry is dropped, since the end follows from the value's
        // size. Byte 1 stays 0; key and command follow at offsets 2 and 4.
        char entry[kAcceleratorRecordSize] = {char(accel.fVirt & ~ACCEL_LAST), 0};
        qToLittleEndian<quint16>(accel.key, entry + 2);
        qToLittleEndian<quint16>(accel.cmd, entry + 4);
        data.append(entry, kAcceleratorRecordSize);
    }
    return data;
}

std::optional<std::vector<ACCEL>> ReadAcceleratorRecords(QByteArrayView data)
{
    // Whole entries are ensured here, so the loop needs no test of its reads: 12 bytes give two
    // keys, 13 give none. Empty data is a valid, empty table.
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
