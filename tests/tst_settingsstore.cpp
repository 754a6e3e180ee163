// Tests of the per-user settings store: typed values in a registry-export file on disk.
#include "ProfileStore.h"
#include "RegistryFile.h"
#include "SettingsStore.h"
#include "StoredValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

using ProfileStore::contentsOf;
using ProfileStore::kRegistryKey;
using ProfileStore::kRoot;
// Store paths such as this leave out the hive name. The file's section lines do carry it, so tests
// that look into a parsed file put HKEY_CURRENT_USER and a backslash in front.
const QString kWorkspace = kRoot + u"\\Workspace"_s;
// The opening bracket is included and the closing one is not, so that a test can append a subkey
// and end the line itself, as in kSection + "\\Workspace]".
const QString kSection = u"[HKEY_CURRENT_USER\\"_s + kRoot;
// First argument that makes main() act as a writer instead of running the tests. The tests start
// their own executable with it to get a second process on the same store.
constexpr char kWriterSwitch[] = "--write-values";

// Picks the Write overload from the variant's type id, which lets one data table hold values of
// different types. A type added to a table needs a case here, in sentinel() and in readAs(), or
// the run ends in qFatal.
bool writeRawValue(CSettingsStore& store, const QString& name, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        return store.Write(name, value.toInt());
    case QMetaType::UInt:
        return store.Write(name, DWORD(value.toUInt()));
    case QMetaType::QString:
        return store.Write(name, value.toString());
    case QMetaType::QRect:
        return store.Write(name, value.toRect());
    case QMetaType::QByteArray:
        return store.Write(name, value.toByteArray());
    }
    // qFatal does not return, so the function needs no value after the switch.
    qFatal("no Write overload for %s", value.typeName());
}

// What a read leaves in its out-argument when it fails: it must stay as it was.
QVariant sentinel(int typeId)
{
    // These values must differ from what the tests store. If a stored value equalled its sentinel,
    // a read that failed but still wrote its argument would go unnoticed.
    switch (typeId) {
    case QMetaType::Int:
        return -77;
    case QMetaType::UInt:
        return 77u;
    case QMetaType::QString:
        return u"untouched"_s;
    case QMetaType::QRect:
        return QRect(7, 7, 7, 7);
    case QMetaType::QByteArray:
        return QByteArray("untouched");
    }
    qFatal("no Read overload for type %d", typeId);
}

// Fills the out-argument with the sentinel before reading and hands back both the result and the
// argument, so a caller can check a success and an untouched argument alike. T must be a type
// whose id sentinel() knows: DWORD works because its id is that of unsigned int, whereas unsigned
// long would end in qFatal.
template <typename T>
std::pair<bool, QVariant> readInto(CSettingsStore& store, const QString& name)
{
    T value = sentinel(QMetaType::fromType<T>().id()).template value<T>();
    const bool bOk = store.Read(name, value);
    return {bOk, QVariant::fromValue(value)};
}

// Reads with the overload for typeId; returns whether it succeeded and the out-argument.
std::pair<bool, QVariant> readAs(CSettingsStore& store, const QString& name, int typeId)
{
    // The inverse of the choice in writeRawValue(), made from a bare type id, because
    // readsCheckTheType also reads values as types they were not written with.
    switch (typeId) {
    case QMetaType::Int:
        return readInto<int>(store, name);
    case QMetaType::UInt:
        return readInto<DWORD>(store, name);
    case QMetaType::QString:
        return readInto<QString>(store, name);
    case QMetaType::QRect:
        return readInto<QRect>(store, name);
    case QMetaType::QByteArray:
        return readInto<QByteArray>(store, name);
    }
    qFatal("no Read overload for type %d", typeId);
}

// Gives the bytes 0, 1, 2 and so on up to count - 1. With 256 each byte value occurs once; with 50
// the last byte is 0x31, which is where the hex text expected in fileText ends.
QByteArray bytesUpTo(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i));
    return bytes;
}

// The child-process side of concurrentInstances: a second running instance of the program.
int writeValues(const QString& tag, int count)
{
    // The store is made anew in each pass and saves when it is destroyed at the end of the pass,
    // so count passes mean count separate saves, each of which can meet another process's save.
    // Tag "A" and count 40 give A0=0 to A39=39.
    for (int i = 0; i < count; ++i) {
        CSettingsStore store(false, false);
        // Both writers set "Last", so this one value is contested, while the tagged names belong
        // to one writer each. The 1 returned on failure becomes the process's exit code through
        // main().
        if (!store.CreateKey(kWorkspace) || !store.Write(tag + QString::number(i), i) || !store.Write(u"Last"_s, tag))
            return 1;
    }
    return 0;
}

} // namespace

// Each test function, and each row of a _data function, gets its own empty configuration folder
// from init(), so no test depends on what another stored. Scopes matter in the tests: a store
// saves when it is closed or destroyed, so the inner blocks mark the point where the file is
// written.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void fileText();
    void sameProcessSeesUnsavedWrites();

    void spellings_data();
    void spellings();
    void newKeysTakeStoredSpelling();

    void readsWindowsExport_data();
    void readsWindowsExport();
    void keepsOtherTypesOnRewrite();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void killedSaveLeavesAWholeFile();

    void readsCheckTheType_data();
    void readsCheckTheType();
    void declaredValuesGiveOnlyWhatTheyAllow_data();
    void declaredValuesGiveOnlyWhatTheyAllow();

    void deleteKeyRemovesSubkeys();
    void deleteValueAndEmptyKey();
    void readOnlyAndAdminStores();
    void missingKeysCreateNothing_data();
    void missingKeysCreateNothing();

    void mergesWithChangesOnDisk();
    void batchSavesOnceAtItsEnd();
    void concurrentInstances();
    void locationFollowsXdg_data();
    void locationFollowsXdg();

private:
    QString configDir() const { return m_config->path(); }
    // Worked out afresh at each call, because init() replaces the folder between tests.
    QString storeFile() const { return ProfileStore::fileIn(configDir()); }
    void writeStoreFile(const QByteArray& bytes) const;

    // Held by pointer so that init() can replace it; destroying the old object also removes its
    // folder from the disk.
    std::unique_ptr<QTemporaryDir> m_config;
    // HOME as it was before the first test, kept as raw bytes so that it goes back unchanged
    // whatever its encoding.
    QByteArray m_home;
};

void TestSettingsStore::initTestCase()
{
    // Qt Test calls this once, before any test has changed the variable.
    m_home = qgetenv("HOME");
}

void TestSettingsStore::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // Points the store at the fresh folder. Processes started by a test inherit the variable and
    // so work on the same file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
}

void TestSettingsStore::cleanup()
{
    // Only HOME needs restoring here: locationFollowsXdg changes XDG_CONFIG_HOME too, but init()
    // sets that again before the next test or row.
    qputenv("HOME", m_home);
}

