#include "KeyboardManager.h"
#include "FrameWnd.h"
#include "SettingsStore.h"
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kEntrySize = 6;

QString keyOf(const QString& strProfileName) { return strProfileName + u"\\Keyboard-0"_s; }
} // namespace

bool CKeyboardManager::LoadState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    CSettingsStore store(false, true);
    QByteArray data;
    if (!pDefaultFrame || !store.Open(keyOf(strProfileName)) || !store.Read(u"Accelerators"_s, data)
        || data.size() % kEntrySize != 0)
        return false;
    std::vector<ACCEL> table;
    for (qsizetype at = 0; at < data.size(); at += kEntrySize) {
        const char* entry = data.constData() + at;
        table.push_back({static_cast<BYTE>(entry[0]), qFromLittleEndian<quint16>(entry + 2),
                         qFromLittleEndian<quint16>(entry + 4)});
    }
    pDefaultFrame->SetAccelerators(std::move(table));
    return true;
}

bool CKeyboardManager::SaveState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    if (!pDefaultFrame)
        return false;
    QByteArray data;
    for (const ACCEL& accel : pDefaultFrame->GetAccelerators()) {
        char entry[kEntrySize] = {char(accel.fVirt & ~ACCEL_LAST), 0};
        qToLittleEndian<quint16>(accel.key, entry + 2);
        qToLittleEndian<quint16>(accel.cmd, entry + 4);
        data.append(entry, kEntrySize);
    }
    return CSettingsStore::WriteValueAt(keyOf(strProfileName), u"Accelerators"_s, data);
}
