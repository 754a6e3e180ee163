// The application name when the program's module has no string 57344: the executable's base
// name, as the caption of the framework's message boxes and as the settings store's key.
#include "AfxWin.h"
#include "AppStrings.h"
#include "MessageBoxWatch.h"
#include "ResourceImageEdit.h"
#include "ResourceModule.h"
#include "SettingsStore.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "Wnd.h"
#include "resource.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

const QString kRegistryKey = u"应用程序向导生成的本地应用程序"_s;

// The program's module with the first string of 57344's block emptied, which is how a block
// says that it has no such string; the block's other strings stay.
QByteArray moduleWithoutAppTitle()
{
    QFile program(u":/modules/Tavelin.res"_s);
    if (!program.open(QIODevice::ReadOnly))
        qFatal("the program's module is not embedded");
    const QByteArray image = program.readAll();
    const quint16 blockId = AFX_IDS_APP_TITLE / 16 + 1;
    static_assert(AFX_IDS_APP_TITLE % 16 == 0);
    const auto block = CResourceModule::fromData(image)->find(RT_STRING, blockId);
    if (!block)
        qFatal("no string block %d", blockId);
    const qsizetype titleLength = qFromLittleEndian<quint16>(block->constData());
    const QByteArray emptied = QByteArray(2, '\0') + block->mid(2 + 2 * titleLength);
    return ResourceImageEdit::withResource(image, RT_STRING, blockId, emptied);
}

QString executableBaseName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

QString storeFileOf(const QString& profile)
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u'/' + kRegistryKey + u'/' + profile + u".reg"_s;
}

} // namespace

class TestAppTitle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxCaptionIsTheExecutableName();
    void storeKeyIsTheExecutableName();

private:
    QTemporaryDir m_dir;
};

void TestAppTitle::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray image = moduleWithoutAppTitle();
    QFile module(m_dir.filePath(u"Tavelin.res"_s));
    QVERIFY(module.open(QIODevice::WriteOnly) && module.write(image) == image.size());
    module.close();
    AfxSetResourceModules({module.fileName(), u":/modules/afx.res"_s});
    QVERIFY(AfxLoadString(AFX_IDS_APP_TITLE).isEmpty());
    QCOMPARE(AfxLoadString(AFX_IDS_IDLEMESSAGE), u"就绪"_s);
    QCOMPARE(executableBaseName(), u"tst_apptitle"_s);
}

// The one message box of the program's own, when the web engine cannot start.
void TestAppTitle::messageBoxCaptionIsTheExecutableName()
{
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    MessageBoxWatch boxes;
    QByteArray programName = "tavelin";
    char* argv[] = {programName.data()};
    QCOMPARE(AfxWinMain(1, argv), EXIT_FAILURE);
    QCOMPARE(boxes.titles(), QStringList{executableBaseName()});
    QCOMPARE(boxes.texts(), QStringList{AfxLoadString(IDS_OLE_INIT_FAILED)});
    QCOMPARE(theApp.m_pszAppName, executableBaseName());
}

// The frame writes its style into the store as it is built: under the executable's name, in a
// store file of that name, and nothing under the name the string would have given.
void TestAppTitle::storeKeyIsTheExecutableName()
{
    AfxWinInit({u"tavelin"_s});
    QVERIFY(theApp.InitInstance());
    QVERIFY(theApp.m_pMainWnd);
    theApp.m_pMainWnd->DestroyWindow();
    const QString root = u"Software\\"_s + kRegistryKey + u'\\';
    QCOMPARE(CSettingsStore::ReadValueAt(root + executableBaseName() + u"\\Workspace"_s, u"ApplicationLook"_s, -1),
             int(ID_STYLE_VS2008));
    QVERIFY(QFile::exists(storeFileOf(executableBaseName())));
    QCOMPARE(CSettingsStore::ReadValueAt(root + u"Tavelin\\Workspace"_s, u"ApplicationLook"_s, -1), -1);
    QVERIFY(!QFile::exists(storeFileOf(u"Tavelin"_s)));
}

QTEST_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