// Replaces the store file behind the store's back, as another instance or a user with an editor
// would.
void TestSettingsStore::writeStoreFile(const QByteArray& bytes) const
{
    // In a fresh configuration folder nothing has been saved yet, so the file's own folder may not
    // exist.
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The data may still sit in QFile's buffer here; it reaches the disk when the file object is
    // destroyed on return, before the caller reads it back.
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    // A dword has no sign: -12345 is stored as the bit pattern ffffcfc7 and has to come back
    // negative.
    QTest::newRow("negative int") << u"Left"_s << QVariant(-12345);
    QTest::newRow("smallest int") << u"Min"_s << QVariant(INT_MIN);
    QTest::newRow("largest dword") << u"Max"_s << QVariant(0xffffffffu);
    QTest::newRow("zero dword") << u"Zero"_s << QVariant(0u);
    QTest::newRow("empty string") << u"Empty"_s << QVariant(QString());
    // The text ends in a backslash. Written without escaping, it would escape the closing quote
    // and the string would run on into the next line.
    QTest::newRow("escapes") << u"Path"_s << QVariant(uR"(C:\Temp\"quoted"\)"_s);
    QTest::newRow("chinese") << u"Name"_s << QVariant(u"标准"_s);
    // Keys and values take up lines of their own in the file, so breaks within a string must not
    // be taken for the end of its value, and LF and CR LF must stay distinct.
    QTest::newRow("line breaks") << u"Text"_s << QVariant(u"one\ntwo\r\nthree"_s);
    // UTF-8 has no encoding for half of a surrogate pair, so writing this string as ordinary text
    // would replace the character.
    QTest::newRow("lone surrogate") << u"Odd"_s << QVariant(u"a"_s + QChar(0xd800) + u"b"_s);
    // Characters that open a section, a name, the default value or a comment in this format must
    // mean nothing special inside a string.
    QTest::newRow("format characters") << u"Odd"_s << QVariant(uR"([x]="y";@=)"_s);
    QTest::newRow("empty binary") << u"None"_s << QVariant(QByteArray());
    QTest::newRow("every byte, wrapped") << u"Buttons"_s << QVariant(bytesUpTo(256));
    QTest::newRow("rect") << u"MainWindowRect"_s << QVariant(QRect(10, 20, 300, 400));
    // A window on a screen to the left of the main one. The edges stored are -1920, -8, 16 and
    // 1048, so the signs have to survive the unsigned bytes.
    QTest::newRow("rect off screen") << u"RectRecentFloat"_s << QVariant(QRect(-1920, -8, 1936, 1056));
    // An empty name stands for the key's default value, which the file writes as a bare @.
    QTest::newRow("default value") << QString() << QVariant(u"默认"_s);
    // A value really named @ must stay apart from the default value of the row above.
    QTest::newRow("name \"@\"") << u"@"_s << QVariant(u"at"_s);
    // A backslash separates keys in a path but is an ordinary character in a value name.
    QTest::newRow("name with separators") << uR"(a\b/c "d" [e])"_s << QVariant(3u);
}

// Writes through one store, checks that the file parses, and reads through a second, read-only
// store. A neighbouring value written afterwards shows whether a badly escaped name or string has
// swallowed the line that follows it.
void TestSettingsStore::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    {
        // The first flag asks for the administrator's store, which refuses any use (see
        // readOnlyAndAdminStores); the second makes the store read-only.
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(writeRawValue(store, name, value));
        QVERIFY(store.Write(u"Neighbour"_s, u"stays"_s));
    }
    // Checked on the file itself, because a value could also come back from a lenient read of a
    // malformed file.
    QVERIFY(CRegistryFile::parse(contentsOf(storeFile())));

    CSettingsStore store(false, true);
    QVERIFY(store.Open(kWorkspace));
    const auto [bOk, read] = readAs(store, name, value.typeId());
    QVERIFY(bOk);
    QCOMPARE(read, value);
    QString neighbour;
    QVERIFY(store.Read(u"Neighbour"_s, neighbour));
    QCOMPARE(neighbour, u"stays"_s);
}

// Fixes the exact text of the file. Keys come out sorted by path although they are created here in
// another order, while the values within a key keep the order in which they were written.
void TestSettingsStore::fileText()
{
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace + u"\\WindowPlacement"_s));
        QVERIFY(store.Write(u"ShowCmd"_s, 3));
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"ApplicationLook"_s, 210));
        QVERIFY(store.Write(u"Name"_s, uR"(标准 "x" \)"_s));
        QVERIFY(store.Write(QString(), u"默认"_s));
        QVERIFY(store.Write(u"Flags"_s, -1));
        // A rectangle is stored as left, top, right and bottom, four little-endian 32-bit numbers,
        // with right and bottom just past the edge: 10 + 300 = 310 is 36,01,00,00 and 20 + 400 =
        // 420 is a4,01,00,00.
        QVERIFY(store.Write(u"Rect"_s, QRect(10, 20, 300, 400)));
        // Fifty bytes need three lines: 21 bytes after the name, 25 on the next line and the last
        // 4. The two full lines are 78 characters long with their backslash, and one more byte
        // would make them 81.
        QVERIFY(store.Write(u"Buttons"_s, bytesUpTo(50)));
        QVERIFY(store.CreateKey(kRoot + u"\\Settings"_s));
        QVERIFY(store.Write(u"PreviewPages"_s, DWORD(0)));
    }
    const QString expected = uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Settings]
"PreviewPages"=dword:00000000

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
"ApplicationLook"=dword:000000d2
"Name"="标准 \"x\" \\"
@="默认"
"Flags"=dword:ffffffff
"Rect"=hex:0a,00,00,00,14,00,00,00,36,01,00,00,a4,01,00,00
"Buttons"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\
  15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,\
  2e,2f,30,31

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace\WindowPlacement]
"ShowCmd"=dword:00000003

)"_s;
    QCOMPARE(QString::fromUtf8(contentsOf(storeFile())), expected);
    // Private to the user.
    const QFile::Permissions permissions = QFile::permissions(storeFile());
    // Two checks are needed: the owner can read and write, and neither the group nor others can do
    // either.
    QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
}

// Stores in one process share what has been written but not saved, so one part of the program sees
// another's change before it is on disk.
void TestSettingsStore::sameProcessSeesUnsavedWrites()
{
    {
        CSettingsStore writer(false, false);
        QVERIFY(writer.CreateKey(kWorkspace));
        QVERIFY(writer.Write(u"ApplicationLook"_s, 215));

        // Opened while the writer is still alive and has saved nothing; the key does not exist on
        // disk at this point, so the reader can only find it in memory.
        CSettingsStore reader(false, true);
        QVERIFY(reader.Open(kWorkspace));
        int look = 0;
        QVERIFY(reader.Read(u"ApplicationLook"_s, look));
        QCOMPARE(look, 215);
    }
    // Destroying the writer saved what it wrote.
    const auto hive = CRegistryFile::parse(contentsOf(storeFile()));
    // The file is parsed directly, because another store in this process might answer from memory
    // and hide a save that did not happen.
    QVERIFY(hive);
    const CRegistryValue* value = hive->value(u"HKEY_CURRENT_USER\\"_s + kWorkspace, u"ApplicationLook"_s);
    QVERIFY(value);
    QCOMPARE(value->toDword(), DWORD(215));
}

