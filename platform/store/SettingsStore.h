#pragma once

#include "AfxTypes.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

class CStoreFile;
struct CRegistryValue;

// Reads and writes one key of the per-user store at a time.
class CSettingsStore
{
public:
    // There is no machine-wide store here: with bAdmin no key can be opened or created.
    CSettingsStore(bool bAdmin, bool bReadOnly);
    virtual ~CSettingsStore();

    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    // For the user, why the settings could not be saved the last time they were; empty while
    // they are saved.
    static QString LastSaveProblem();

    // Paths are below HKEY_CURRENT_USER, '\' separated, e.g. "SOFTWARE\<registry key>\<profile>\Workspace".
    virtual bool CreateKey(const QString& strPath);
    virtual bool Open(const QString& strPath);
    virtual void Close();   // saves pending writes to disk

    virtual bool Read(const QString& strValueName, int& nValue);
    virtual bool Read(const QString& strValueName, DWORD& dwValue);
    virtual bool Read(const QString& strValueName, QString& strValue);
    virtual bool Read(const QString& strValueName, QRect& rect);
    virtual bool Read(const QString& strValueName, QByteArray& data);

    virtual bool Write(const QString& strValueName, int nValue);
    virtual bool Write(const QString& strValueName, DWORD dwValue);
    virtual bool Write(const QString& strValueName, const QString& strValue);
    virtual bool Write(const QString& strValueName, const QRect& rect);
    virtual bool Write(const QString& strValueName, const QByteArray& data);

    // A value of the open key as its declaration (StoredValue.h) reads it: valid, or its default
    // (none, for a rectangle or a record); n numbers an entry of a list.
    template <typename Declared>
        requires requires(const Declared& d) { d.place; }
    auto Read(const Declared& declared, int n = -1) const
    {
        return declared.from(Value(declared.place.nameOf(n)));
    }
    template <typename Declared, typename T>
        requires requires(const Declared& d) { d.place; }
    bool Write(const Declared& declared, const T& value, int n = -1)
    {
        return WriteValue(declared.place.nameOf(n), declared.to(value));
    }

    // One value of the key at strPath, or dflt when the key or the value is missing or of another type.
    template <typename T> static T ReadValueAt(const QString& strPath, const QString& strValueName, const T& dflt)
    {
        CSettingsStore store(false, true);
        T value = dflt;
        return store.Open(strPath) && store.Read(strValueName, value) ? value : dflt;
    }
    // A declared value of the key at strPath, as Read of the declaration gives it.
    template <typename Declared>
        requires requires(const Declared& d) { d.place; }
    static auto ReadValueAt(const QString& strPath, const Declared& declared)
    {
        CSettingsStore store(false, true);
        return store.Open(strPath) ? store.Read(declared) : declared.from(nullptr);
    }
    // Writes one value, creating the key at strPath as needed.
    template <typename T> static bool WriteValueAt(const QString& strPath, const QString& strValueName, const T& value)
    {
        CSettingsStore store(false, false);
        return store.CreateKey(strPath) && store.Write(strValueName, value);
    }
    template <typename Declared, typename T>
        requires requires(const Declared& d) { d.place; }
    static bool WriteValueAt(const QString& strPath, const Declared& declared, const T& value)
    {
        CSettingsStore store(false, false);
        return store.CreateKey(strPath) && store.Write(declared, value);
    }

    // While one lives, the store file that holds strPath is read once and saved once, when the
    // batch ends, however many keys are opened and written in between.
    class Batch
    {
    public:
        explicit Batch(const QString& strPath);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends the batch before its end of life: whether its changes are saved.
        bool End();

    private:
        std::shared_ptr<CStoreFile> m_file;
    };

    virtual bool DeleteValue(const QString& strValueName);
    virtual bool DeleteKey(const QString& strPath, bool bAdmin = false);   // with all subkeys; true when it existed

private:
    bool OpenKey(const QString& strPath, bool bCreate);
    const CRegistryValue* Value(const QString& strValueName) const;
    bool WriteValue(const QString& strValueName, const CRegistryValue& value);
    bool isWritable() const { return m_file && !m_bReadOnly; }

    const bool m_bAdmin;
    const bool m_bReadOnly;
    std::shared_ptr<CStoreFile> m_file;   // of the open key, if any
    QString m_strKey;
};
