#include "RecentFileList.h"
#include "AfxWin.h"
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

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize; ++i)
        m_arrNames[i] = pApp->GetProfileString(m_strSectionName, entryName(i), QString());
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    // The key is rewritten whole, so that no entry of a longer list survives.
    pApp->WriteProfileString(m_strSectionName, QString(), QString());
    for (int i = 0; i < m_nSize; ++i) {
        if (!m_arrNames.at(i).isEmpty())
            pApp->WriteProfileString(m_strSectionName, entryName(i), m_arrNames.at(i));
    }
}