// Key and value names are compared without regard to case, as in the Windows registry. Each row
// gives the spelling that creates the value and a later one that must find it.
void TestSettingsStore::spellings_data()
{
    QTest::addColumn<QString>("firstPath");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("laterPath");
    QTest::addColumn<QString>("laterName");

    const QString look = u"ApplicationLook"_s;
    QTest::newRow("first component")
        << u"software\\"_s + kRegistryKey + u"\\Tavelin\\Workspace"_s << look
        << u"SOFTWARE\\"_s + kRegistryKey + u"\\Tavelin\\Workspace"_s << look;
    // The third component of the path also names the file. On a file system that tells case apart,
    // TAVELIN taken literally would lead to a second file beside Tavelin.reg.
    QTest::newRow("profile, the file name") << kWorkspace << look
                                            << u"Software\\"_s + kRegistryKey + u"\\TAVELIN\\Workspace"_s << look;
    QTest::newRow("key below the profile") << kWorkspace << look << kRoot + u"\\wORKSPACE"_s << look;
    QTest::newRow("value name") << kWorkspace << look << kWorkspace << u"APPLICATIONlook"_s;
    // A leading, a doubled and a trailing backslash are ignored, so the path still has the same
    // components.
    QTest::newRow("extra separators") << kWorkspace << look << u"\\"_s + kRoot + u"\\\\Workspace\\"_s << look;
}

// Creates the value as 1 in the first spelling, reads it and overwrites it with 2 in the later
// one, then reads 2 back in the first. Both directions matter: a second copy under the later
// spelling would leave the first at 1.
void TestSettingsStore::spellings()
{
    QFETCH(QString, firstPath);
    QFETCH(QString, firstName);
    QFETCH(QString, laterPath);
    QFETCH(QString, laterName);
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(firstPath));
        QVERIFY(store.Write(firstName, 1));
    }
    {
        CSettingsStore store(false, false);
        QVERIFY(store.Open(laterPath));
        int n = 0;
        QVERIFY(store.Read(laterName, n));
        QCOMPARE(n, 1);
        // Creating a key that exists under another spelling must open it, neither renaming it nor
        // adding a second section.
        QVERIFY(store.CreateKey(laterPath));
        QVERIFY(store.Write(laterName, 2));
    }
    CSettingsStore store(false, true);
    QVERIFY(store.Open(firstPath));
    int n = 0;
    QVERIFY(store.Read(firstName, n));
    QCOMPARE(n, 2);

    // One file, one key, one value, all in the spelling first written.
    QCOMPARE(QDir(QFileInfo(storeFile()).absolutePath()).entryList(QDir::Files), QStringList{u"Tavelin.reg"_s});
    const QString text = QString::fromUtf8(contentsOf(storeFile()));
    // None of the names used here contains a bracket, so the number of opening brackets is the
    // number of sections.
    QCOMPARE(text.count(u'['), 1);
    // The match runs from the section line to the end of the value, so it also proves that the
    // value directly follows its key.
    QVERIFY(text.contains(u"[HKEY_CURRENT_USER\\"_s + firstPath + u"]\n\""_s + firstName + u"\"=dword:00000002\n"_s));
}

// When a new key is created below keys that exist, the existing part of its path takes the stored
// spelling and only the new last component is taken as given. Here "software\...\tavelin\Settings"
// is saved below "SOFTWARE\...\Tavelin".
void TestSettingsStore::newKeysTakeStoredSpelling()
{
    CSettingsStore store(false, false);
    QVERIFY(store.CreateKey(u"SOFTWARE\\"_s + kRegistryKey + u"\\Tavelin\\Workspace"_s));
    QVERIFY(store.Write(u"ApplicationLook"_s, 210));
    QVERIFY(store.CreateKey(u"software\\"_s + kRegistryKey + u"\\tavelin\\Settings"_s));
    QVERIFY(store.Write(u"PreviewPages"_s, 1));
    // Saves now, because the file is inspected while the store object still exists.
    store.Close();

    const QString text = QString::fromUtf8(contentsOf(storeFile()));
    const QString root = u"[HKEY_CURRENT_USER\\SOFTWARE\\"_s + kRegistryKey + u"\\Tavelin\\"_s;
    QVERIFY2(text.contains(root + u"Settings]"_s), qPrintable(text));
    QVERIFY2(text.contains(root + u"Workspace]"_s), qPrintable(text));
}

void TestSettingsStore::readsWindowsExport_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Laid out as Windows exports it: parent keys without values, hex wrapped at 80 columns.
    const QString text = uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin]

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
@="默认值"
"ApplicationLook"=dword:000000D7
"Name"="C:\\Program Files\\\"Tavelin\""
"Buttons"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\
  15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,\
  2e,2f,30,31,32,33,34,35,36,37,38,39,3a,3b
"MainWindowRect"=hex:0a,00,00,00,14,00,00,00,36,01,00,00,a4,01,00,00

; written by hand
[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace\WindowPlacement]
"ShowCmd"=dword:00000003

)"_s;
    // The literal above has bare line feeds. Files from Windows end lines in CR LF, also after the
    // backslash that continues a hex value, so the parser must accept both.
    QString crlf = text;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    QTest::newRow("UTF-16 LE with BOM, CRLF")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(crlf));
    QTest::newRow("UTF-8, LF") << text.toUtf8();
    QTest::newRow("UTF-8 with BOM, CRLF") << QByteArray("\xef\xbb\xbf" + crlf.toUtf8());
    // The older export format, which older guides and tools write: plain text of the system's
    // code page, here UTF-8 or the Chinese GB 18030.
    QString older = crlf;
    older.replace(u"Windows Registry Editor Version 5.00"_s, u"REGEDIT4"_s);
    QTest::newRow("REGEDIT4, UTF-8") << older.toUtf8();
    QStringEncoder gb18030("GB18030");
    // Qt can be built without a converter for this encoding; the encoder is then invalid, and the
    // check stops here instead of testing an empty or wrong text.
    QVERIFY(gb18030.isValid());
    const QByteArray legacy = gb18030.encode(older);
    // Makes sure that the row really tests another encoding: had the encoder yielded the UTF-8
    // bytes, it would only repeat the row before.
    QVERIFY(legacy != older.toUtf8());
    QTest::newRow("REGEDIT4, GB 18030") << legacy;
}

