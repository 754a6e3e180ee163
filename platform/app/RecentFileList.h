// The most recently used files, kept in the profile as "File1" ... "FileN".
#pragma once
#include "AfxTypes.h"
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, const QString& lpszSection, const QString& lpszEntryFormat, int nSize,
                    int nMaxDispLen);

    virtual ~CRecentFileList() = default;
    virtual void Add(const QString& lpszPathName);
    virtual void ReadList();
    virtual void WriteList();

private:
    QString entryName(int nIndex) const;

    QString m_strSectionName;
    QString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    QStringList m_arrNames;
};
