/*
 * Gives typed access to one open key at a time, on top of a CStoreFile shared by every store
 * object of the same file. Opening maps the path to a file, reloads it and remembers the key;
 * reads then decode values from the file's hive. Writes and deletions are queued on the file as
 * changes, which Close saves to disk. A Batch holds that saving back until it ends, so keys can be
 * opened and closed in between without a disk write each.
 */
#include "SettingsStore.h"

#include "RegistryValue.h"
#include "StoreFile.h"
#include "StoreLocation.h"

CSettingsStore::CSettingsStore(bool bAdmin, bool bReadOnly)
    : m_bAdmin(bAdmin)
    , m_bReadOnly(bReadOnly)
{
}

CSettingsStore::~CSettingsStore()
{
    // In a destructor a virtual call runs this class's own Close, so a derived class's override is
    // not reached from here.
    Close();
}

bool CSettingsStore::CreateKey(const QString& strPath)
{
    return OpenKey(strPath, true);
}

bool CSettingsStore::Open(const QString& strPath)
{
    return OpenKey(strPath, false);
}

bool CSettingsStore::OpenKey(const QString& strPath, bool bCreate)
{
    // The previous key is saved and released first, so a failed open leaves the store closed
    // rather than on its old key.
    Close();
    const auto location = CStoreLocation::forKey(strPath);
    if (m_bAdmin || (bCreate && m_bReadOnly) || !location)
        return false;
    auto file = CStoreFile::forLocation(*location);
    const bool bReadable = file->reload();
    // A file that cannot be opened is never written over, so no key of it can be created either.
    const bool bAvailable = bCreate ? bReadable : file->hive().keyExists(location->keyPath());
    if (!bAvailable)
        return false;
    // The members are set only once everything has succeeded; a non-null m_file therefore means
    // that a key is open.
    m_file = std::move(file);
    m_strKey = location->keyPath();
    return true;
}

QString CSettingsStore::LastSaveProblem() { return CStoreFile::LastSaveProblem(); }

void CSettingsStore::Close()
{
    // Saving comes before the reset, as both the file and the key name are still needed. After a
    // failure the changes stay pending in the shared file object, and a later save tries them
    // again.
    if (isWritable() && !m_file->save())
        qWarning("settings store: changes to %ls are not saved", qUtf16Printable(m_strKey));
    m_file.reset();
    m_strKey.clear();
}

const CRegistryValue* CSettingsStore::Value(const QString& strValueName) const
{
    // The pointer leads into the shared hive, which a reload can replace, so callers decode it at
    // once and don't keep it.
    return m_file ? m_file->hive().value(m_strKey, strValueName) : nullptr;
}

bool CSettingsStore::WriteValue(const QString& strValueName, const CRegistryValue& value)
{
    if (!isWritable())
        return false;
    // The key, name and value are captured by copy because the change outlives this call: it runs
    // now on the hive in memory, and may run again at save time on a hive freshly read from disk.
    return m_file->apply([strKey = m_strKey, strValueName, value](CRegistryHive& hive) {
        hive.setValue(strKey, strValueName, value);
        return true;
    });
}

bool CSettingsStore::Read(const QString& strValueName, int& nValue)
{
    DWORD dwValue = 0;
    if (!Read(strValueName, dwValue))
        return false;
    // Signed numbers travel as their DWORD bit pattern: -1 is stored as 4294967295 and comes back
    // as -1. On failure nValue is left untouched, as in the other overloads.
    nValue = static_cast<int>(dwValue);
    return true;
}

bool CSettingsStore::Read(const QString& strValueName, DWORD& dwValue)
{
    const CRegistryValue* value = Value(strValueName);
    const auto dw = value ? value->toDword() : std::nullopt;
    if (!dw)
        return false;
    dwValue = *dw;
    return true;
}

bool CSettingsStore::Read(const QString& strValueName, QString& strValue)
{
    const CRegistryValue* value = Value(strValueName);
    const auto str = value ? value->toString() : std::nullopt;
    if (!str)
        return false;
    strValue = *str;
    return true;
}

bool CSettingsStore::Read(const QString& strValueName, QRect& rect)
{
    const CRegistryValue* value = Value(strValueName);
    const auto read = value ? value->toRect() : std::nullopt;
    if (!read)
        return false;
    rect = *read;
    return true;
}

bool CSettingsStore::Read(const QString& strValueName, QByteArray& data)
{
    const CRegistryValue* value = Value(strValueName);
    const auto bytes = value ? value->toBinary() : std::nullopt;
    // This tests whether there is a value, not its length: an empty binary value reads
    // successfully.
    if (!bytes)
        return false;
    data = *bytes;
    return true;
}

bool CSettingsStore::Write(const QString& strValueName, int nValue)
{
    return Write(strValueName, static_cast<DWORD>(nValue));
}

bool CSettingsStore::Write(const QString& strValueName, DWORD dwValue)
{
    return WriteValue(strValueName, CRegistryValue::fromDword(dwValue));
}

bool CSettingsStore::Write(const QString& strValueName, const QString& strValue)
{
    return WriteValue(strValueName, CRegistryValue::fromString(strValue));
}

bool CSettingsStore::Write(const QString& strValueName, const QRect& rect)
{
    return WriteValue(strValueName, CRegistryValue::fromRect(rect));
}

bool CSettingsStore::Write(const QString& strValueName, const QByteArray& data)
{
    return WriteValue(strValueName, CRegistryValue::fromBinary(data));
}

bool CSettingsStore::DeleteValue(const QString& strValueName)
{
    if (!isWritable())
        return false;
    return m_file->apply([strKey = m_strKey, strValueName](CRegistryHive& hive) {
        return hive.deleteValue(strKey, strValueName);
    });
}

bool CSettingsStore::DeleteKey(const QString& strPath, bool bAdmin)
{
    const auto location = CStoreLocation::forKey(strPath);
    if (bAdmin || m_bAdmin || m_bReadOnly || !location)
        return false;
    const auto file = CStoreFile::forLocation(*location);
    // The reload brings in the file's current content first, so that whether the key existed is
    // judged on that. It works on the path's own file and leaves the key open in this object
    // alone.
    if (!file->reload())
        return false;
    const bool bExisted = file->apply([strKey = location->keyPath()](CRegistryHive& hive) {
        return hive.deleteKey(strKey);
    });
    // A deletion is a single step of its own, not part of an open key's writes: save it now.
    return bExisted && file->save();
}

CSettingsStore::Batch::Batch(const QString& strPath)
{
    if (const auto location = CStoreLocation::forKey(strPath)) {
        m_file = CStoreFile::forLocation(*location);
        // Batches on one file are counted, so they may nest; only the last one to end saves.
        m_file->beginBatch();
    }
}

CSettingsStore::Batch::~Batch() { End(); }

bool CSettingsStore::Batch::End()
{
    // Emptying m_file first makes End take effect once: the destructor after an explicit End, or a
    // batch whose path had no location, finds null and does nothing.
    const std::shared_ptr<CStoreFile> file = std::exchange(m_file, nullptr);
    if (!file || file->endBatch())
        return true;
    qWarning("settings store: the changes of a batch are not saved");
    return false;
}