// One set of expectations serves all encodings, since the rows carry the same content.
void TestSettingsStore::readsWindowsExport()
{
    QFETCH(QByteArray, bytes);
    writeStoreFile(bytes);

    CSettingsStore store(false, true);
    // This key has a section line but no values. It still counts as existing when it is in the
    // file, unlike a key the store itself creates and leaves empty. The next Open then moves the
    // same store on to another key.
    QVERIFY(store.Open(kRoot));
    QVERIFY(store.Open(kWorkspace));
    QString str;
    QVERIFY(store.Read(QString(), str));
    QCOMPARE(str, u"默认值"_s);
    QVERIFY(store.Read(u"Name"_s, str));
    QCOMPARE(str, uR"(C:\Program Files\"Tavelin")"_s);
    int look = 0;
    QVERIFY(store.Read(u"ApplicationLook"_s, look));
    // The file has the digits in capitals, 000000D7, which is 215.
    QCOMPARE(look, 215);
    QByteArray buttons;
    QVERIFY(store.Read(u"Buttons"_s, buttons));
    // The bytes run from 00 to 3b over three lines, so a byte lost or repeated at a line join
    // would show.
    QCOMPARE(buttons, bytesUpTo(60));
    QRect rect;
    QVERIFY(store.Read(u"MainWindowRect"_s, rect));
    QCOMPARE(rect, QRect(10, 20, 300, 400));
    QVERIFY(store.Open(kWorkspace + u"\\WindowPlacement"_s));
    QVERIFY(store.Read(u"ShowCmd"_s, look));
    QCOMPARE(look, 3);
}

// Types the store has no Read for, and data whose length does not fit its type, such as a two-byte
// dword or a three-byte string, must pass through a save unchanged, with type number, order and
// line wrapping.
void TestSettingsStore::keepsOtherTypesOnRewrite()
{
    const QString before = uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
"Expand"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00
"Multi"=hex(7):61,00,00,00,62,00,00,00,00,00
"Quad"=hex(b):01,02,03,04,05,06,07,08
"None"=hex(0):
"OddString"=hex(1):41,00,42
"ShortDword"=hex(4):01,02
"LongMulti"=hex(7):6f,00,6e,00,65,00,00,00,74,00,77,00,6f,00,00,00,74,00,68,00,\
  72,00,65,00,65,00,00,00,66,00,6f,00,75,00,72,00,00,00,66,00,69,00,76,00,65,\
  00,00,00,00,00

)"_s;
    writeStoreFile(before.toUtf8());
    {
        CSettingsStore store(false, false);
        QVERIFY(store.Open(kWorkspace));
        // A single new value is enough to make the store rewrite the whole file.
        QVERIFY(store.Write(u"Added"_s, 1));
    }
    QString expected = before;
    // The last double line feed is the end of the last value followed by the blank line that
    // closes the section. One character further on lies between the two, so the new line becomes
    // the last value of the key.
    expected.insert(expected.lastIndexOf(u"\n\n"_s) + 1, u"\"Added\"=dword:00000001\n"_s);
    QCOMPARE(QString::fromUtf8(contentsOf(storeFile())), expected);
}

void TestSettingsStore::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("bKept");   // false: the file is well-formed, only a value's type is wrong

    const QByteArray header = "Windows Registry Editor Version 5.00\n\n";
    const QByteArray section = kSection.toUtf8() + "\\Workspace]\n";
    // Every cut below leaves ApplicationLook well-formed: only a whole-file failure gives the default.
    const QByteArray whole = header + section + "\"ApplicationLook\"=dword:000000d2\n"
                             + "\"Buttons\"=hex:01,02,03,\\\n  04,05\n\"Name\"=\"标准\"\n\n"
                             + kSection.toUtf8() + "\\Settings]\n\"PreviewPages\"=dword:00000001\n";
    // Gives the file up to and including the first occurrence of text, which must occur in it. For
    // "03,\\\n" the result ends after the continuation backslash and its line feed, where more
    // bytes were promised.
    const auto cutAfter = [&whole](const QByteArray& text) { return whole.left(whole.indexOf(text) + text.size()); };
    QTest::newRow("truncated in wrapped hex") << cutAfter("03,\\\n") << true;
    QTest::newRow("truncated in a string") << cutAfter("\"标准") << true;
    // The character takes three bytes in UTF-8. Dropping the last one leaves an incomplete
    // sequence at the end of the file.
    QTest::newRow("truncated in a character") << cutAfter("\"标").chopped(1) << true;
    QTest::newRow("truncated in a key line") << cutAfter("\\Sett") << true;
    // Twenty bytes give "Windows Registry Edi", so not even the format can be recognised.
    QTest::newRow("truncated in the header") << whole.left(20) << true;
    QTest::newRow("binary garbage") << bytesUpTo(256).repeated(4) << true;
    QTest::newRow("zero bytes") << QByteArray(4096, '\0') << true;
    // The literal is split because E is a hex digit, which the compiler would otherwise read as
    // part of the \x7f escape.
    QTest::newRow("garbage after the header") << header + section + "\x7f" "ELF\x02\x01\x01\n" << true;

    const QByteArray look = header + section + "\"ApplicationLook\"=";
    // Nine digits: this is 2 to the power of 32, one more than a dword holds. It must not wrap
    // round to 0.
    QTest::newRow("dword too large") << look + "dword:100000000\n" << true;
    QTest::newRow("dword not hex") << look + "dword:0000000g\n" << true;
    QTest::newRow("dword negative") << look + "dword:-1\n" << true;
    QTest::newRow("dword empty") << look + "dword:\n" << true;
    QTest::newRow("bad hex byte") << look + "hex:d2,0x\n" << true;
    QTest::newRow("text after a string") << look + "\"abc\" x\n" << true;
    // In a file meant for import this entry would delete the value. In a store file it has no
    // meaning and makes the whole file unreadable.
    QTest::newRow("deletion entry") << look + "-\n" << true;
    // With no section line before it, the value belongs to no key.
    QTest::newRow("value before any key") << header + "\"ApplicationLook\"=dword:000000d2\n" + section << true;

    // Well-formed values of a type other than the one read: the reads give the default and the
    // file stays as it is, every other value with it.
    const QByteArray neighbour = "\"Name\"=\"标准\"\n";
    QTest::newRow("string read as dword") << look + "\"text\"\n" + neighbour << false;
    // These are the very bytes of the dword 210, but the type decides, not the data.
    QTest::newRow("binary read as dword") << look + "hex:d2,00,00,00\n" + neighbour << false;
    QTest::newRow("short dword") << look + "hex(4):d2,00\n" + neighbour << false;
    QTest::newRow("qword read as dword") << look + "hex(b):d2,00,00,00,00,00,00,00\n" + neighbour << false;
}

