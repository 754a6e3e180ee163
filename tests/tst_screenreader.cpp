// What a screen reader reads of the portal's page: with the desktop's accessibility bus saying
// that a screen reader or another assistive technology runs (as Orca and the desktop's settings
// say it), the page's heading, text and links are in the accessibility tree beside the program's
// own widgets; without, the engine keeps the page out of it. Of the program's own windows and
// widgets, the tree holds only those that show.
#include "MainFrame.h"
#include "PortalSession.h"
#include "WebBrowserControl.h"
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTest>
#include <QWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "<!doctype html><html lang=\"zh\"><head><meta charset=\"utf-8\"><title>片库</title></head>"
                        "<body><h1>热门推荐</h1><p>本周上映的影片</p><a href=\"/next.html\">下一页</a></body></html>";

// Calls visit with each element of the accessibility tree from node down.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (!node || depth > 40)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit, depth + 1);
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void pageIsReadWhileAnAssistiveTechnologyRuns_data();
    void pageIsReadWhileAnAssistiveTechnologyRuns();
    void treeHoldsOnlyWhatShows();
};

void TestScreenReader::pageIsReadWhileAnAssistiveTechnologyRuns_data()
{
    QTest::addColumn<QString>("said"); // the accessibility bus's property set to true; none for none
    QTest::addColumn<bool>("read");
    QTest::newRow("screen reader") << u"ScreenReaderEnabled"_s << true;
    QTest::newRow("another assistive technology") << u"IsEnabled"_s << true;
    QTest::newRow("none") << QString() << false;
}

void TestScreenReader::pageIsReadWhileAnAssistiveTechnologyRuns()
{
    QFETCH(QString, said);
    QFETCH(bool, read);
    if (!said.isEmpty()) {
        // As Orca says it: the session's accessibility bus starts for the question.
        QDBusInterface status(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s,
                              QDBusConnection::sessionBus());
        const QDBusReply<void> set = status.call(u"Set"_s, u"org.a11y.Status"_s, said, QVariant::fromValue(QDBusVariant(true)));
        QVERIFY2(set.isValid(), qPrintable(set.error().message()));
    }
    PortalSession session(page);
    session.server().setRoute(u"/next.html"_s, "text/html", "<p>next</p>");
    QVERIFY(session.start());
    session.waitForLoad();

    QList<QPair<QAccessible::Role, QString>> tree;
    const auto pageIsThere = [&] {
        tree.clear();
        walk(QAccessible::queryAccessibleInterface(session.frame()->GetSafeHwnd()), [&](QAccessibleInterface* node) {
            tree.append({node->role(), node->text(QAccessible::Name)});
        });
        return tree.contains({QAccessible::Heading, u"热门推荐"_s}) && tree.contains({QAccessible::Link, u"下一页"_s});
    };
    if (read) {
        QTRY_VERIFY_WITH_TIMEOUT(pageIsThere(), 20000);
    } else {
        // The engine was not asked to: it leaves the page out.
        QVERIFY(!pageIsThere());
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"));
    }
    // The program's own widgets are read in every case.
    QVERIFY(tree.contains({QAccessible::PushButton, u"后退"_s}));
}

void TestScreenReader::treeHoldsOnlyWhatShows()
{
    PortalSession session(page);
    QVERIFY(session.start());
    session.waitForLoad();

    // Every node from the application down, and the toolbar's own children in order.
    QStringList hidden, bar;
    walk(QAccessible::queryAccessibleInterface(qApp), [&](QAccessibleInterface* node) {
        if (node->state().invisible)
            hidden.append(node->text(QAccessible::Name) + u" ("_s + QString::number(node->role(), 16) + u')');
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child);
            QCOMPARE(node->indexOfChild(child), i);
            if (node->role() == QAccessible::ToolBar)
                bar.append(child->text(QAccessible::Name));
        }
    });
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u", ")));
    QCOMPARE(bar, (QStringList{u"后退"_s, u"前进"_s, u"重新加载"_s, QString(), u"关于"_s}));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
