#include "RecentFileList.h"
#include "AfxWin.h"
#include "SettingsStore.h"
#include "WinApp.h"
#include <QFileInfo>

CRecentFileList::CRecentFileList(UINT /*nStart: the menu position, unused without a menu*/, const QString& lpszSection, const QString& lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_strSectionName(lpszSection)
    , m_strEntryFormat(lpszEntryFormat)
    , m_nSize(nSize)
    , m_nMaxDisplayLength(nMaxDispLen)
{
    for (int i = 0; i < m_nSize; ++i)
        m_arrNames.append(QString());
}

QString CRecentFileList::entryName(int nIndex) const
{
    return QString(m_strEntryFormat).replace(QLatin1String("%d"), QString::number(nIndex + 1));
}

void CRecentFileList::Add(const QString& lpszPathName)
{
    const QString path = QFileInfo(lpszPathName).absoluteFilePath();
    m_arrNames.removeAll(path);
    m_arrNames.prepend(path);
    while (m_arrNames.size() > m_nSize)
        m_arrNames.removeLast();
    while (m_arrNames.size() < m_nSize)
        m_arrNames.append(QString());
}

// The list is read and written through one store, so the file is parsed and saved once.
void CRecentFileList::ReadList()
{
    const QString key = AfxGetApp()->ProfileSectionPath(m_strSectionName);
    CSettingsStore store(false, true);
    const bool open = !key.isEmpty() && store.Open(key);
    for (int i = 0; i < m_nSize; ++i) {
        QString name;
        m_arrNames[i] = open && store.Read(entryName(i), name) ? name : QString();
    }
}

void CRecentFileList::WriteList()
{
    const QString key = AfxGetApp()->ProfileSectionPath(m_strSectionName);
    if (key.isEmpty())
        return;
    // The key is rewritten whole, so that no entry of a longer list survives, in one save, so
    // that the file holds the old list or the new one even when a save fails halfway.
    const CSettingsStore::Batch batch(key);
    CSettingsStore store(false, false);
    store.DeleteKey(key);
    if (!store.CreateKey(key))
        return;
    for (int i = 0; i < m_nSize; ++i) {
        if (!m_arrNames.at(i).isEmpty())
            store.Write(entryName(i), m_arrNames.at(i));
    }
}