// A file that does not parse counts as empty for reads, but is not lost: the first save renames it
// and starts a new one. A file that parses but holds a value of the wrong type is simply updated
// in place.
void TestSettingsStore::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, bKept);
    const QString kept = storeFile() + u".unreadable"_s;
    // Hidden entries are listed too, so that a lock or temporary file left in the folder would
    // fail the comparisons.
    const auto filesInStoreDir = [this] {
        QStringList names = QDir(QFileInfo(storeFile()).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };
    // The default is -1, which no row stores. Any other result shows that part of a broken file
    // was believed.
    const auto readLook = [] { return CSettingsStore::ReadValueAt(kWorkspace, u"ApplicationLook"_s, -1); };
    // Has to be called before the save that warns. Qt Test also fails the test when an announced
    // message does not come, so this checks the warning as well as silencing it.
    const auto expectKept = [] {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot be read .* kept as "_s));
    };
    writeStoreFile(bytes);

    // Reads give the defaults and change nothing on disk.
    QCOMPARE(readLook(), -1);
    QCOMPARE(contentsOf(storeFile()), bytes);
    QCOMPARE(filesInStoreDir(), QStringList{u"Tavelin.reg"_s});

    // The next save sets the unreadable file aside and writes a well-formed one.
    if (bKept)
        expectKept();
    // Besides testing the save, this puts 212 into the file, which the last check of this test
    // relies on.
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace, u"ApplicationLook"_s, 212));
    QVERIFY(CRegistryFile::parse(contentsOf(storeFile())));
    QCOMPARE(readLook(), 212);
    if (!bKept) {
        QCOMPARE(filesInStoreDir(), QStringList{u"Tavelin.reg"_s});
        // The neighbouring value must survive, because only the value written was of the wrong
        // type.
        QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace, u"Name"_s, QString()), u"标准"_s);
        return;
    }
    QCOMPARE(filesInStoreDir(), (QStringList{u"Tavelin.reg"_s, u"Tavelin.reg.unreadable"_s}));
    QCOMPARE(contentsOf(kept), bytes);

    // Spoilt again while a store with unsaved writes is open: a second copy, the first untouched,
    // and the unsaved writes reach the new file.
    {
        // This store starts from the good file, and that file is then spoilt before the store
        // saves.
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"Early"_s, 1));
        // The text lacks the header, and the byte ff cannot occur in UTF-8.
        const QByteArray again = "spoilt again\n\xff";
        writeStoreFile(again);
        expectKept();
        store.Close();
        QCOMPARE(filesInStoreDir(),
                 (QStringList{u"Tavelin.reg"_s, u"Tavelin.reg.unreadable"_s, u"Tavelin.reg.unreadable-2"_s}));
        QCOMPARE(contentsOf(kept), bytes);
        // The number is added because the plain name is taken; overwriting the first copy would
        // lose what it preserved.
        QCOMPARE(contentsOf(kept + u"-2"_s), again);
    }
    QVERIFY(CRegistryFile::parse(contentsOf(storeFile())));
    QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace, u"Early"_s, 0), 1);
    // The 212 saved earlier was in the file that was just spoilt. A save writes the store's own
    // pending changes and not its whole earlier picture of the file, so only "Early" is in the new
    // one.
    QCOMPARE(readLook(), -1);
}

// A save must leave either the old file or the new one, wherever the process dies. The first part
// kills a writer at a moment left to chance; the second makes it die at chosen sizes of the new
// file.
void TestSettingsStore::killedSaveLeavesAWholeFile()
{
    // In the file each byte takes at least three characters, so this value alone makes up more
    // than 190,000 bytes. That leaves room for the kills below to land within a write, and gives
    // the checks something large to compare.
    const QByteArray bulk(64 * 1024, 'x');
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace, u"Bulk"_s, bulk));
    // An instance that goes on saving, killed once one save has landed, wherever it then is.
    const auto startWriter = [](QProcess& instance) {
        // What the writer prints then shows up in the test's own output, which helps when a round
        // fails.
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        // A million passes are far more than are expected before the kill, so the writer is still
        // saving when it is hit.
        instance.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterSwitch), u"K"_s, u"1000000"_s});
        return instance.waitForStarted();
    };
    // Parses the file directly, compares the large value byte by byte and then makes a save of its
    // own. A failed check in here only leaves the lambda, so callers have to ask
    // currentTestFailed() before going on.
    const auto checkTheStoreIsWhole = [&](int round) {
        const auto hive = CRegistryFile::parse(contentsOf(storeFile()));
        QVERIFY2(hive, qPrintable(u"round %1"_s.arg(round)));
        const CRegistryValue* value = hive->value(u"HKEY_CURRENT_USER\\"_s + kWorkspace, u"Bulk"_s);
        QVERIFY(value);
        QCOMPARE(value->data, bulk);
        // The killed instance's lock does not hold up the next save.
        QVERIFY(CSettingsStore::WriteValueAt(kWorkspace, u"After"_s, round));
        QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace, u"After"_s, -1), round);
    };
    {
        QProcess instance;
        QVERIFY(startWriter(instance));
        // K0 is 0 once it is saved and reads as the default -1 until then, so this waits for the
        // first completed save. A kill before it would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(CSettingsStore::ReadValueAt(kWorkspace, u"K0"_s, -1) == 0, 60000);
        // On Unix this sends SIGKILL, which a process cannot catch, so the writer gets no chance
        // to tidy up its lock or temporary file.
        instance.kill();
        QVERIFY(instance.waitForFinished());
        QCOMPARE(instance.exitStatus(), QProcess::CrashExit);
        checkTheStoreIsWhole(0);
        // Without this the test would run on after a failure inside the lambda and bury it under
        // later ones.
        if (QTest::currentTestFailed())
            return;
    }
    // Then instances killed in the middle of writing the store, each at a byte further on: the
    // system ends a process that writes past the file size it may make (SIGXFSZ), and the new
    // store is all a save writes that large.
    const qint64 size = QFileInfo(storeFile()).size();
    constexpr int rounds = 20;
    for (int round = 1; round <= rounds; ++round) {
        // Spreads the limits evenly and keeps them below the full size. For a file of 210,000
        // bytes, round 1 stops at 10,000 and round 20 at 200,000, so no round lets a whole file
        // through.
        const rlim_t limit = rlim_t(size * round / (rounds + 1));
        QProcess instance;
        // The modifier runs in the child after the fork and before the program is loaded. The
        // limits therefore carry over to the writer and do not touch the test itself.
        instance.setChildProcessModifier([limit] {
            const rlimit fileSize{limit, limit};
            // The signal's default action dumps core. A limit of 0 keeps the rounds from leaving
            // core files behind.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            setrlimit(RLIMIT_CORE, &noCore);
        });
        QVERIFY(startWriter(instance));
        QVERIFY(instance.waitForFinished(60000));
        QCOMPARE(instance.exitStatus(), QProcess::CrashExit);
        // For a process ended by a signal the exit code is the signal's number. This proves that
        // the size limit ended the writer, and not some other crash.
        QCOMPARE(instance.exitCode(), SIGXFSZ);
        checkTheStoreIsWhole(round);
        if (QTest::currentTestFailed())
            return;
    }
    // The instances did save before the kills, and nothing of theirs is left.
    QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace, u"K0"_s, -1), 0);
    QCOMPARE(QDir(QFileInfo(storeFile()).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' '),
             u"Tavelin.reg"_s);
}

