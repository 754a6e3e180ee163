// A stream that a document reads itself from or writes itself to.
#pragma once
#include <QDataStream>

class QIODevice;

class CArchive {
public:
    enum Mode { load = 1, store = 0 };
    CArchive(QIODevice* pFile, Mode nMode);

    // Which way a document's Serialize goes: one override reads and writes.
    bool IsLoading() const { return m_nMode == load; }
    bool IsStoring() const { return m_nMode == store; }
    QDataStream& stream() { return m_stream; }

private:
    Mode m_nMode;
    QDataStream m_stream;
};
