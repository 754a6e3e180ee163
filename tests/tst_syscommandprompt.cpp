// Which string is the prompt of a highlighted system-menu command.
#include "SysCommandPrompt.h"
#include <QTest>

// Maps a system-menu command to the string that explains it while it is highlighted. Commands from
// 0xF000 to 0xF1EF go in blocks of sixteen, counted from string 0xEF00: 0xF12F lies in block 0x12
// and gives 0xEF12, which is 61202. Everything from 0xFF00 up shares 0xEF1F, and a command outside
// both ranges is its own prompt. The rows sit on both sides of each boundary.
class TestSysCommandPrompt : public QObject {
    Q_OBJECT

private slots:
    void promptNumber_data();
    void promptNumber();
};

void TestSysCommandPrompt::promptNumber_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<uint>("prompt");
    QTest::newRow("size, the first") << 0xF000u << 0xEF00u;
    QTest::newRow("move") << 0xF010u << 0xEF01u;
    QTest::newRow("close") << 0xF060u << 61190u;
    QTest::newRow("restore") << 0xF120u << 61202u;
    QTest::newRow("inside a block of sixteen") << 0xF12Fu << 61202u;
    QTest::newRow("the last") << 0xF1EFu << 0xEF1Eu;
    QTest::newRow("just after the last") << 0xF1F0u << 0xF1F0u;
    QTest::newRow("just before the first") << 0xEFFFu << 0xEFFFu;
    QTest::newRow("first child window") << 0xFF00u << 0xEF1Fu;
    QTest::newRow("highest command") << 0xFFFFu << 0xEF1Fu;
    QTest::newRow("just before the child windows") << 0xFEFFu << 0xFEFFu;
    QTest::newRow("an ordinary command") << 1234u << 1234u;
}

void TestSysCommandPrompt::promptNumber()
{
    QFETCH(uint, command);
    QFETCH(uint, prompt);
    QCOMPARE(AfxSysCommandPromptID(command), prompt);
}

QTEST_GUILESS_MAIN(TestSysCommandPrompt)
#include "tst_syscommandprompt.moc"