// Crosses each stored value with each type it can be read as: nine names and five types give 45
// rows. Next to each name stand the types that may succeed; any other combination must fail.
void TestSettingsStore::readsCheckTheType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readType");
    QTest::addColumn<bool>("bSucceeds");

    const QList<int> readTypes = {QMetaType::Int, QMetaType::UInt, QMetaType::QString, QMetaType::QRect,
                                  QMetaType::QByteArray};
    // A dword can be read as signed or unsigned, since the file does not say which it was. Sixteen
    // bytes of binary are a rectangle as well as bytes, whereas a binary value of another length
    // is only bytes.
    const QList<std::pair<QString, QList<int>>> values = {
        {u"Int"_s, {QMetaType::Int, QMetaType::UInt}},
        {u"String"_s, {QMetaType::QString}},
        {u"Binary"_s, {QMetaType::QByteArray}},
        {u"RectSized"_s, {QMetaType::QByteArray, QMetaType::QRect}},
        // From the least to the greatest int: a width no int holds.
        {u"RectTooWide"_s, {QMetaType::QByteArray}},
        {u"Expand"_s, {}},
        {u"Quad"_s, {}},
        {u"ShortDword"_s, {}},
        {u"Missing"_s, {}},
    };
    for (const auto& [name, accepted] : values) {
        for (int type : readTypes)
            QTest::addRow("%s as %s", qPrintable(name), QMetaType(type).name()) << name << type << accepted.contains(type);
    }
}

void TestSettingsStore::readsCheckTheType()
{
    QFETCH(QString, name);
    QFETCH(int, readType);
    QFETCH(bool, bSucceeds);
    // RectSized holds the edges 1, 2, 3 and 4, thus a rectangle at (1, 2) that is 2 wide and 2
    // high. RectTooWide is just as long, so its rejection comes from the numbers and not from the
    // length.
    writeStoreFile(uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
"Int"=dword:00000005
"String"="5"
"Binary"=hex:05,00,00
"RectSized"=hex:01,00,00,00,02,00,00,00,03,00,00,00,04,00,00,00
"RectTooWide"=hex:00,00,00,80,00,00,00,00,ff,ff,ff,7f,00,00,00,00
"Expand"=hex(2):35,00,00,00
"Quad"=hex(b):05,00,00,00,00,00,00,00
"ShortDword"=hex(4):05,00
)"_s.toUtf8());

    CSettingsStore store(false, true);
    QVERIFY(store.Open(kWorkspace));
    const auto [bOk, value] = readAs(store, name, readType);
    QCOMPARE(bOk, bSucceeds);
    if (!bSucceeds)
        QCOMPARE(value, sentinel(readType));
}

void TestSettingsStore::declaredValuesGiveOnlyWhatTheyAllow_data()
{
    QTest::addColumn<const StoredInteger*>("declared");
    QTest::addColumn<CRegistryValue>("stored");
    QTest::addColumn<int>("expected");
    const auto dword = [](DWORD value) { return CRegistryValue::fromDword(value); };
    QTest::newRow("an animation the menus know") << &Stored::MenuAnimation << dword(3) << 3;
    QTest::newRow("the desktop's own animation") << &Stored::MenuAnimation << dword(1000) << 1000;
    // Not among the values the declaration allows, so the read gives the declared default, 0.
    QTest::newRow("an animation of no kind") << &Stored::MenuAnimation << dword(5000) << 0;
    QTest::newRow("shown maximised") << &Stored::ShowCmd << dword(3) << 3;
    // A stored 2 is refused and gives 1, so the window does not come back minimised.
    QTest::newRow("shown minimised") << &Stored::ShowCmd << dword(2) << 1;
    QTest::newRow("an edge") << &Stored::RecentFrameAlignment << dword(0x1000) << 0x1000;
    // 0x3000 is 0x1000 and 0x2000 together. Each row must name a single edge, so a combination
    // gives the default.
    QTest::newRow("two edges at once") << &Stored::RecentFrameAlignment << dword(0x3000) << 0;
    // The default here is 1, as the next row shows, so a 0 coming back really is the stored value.
    QTest::newRow("an option off") << &Stored::Tooltips << dword(0) << 0;
    QTest::newRow("an option neither on nor off") << &Stored::Tooltips << dword(7) << 1;
    // Read as a signed int this dword is negative, which is another reason a plain conversion
    // would not do.
    QTest::newRow("pages beyond any printer") << &Stored::PreviewPages << dword(0x80000000) << 0;
    QTest::newRow("a string for a number") << &Stored::IsVisible << CRegistryValue::fromString(u"0"_s) << 1;
}

// What the store holds reaches the program only as a value its declaration allows, or the
// declared default.
void TestSettingsStore::declaredValuesGiveOnlyWhatTheyAllow()
{
    QFETCH(const StoredInteger*, declared);
    QFETCH(CRegistryValue, stored);
    QFETCH(int, expected);
    const QString key = ProfileStore::kRoot + u"\\Workspace\\Declared"_s;
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(key));
        // The value goes in through the ordinary Write overloads, which do not check it against
        // the declaration; the check under test happens on reading. toDword() and toString() are
        // dereferenced only for the type they fit.
        if (stored.dwType == CRegistryValue::REG_DWORD)
            QVERIFY(store.Write(declared->place.name.toString(), DWORD(*stored.toDword())));
        else
            QVERIFY(store.Write(declared->place.name.toString(), *stored.toString()));
    }
    CSettingsStore store(false, true);
    QVERIFY(store.Open(key));
    // This overload returns the value itself and not a success flag, because a missing or refused
    // value has a defined answer. It takes the name from the declaration and the key from the
    // store, which is why a key of the test's own works.
    QCOMPARE(store.Read(*declared), expected);
}

