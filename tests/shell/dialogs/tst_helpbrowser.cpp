#include "platform/Language.h"
#include "platform/widgets/HelpBrowser.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace zr515;

namespace {
// Every page a window of the program opens.
const QStringList kTopics = {"general.htm", "chinfo.htm", "optfeatures.htm", "keyassign.htm",
                             "chEdit.htm",  "chcopy.htm", "freqcopy.htm",    "qtdqtcopy.htm"};

QString pageTitle(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression title("<title>(.*)</title>");
    return title.match(QString::fromUtf8(file.readAll())).captured(1);
}
} // namespace

class TestHelpBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallLanguage(true); }

    void topicOpens_data();
    void topicOpens();
    void linksLeadToPages_data();
    void linksLeadToPages();
    void missingPage_data();
    void missingPage();
    void followsLinksAndGoesBack();
    void oneWindowFollowsTheLanguage();
};

void TestHelpBrowser::topicOpens_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("page");
    for (const bool english : {true, false}) {
        for (const QString &page : kTopics)
            QTest::addRow("%s %s", english ? "en" : "zh", qPrintable(page)) << english << page;
    }
}

void TestHelpBrowser::topicOpens()
{
    QFETCH(bool, english);
    QFETCH(QString, page);
    HelpBrowser help([english] { return english; });
    help.showTopic(page);

    auto *browser = help.findChild<QTextBrowser *>("TextBrowser");
    QVERIFY(help.isVisible());
    const QString path = HelpBrowser::PageFolder(english) + page;
    QCOMPARE(browser->source(), QUrl("qrc" + path));
    const QString title = pageTitle(path);
    QVERIFY(!title.isEmpty());
    QCOMPARE(browser->documentTitle(), title);
    // Chinese pages are read as UTF-8, not as Latin-1.
    QVERIFY2(browser->toPlainText().contains(title), qPrintable(browser->toPlainText().left(200)));
}

void TestHelpBrowser::linksLeadToPages_data()
{
    QTest::addColumn<QString>("path");
    for (const bool english : {true, false}) {
        QDirIterator pages(HelpBrowser::PageFolder(english));
        while (pages.hasNext()) {
            const QString path = pages.next();
            QTest::addRow("%s", qPrintable(path)) << path;
        }
    }
}

void TestHelpBrowser::linksLeadToPages()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    const QString folder = path.left(path.lastIndexOf('/') + 1);

    static const QRegularExpression href("href=\"([^\"#]*)(#([^\"]*))?\"");
    static const QRegularExpression anchorName("<a name=\"([^\"]+)\"");
    QRegularExpressionMatchIterator links = href.globalMatch(html);
    QVERIFY(links.hasNext());
    while (links.hasNext()) {
        const QRegularExpressionMatch link = links.next();
        const QString target = link.captured(1).isEmpty() ? path : folder + link.captured(1);
        QVERIFY2(QFile::exists(target), qPrintable(link.captured(0)));
        if (link.captured(3).isEmpty())
            continue;
        QFile targetFile(target);
        QVERIFY(targetFile.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(targetFile.readAll())
                     .contains(QStringLiteral("<a name=\"%1\"").arg(link.captured(3))),
                 qPrintable(link.captured(0)));
    }
}

void TestHelpBrowser::missingPage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");

    QTest::newRow("en") << true << "nosuch.htm"
                        << "The help page \"nosuch.htm\" is not available.";
    QTest::newRow("zh") << false << "nosuch.htm"
                        << "找不到帮助页面\"nosuch.htm\"。";
    QTest::newRow("outside the folder") << true << "../en/general.htm"
                                        << "The help page \"../en/general.htm\" is not available.";
}

void TestHelpBrowser::missingPage()
{
    QFETCH(bool, english);
    QFETCH(QString, page);
    InstallLanguage(english);
    HelpBrowser help([english] { return english; });
    help.showTopic(page);
    InstallLanguage(true);

    QVERIFY(help.isVisible());
    QTEST(help.findChild<QTextBrowser *>("TextBrowser")->toPlainText().split('\n').value(1), "message");
}

void TestHelpBrowser::followsLinksAndGoesBack()
{
    HelpBrowser help([] { return true; });
    help.showTopic("general.htm");
    auto *browser = help.findChild<QTextBrowser *>("TextBrowser");
    auto *back = help.findChild<QToolButton *>("CommandBack");
    QVERIFY(!back->isEnabled());

    emit browser->anchorClicked(QUrl("chinfo.htm"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/en/chinfo.htm"));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(browser->source(), QUrl("qrc:/help/en/general.htm"));

    emit browser->anchorClicked(QUrl("missing.htm"));
    QVERIFY(browser->toPlainText().contains("missing.htm"));
    help.findChild<QToolButton *>("CommandContents")->click();
    QCOMPARE(browser->source(), QUrl("qrc:/help/en/general.htm"));
}

void TestHelpBrowser::oneWindowFollowsTheLanguage()
{
    bool english = true;
    HelpBrowser help([&english] { return english; });
    auto *browser = help.findChild<QTextBrowser *>("TextBrowser");
    help.showTopic("general.htm");
    help.showTopic("chinfo.htm");
    QCOMPARE(help.windowTitle(), QString("ZR515 Help"));

    english = false;
    InstallLanguage(false);
    help.showTopic("keyassign.htm");
    InstallLanguage(true);

    QCOMPARE(browser->source(), QUrl("qrc:/help/zh/keyassign.htm"));
    QCOMPARE(help.windowTitle(), QString("ZR515 帮助"));
    // English pages do not come back through Back.
    QVERIFY(!help.findChild<QToolButton *>("CommandBack")->isEnabled());
}

QTEST_MAIN(TestHelpBrowser)
#include "tst_helpbrowser.moc"
