// Start-ups whose main window cannot be built because a resource it needs is missing or
// broken: the framework's one message, no window, a failing exit status, and no window
// object touched after it is gone.
#include "AfxWin.h"
#include "FrameworkStrings.h"
#include "MessageBoxWatch.h"
#include "ResourceImageEdit.h"
#include "ResourceModule.h"
#include "ResourceTypeAndLanguages.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "resource.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how the program's entry point fails when its frame cannot be built. Each data row names
// one resource by type and number, and the test writes a copy of the program's resource image with
// that resource changed. It registers the copy in place of the good image, then runs AfxWinMain in
// this process. The message box watch must exist before that call, and the temporary directory
// must outlive it.
class TestStartupFailures : public QObject {
    Q_OBJECT

private slots:
    void frameThatCannotBeBuiltEndsStartUp_data();
    void frameThatCannotBeBuiltEndsStartUp();
};

void TestStartupFailures::frameThatCannotBeBuiltEndsStartUp_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("name");
    // An empty optional stands for a resource taken out; bytes replace its contents.
    QTest::addColumn<std::optional<QByteArray>>("data");
    QTest::newRow("no menu 128") << int(RT_MENU) << int(IDR_FRAME) << std::optional<QByteArray>();
    QTest::newRow("no toolbar 129") << int(RT_TOOLBAR) << int(IDR_FRAME_HICOLOR) << std::optional<QByteArray>();
    // A bitmap header that promises more than the data holds.
    QTest::newRow("undecodable bitmap 129") << int(RT_BITMAP) << int(IDR_FRAME_HICOLOR)
                                            << std::optional<QByteArray>(QByteArray(40, '\xFF'));
}

void TestStartupFailures::frameThatCannotBeBuiltEndsStartUp()
{
    QFETCH(int, type);
    QFETCH(int, name);
    QFETCH(std::optional<QByteArray>, data);

    QFile program(u":/modules/Tavelin.res"_s);
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray image = program.readAll();
    const QByteArray faulty = ResourceImageEdit::withResource(image, quint16(type), quint16(name), data);
    // Without this, an edit that matched no resource would leave a good image, and the start-up
    // would not be put to the test.
    QVERIFY(faulty != image);
    QTemporaryDir dir;
    QFile module(dir.filePath(u"Tavelin.res"_s));
    QVERIFY(module.open(QIODevice::WriteOnly) && module.write(faulty) == faulty.size());
    // Closing flushes QFile's buffer, so the whole image is on disk before the file is used by
    // name.
    module.close();
    AfxSetResourceModules({module.fileName(), u":/modules/afx.res"_s});

    MessageBoxWatch boxes;

    QByteArray programName = "tavelin";
    char* argv[] = {programName.data()};
    QCOMPARE(AfxWinMain(1, argv), EXIT_FAILURE);
    const QStringList messages = boxes.texts();
    // Comparing whole lists also fails on a second message, and a failure returns before front()
    // could meet an empty list.
    QCOMPARE(messages, QStringList{AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC)});
    QCOMPARE(messages.front(), u"Failed to create empty document."_s);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    // Runs the event loop so that events and timers still pending after the failure get their
    // chance to reach a destroyed window or show one.
    QTest::qWait(100);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), widget->metaObject()->className());
}

QTEST_MAIN(TestStartupFailures)
#include "tst_startupfailures.moc"