void TestSettingsStore::deleteKeyRemovesSubkeys()
{
    const QStringList doomed = {kWorkspace, kWorkspace + u"\\Sub"_s, kWorkspace + u"\\Sub\\Deep"_s};
    // The first two names begin with "Workspace" but are its siblings. In plain character order
    // they even sort between Workspace and Workspace\Sub, since - and X come before the backslash,
    // so neither a prefix match nor a run of neighbours would do.
    const QStringList kept = {kRoot + u"\\Workspace-2"_s, kRoot + u"\\WorkspaceX"_s, kRoot + u"\\Settings"_s};
    CSettingsStore store(false, false);
    for (const QString& path : doomed + kept) {
        QVERIFY(store.CreateKey(path));
        QVERIFY(store.Write(u"Value"_s, path));
    }
    // DeleteKey needs no open key: it takes the full path and works on a store that has just been
    // closed.
    store.Close();

    QVERIFY(store.DeleteKey(kRoot + u"\\WORKSPACE"_s));
    // The key is gone whatever the spelling, and deleting a missing key reports failure.
    QVERIFY(!store.DeleteKey(kWorkspace));
    // A deletion is saved at once.
    const QString text = QString::fromUtf8(contentsOf(storeFile()));
    // Checks for the key's own section and for sections below it. The siblings do not match,
    // because their names go on after "Workspace".
    QVERIFY2(!text.contains(u"\\Workspace]"_s) && !text.contains(u"\\Workspace\\"_s), qPrintable(text));
    for (const QString& path : doomed)
        QVERIFY2(!store.Open(path), qPrintable(path));
    for (const QString& path : kept) {
        QVERIFY2(store.Open(path), qPrintable(path));
        QString value;
        QVERIFY(store.Read(u"Value"_s, value));
        QCOMPARE(value, path);
    }

    // Deleting the program's root key leaves nothing of it.
    QVERIFY(store.DeleteKey(kRoot));
    QVERIFY(!store.Open(kRoot));
    // The file itself stays, with nothing but its header, and remains a readable store.
    QCOMPARE(contentsOf(storeFile()), QByteArray("Windows Registry Editor Version 5.00\n\n"));
}

// A key lives only as long as it has values or is otherwise in the file: taking out its last value
// removes the key as well. The Settings key gives the file other content that has to stay.
void TestSettingsStore::deleteValueAndEmptyKey()
{
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kRoot + u"\\Settings"_s));
        QVERIFY(store.Write(u"PreviewPages"_s, 2));
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"First"_s, 1));
        QVERIFY(store.Write(u"Second"_s, 2));
    }
    {
        CSettingsStore store(false, false);
        QVERIFY(store.Open(kWorkspace));
        QVERIFY(store.DeleteValue(u"FIRST"_s));
        // Fails although the spelling is now the original one, because the previous line removed
        // the value without regard to case.
        QVERIFY(!store.DeleteValue(u"First"_s));
        QVERIFY(!store.DeleteValue(u"Missing"_s));
    }
    {
        CSettingsStore store(false, false);
        QVERIFY(store.Open(kWorkspace));
        int n = 0;
        QVERIFY(!store.Read(u"First"_s, n));
        QVERIFY(store.Read(u"Second"_s, n));
        QCOMPARE(n, 2);
        // The last value of the key; once this store is destroyed and saves, the section must be
        // gone.
        QVERIFY(store.DeleteValue(u"Second"_s));
    }
    CSettingsStore store(false, true);
    QVERIFY(!store.Open(kWorkspace));
    QVERIFY(store.Open(kRoot + u"\\Settings"_s));
    const QString text = QString::fromUtf8(contentsOf(storeFile()));
    QVERIFY2(!text.contains(u"Workspace"_s), qPrintable(text));
}

void TestSettingsStore::readOnlyAndAdminStores()
{
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"ApplicationLook"_s, 210));
    }
    // The exact bytes, compared at the end to show that none of the refused calls wrote to the
    // file.
    const QByteArray before = contentsOf(storeFile());
    {
        CSettingsStore store(false, true);
        // Refused even though the key exists: creating asks for write access, whereas Open on the
        // next line does not.
        QVERIFY(!store.CreateKey(kWorkspace));
        QVERIFY(store.Open(kWorkspace));
        QVERIFY(!store.Write(u"ApplicationLook"_s, 211));
        QVERIFY(!store.Write(u"New"_s, u"x"_s));
        QVERIFY(!store.DeleteValue(u"ApplicationLook"_s));
        QVERIFY(!store.DeleteKey(kWorkspace));
        int look = 0;
        QVERIFY(store.Read(u"ApplicationLook"_s, look));
        QCOMPARE(look, 210);
    }
    {
        // The writable flag makes no difference here: a store opened for the administrator's
        // settings finds and creates nothing, even for a key the user's store has.
        CSettingsStore store(true, false);
        QVERIFY(!store.CreateKey(kWorkspace));
        QVERIFY(!store.Open(kWorkspace));
        QVERIFY(!store.DeleteKey(kWorkspace));
    }
    CSettingsStore store(false, false);
    // The second argument asks for the same refusal from an ordinary writable store.
    QVERIFY(!store.DeleteKey(kWorkspace, true));
    QCOMPARE(contentsOf(storeFile()), before);
}

// A path needs Software, a second component and a profile before it can hold values, as the
// profile names the file. bCreatable tells the paths that are merely missing from those that
// cannot exist.
void TestSettingsStore::missingKeysCreateNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("bCreatable");

    QTest::newRow("missing key") << kRoot + u"\\Nothing"_s << true;
    QTest::newRow("missing profile") << u"Software\\"_s + kRegistryKey + u"\\Other\\Workspace"_s << true;
    QTest::newRow("registry key only") << u"Software\\"_s + kRegistryKey << false;
    QTest::newRow("Software only") << u"Software"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("not below Software") << u"Hardware\\A\\B"_s << false;
    // The profile would be "..", which as part of a file path would lead out of the store's
    // folder.
    QTest::newRow("parent folder as profile") << u"Software\\A\\..\\B"_s << false;
}

void TestSettingsStore::missingKeysCreateNothing()
{
    QFETCH(QString, path);
    QFETCH(bool, bCreatable);
    {
        CSettingsStore reader(false, true);
        QVERIFY(!reader.Open(path));
        const auto [bOk, value] = readAs(reader, u"Value"_s, QMetaType::QString);
        QVERIFY(!bOk);
        QCOMPARE(value, sentinel(QMetaType::QString));

        CSettingsStore writer(false, false);
        QVERIFY(!writer.Open(path));
        // No key is open after the failed Open, so there is nowhere to write.
        QVERIFY(!writer.Write(u"Value"_s, 1));
        QVERIFY(!writer.DeleteKey(path));
        // A created key that receives no value is not kept.
        QCOMPARE(writer.CreateKey(path), bCreatable);
        // CreateKey may have succeeded just before, but the key has no values yet.
        QVERIFY(!writer.DeleteValue(u"Value"_s));
    }
    // Checked after both stores are destroyed, since a save would happen at that point. Not even
    // the store's folder may have been made.
    QVERIFY(QDir(configDir()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A save reads the file again and applies only what this store changed, so values another instance
// saved in the meantime are kept.
void TestSettingsStore::mergesWithChangesOnDisk()
{
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"Gone"_s, 1));
    }
    CSettingsStore store(false, false);
    QVERIFY(store.Open(kWorkspace));
    QVERIFY(store.Write(u"Mine"_s, 1));
    // The deletion is still pending when the other instance writes the value back to the file
    // below, so it has to be remembered as a change of its own.
    QVERIFY(store.DeleteValue(u"Gone"_s));

    // Meanwhile another instance saves its own values.
    writeStoreFile(uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
"Gone"=dword:00000001
"Theirs"=dword:00000002

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Settings]
"PreviewPages"=dword:00000003
)"_s.toUtf8());
    // Here the pending changes meet the new file: "Mine" is added, "Gone" is removed and "Theirs"
    // and the Settings key are left alone.
    store.Close();

    QVERIFY(store.Open(kWorkspace));
    int n = 0;
    QVERIFY(store.Read(u"Mine"_s, n));
    QCOMPARE(n, 1);
    QVERIFY(store.Read(u"Theirs"_s, n));
    QCOMPARE(n, 2);
    // The file held the value again at the time of the save, so its absence shows that the
    // deletion was applied to the new content.
    QVERIFY(!store.Read(u"Gone"_s, n));
    QVERIFY(store.Open(kRoot + u"\\Settings"_s));
    QVERIFY(store.Read(u"PreviewPages"_s, n));
    QCOMPARE(n, 3);
}

