/*
 * Opens a little-endian data stream on the caller's device; QDataStream's default is big-endian.
 */
#include "Archive.h"

CArchive::CArchive(QIODevice* pFile, Mode nMode)
    : m_nMode(nMode)
    , m_stream(pFile)
{
    m_stream.setByteOrder(QDataStream::LittleEndian);
}