// While a batch is alive, stores that are closed or destroyed keep their changes in memory, and
// the end of the batch writes them in one save. That save still merges with what others have put
// on disk.
void TestSettingsStore::batchSavesOnceAtItsEnd()
{
    writeStoreFile(uR"(Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\应用程序向导生成的本地应用程序\Tavelin\Workspace]
"Before"=dword:00000001
)"_s.toUtf8());
    const QByteArray before = contentsOf(storeFile());
    {
        const CSettingsStore::Batch batch(kWorkspace);
        for (const QString& key : {u"A"_s, u"B"_s}) {
            // Destroyed at the end of each pass, which outside a batch would save the file each
            // time.
            CSettingsStore store(false, false);
            QVERIFY(store.CreateKey(kWorkspace + u'\\' + key));
            QVERIFY(store.Write(u"Value"_s, 1));
        }
        CSettingsStore reader(false, true);
        QVERIFY(reader.Open(kWorkspace + u"\\A"_s));
        // A deletion is otherwise saved at once, so this shows that the batch holds back that path
        // too.
        QVERIFY(CSettingsStore(false, false).DeleteKey(kWorkspace + u"\\B"_s));
        // Nothing reaches the disk yet; meanwhile another instance saves a value of its own.
        QCOMPARE(contentsOf(storeFile()), before);
        // The Workspace section is the last one in the file, so a line added at the end becomes a
        // value of that key.
        writeStoreFile(before + "\"Theirs\"=dword:00000002\n");
    }
    CSettingsStore store(false, true);
    int n = 0;
    QVERIFY(store.Open(kWorkspace + u"\\A"_s));
    QVERIFY(store.Read(u"Value"_s, n));
    // Created and deleted within the batch, so it must not show up in the file at all.
    QVERIFY(!store.Open(kWorkspace + u"\\B"_s));
    QVERIFY(store.Open(kWorkspace));
    QVERIFY(store.Read(u"Before"_s, n));
    QVERIFY(store.Read(u"Theirs"_s, n));
    QCOMPARE(n, 2);
}

// Two processes save to one file at the same time, 40 times each. Each save reads, merges and
// writes, so without a lock around the whole step one process could overwrite a value the other
// had just added.
void TestSettingsStore::concurrentInstances()
{
    constexpr int kCount = 40;
    const QStringList tags = {u"A"_s, u"B"_s};
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> instances;
    for (const QString& tag : tags) {
        auto& process = instances.emplace_back(std::make_unique<QProcess>());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // Both are started before either is waited for, so that their saves overlap.
        process->start(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(kWriterSwitch), tag, QString::number(kCount)});
    }
    for (const auto& process : instances) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        // A failed write in the child comes back as exit code 1 from writeValues().
        QCOMPARE(process->exitCode(), 0);
    }

    QVERIFY(CRegistryFile::parse(contentsOf(storeFile())));
    CSettingsStore store(false, true);
    QVERIFY(store.Open(kWorkspace));
    for (const QString& tag : tags) {
        for (int i = 0; i < kCount; ++i) {
            int n = -1;
            QVERIFY2(store.Read(tag + QString::number(i), n), qPrintable(tag + QString::number(i)));
            QCOMPARE(n, i);
        }
    }
    QString last;
    QVERIFY(store.Read(u"Last"_s, last));
    // Either writer may have finished last; what matters is that the value is whole and one of the
    // two.
    QVERIFY(tags.contains(last));
    // No lock or temporary file is left behind.
    QCOMPARE(QDir(QFileInfo(storeFile()).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"Tavelin.reg"_s});
}

void TestSettingsStore::locationFollowsXdg_data()
{
    QTest::addColumn<QByteArray>("xdgConfigHome");   // "-" for unset
    QTest::addColumn<QString>("expectedDir");        // relative to a fresh folder that is also HOME

    QTest::newRow("set") << QByteArray("custom/config") << u"custom/config"_s;
    // An empty variable counts as unset, as the XDG base directory specification asks, and must
    // not lead to a path relative to the working directory.
    QTest::newRow("empty") << QByteArray() << u".config"_s;
    QTest::newRow("unset") << QByteArray("-") << u".config"_s;
}

void TestSettingsStore::locationFollowsXdg()
{
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expectedDir);
    // This folder does not exist yet, so the store must also create the folders that lead to its
    // file.
    const QString home = configDir() + u"/home"_s;
    qputenv("HOME", QFile::encodeName(home));
    // A byte array cannot tell unset from empty in a data row, so "-" stands for unset.
    if (xdgConfigHome == "-")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgConfigHome.isEmpty() ? QByteArray() : QFile::encodeName(home) + '/' + xdgConfigHome);
    {
        CSettingsStore store(false, false);
        QVERIFY(store.CreateKey(kWorkspace));
        QVERIFY(store.Write(u"ApplicationLook"_s, 212));
    }
    QVERIFY(QFile::exists(ProfileStore::fileIn(home + u'/' + expectedDir)));

    // The location is found again at each open.
    CSettingsStore store(false, true);
    QVERIFY(store.Open(kWorkspace));
    // Moves the location to a folder without a store file while the store is still open. The next
    // Open must fail there and not answer from the file it read before.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
    QVERIFY(!store.Open(kWorkspace));
}

// Written out instead of using QTEST_MAIN, because a process started as a writer must not run the
// tests.
int main(int argc, char** argv)
{
    // Comes first, since the tests ask applicationFilePath() for the executable to start and that
    // needs an application object.
    QCoreApplication app(argc, argv);
    // The program name, the switch, the tag and the count make four. Other argument lists go on to
    // Qt Test, so its own options still work.
    if (argc == 4 && qstrcmp(argv[1], kWriterSwitch) == 0)
        return writeValues(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestSettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstore.moc"
