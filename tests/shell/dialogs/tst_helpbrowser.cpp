/*
 * Drives the help window through its public calls and through child widgets found by object name:
 * the text browser "TextBrowser" and the "CommandBack" and "CommandContents" buttons. Each
 * HelpBrowser gets a function that it asks for the current language. Tests flip that function's
 * answer together with InstallLanguage to act like a user switching language. Page checks read the
 * bundled pages straight from the resource folders, so titles, links and anchors are compared with
 * the files themselves. The placement tests call the static PlaceInside with fixed numbers, then
 * check a real window against the real screen.
 */
#include "platform/Language.h"
#include "platform/widgets/HelpBrowser.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace zr515;

namespace {
// Every page a window of the program opens.
const QStringList kTopics = {"general.htm", "chinfo.htm", "optfeatures.htm", "keyassign.htm",
                             "chEdit.htm",  "chcopy.htm", "freqcopy.htm",    "qtdqtcopy.htm"};

// Returns the text between the first <title> and the last </title> on one line, since '.' in
// QRegularExpression does not match a newline by default. An unreadable file or a page without a
// title gives an empty string, which topicOpens rejects.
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
    // Tests that change the language put English back afterwards, so every test starts from the
    // English installed here.
    void initTestCase() { InstallLanguage(true); }

    void topicOpens_data();
    void topicOpens();
    void linksLeadToPages_data();
    void linksLeadToPages();
    void missingPage_data();
    void missingPage();
    void followsLinksAndGoesBack();
    void oneWindowFollowsTheLanguage();
    void languageSwitchReloadsThePage_data();
    void languageSwitchReloadsThePage();
    void placeInside_data();
    void placeInside();
    void opensInsideTheScreen_data();
    void opensInsideTheScreen();
};

void TestHelpBrowser::topicOpens_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("page");
    // Sixteen rows, each topic once per language, named like "en general.htm" or "zh chinfo.htm".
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
    // PageFolder gives a resource path, so prefixing "qrc" yields the URL the browser reports, as
    // in qrc:/help/en/chinfo.htm.
    const QString path = HelpBrowser::PageFolder(english) + page;
    QCOMPARE(browser->source(), QUrl("qrc" + path));
    const QString title = pageTitle(path);
    // An empty title would let the next two checks pass on almost any page, so a title must be
    // found first.
    QVERIFY(!title.isEmpty());
    QCOMPARE(browser->documentTitle(), title);
    // Chinese pages are read as UTF-8, not as Latin-1.
    QVERIFY2(browser->toPlainText().contains(title), qPrintable(browser->toPlainText().left(200)));
}

void TestHelpBrowser::linksLeadToPages_data()
{
    QTest::addColumn<QString>("path");
    for (const bool english : {true, false}) {
        // Every entry in both page folders becomes a row, so a page added to the resources is
        // checked without editing this test.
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
    // Keeps the trailing slash: for :/help/en/general.htm the folder is :/help/en/, to which
    // relative link targets are appended.
    const QString folder = path.left(path.lastIndexOf('/') + 1);

    // Group 1 is the file part of an href and group 3 its anchor. href="chinfo.htm#top" gives
    // chinfo.htm and top, while href="#model" gives an empty file part, which is then taken as the
    // page itself.
    static const QRegularExpression href("href=\"([^\"#]*)(#([^\"]*))?\"");
    static const QRegularExpression anchorName("<a name=\"([^\"]+)\"");
    QRegularExpressionMatchIterator links = href.globalMatch(html);
    // Each page must hold at least one link.
    QVERIFY(links.hasNext());
    while (links.hasNext()) {
        const QRegularExpressionMatch link = links.next();
        const QString target = link.captured(1).isEmpty() ? path : folder + link.captured(1);
        QVERIFY2(QFile::exists(target), qPrintable(link.captured(0)));
        // A link without an anchor only needs its file to exist. With an anchor, the target page
        // must also contain a matching <a name="..."> as text.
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
    // A path that climbs out of the language folder counts as missing even though the English page
    // it names exists.
    QTest::newRow("outside the folder") << true << "../en/general.htm"
                                        << "The help page \"../en/general.htm\" is not available.";
}

void TestHelpBrowser::missingPage()
{
    QFETCH(bool, english);
    QFETCH(QString, page);
    // The language is installed before construction so the missing-page message comes out
    // translated. English is put back once the page is shown.
    InstallLanguage(english);
    HelpBrowser help([english] { return english; });
    help.showTopic(page);
    InstallLanguage(true);

    QVERIFY(help.isVisible());
    // The message is expected on the second line of the plain text. value(1) yields an empty
    // string when there is no second line, so a shorter text fails the comparison instead of
    // crashing.
    QTEST(help.findChild<QTextBrowser *>("TextBrowser")->toPlainText().split('\n').value(1), "message");
}

void TestHelpBrowser::followsLinksAndGoesBack()
{
    HelpBrowser help([] { return true; });
    help.showTopic("general.htm");
    auto *browser = help.findChild<QTextBrowser *>("TextBrowser");
    auto *back = help.findChild<QToolButton *>("CommandBack");
    QVERIFY(!back->isEnabled());

    // A relative link resolves against the current page's folder, and following it enables Back.
    emit browser->anchorClicked(QUrl("chinfo.htm"));
    QCOMPARE(browser->source(), QUrl("qrc:/help/en/chinfo.htm"));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(browser->source(), QUrl("qrc:/help/en/general.htm"));

    // A link to a page that does not exist shows the missing-page text naming it. Contents then
    // leads back to general.htm.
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
    // Showing a second topic reuses the same window.
    help.showTopic("chinfo.htm");
    QCOMPARE(help.windowTitle(), QString("ZR515 Help"));

    // Flipping the captured flag and the installed language before the next showTopic makes the
    // same window load the Chinese page and retitle itself.
    english = false;
    InstallLanguage(false);
    help.showTopic("keyassign.htm");
    InstallLanguage(true);

    QCOMPARE(browser->source(), QUrl("qrc:/help/zh/keyassign.htm"));
    QCOMPARE(help.windowTitle(), QString("ZR515 帮助"));
    // English pages do not come back through Back.
    QVERIFY(!help.findChild<QToolButton *>("CommandBack")->isEnabled());
}

void TestHelpBrowser::languageSwitchReloadsThePage_data()
{
    QTest::addColumn<bool>("english");      // the language before the switch
    QTest::addColumn<QStringList>("steps"); // "show:PAGE", "link:PAGE" or "back"
    QTest::addColumn<QString>("page");      // shown after the switch; empty: the missing-page text
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("contents");

    QTest::newRow("to Chinese") << true << QStringList{"show:chinfo.htm"} << "zh/chinfo.htm"
                                << "ZR515 帮助"
                                << "目录(&C)";
    QTest::newRow("to English") << false << QStringList{"show:keyassign.htm"} << "en/keyassign.htm"
                                << "ZR515 Help"
                                << "&Contents";
    // The anchor survives the switch: the same fragment is expected on the page in the other
    // folder.
    QTest::newRow("at an anchor") << true << QStringList{"show:general.htm#model"} << "zh/general.htm#model"
                                  << "ZR515 帮助"
                                  << "目录(&C)";
    QTest::newRow("after a link") << true << QStringList{"show:general.htm", "link:optfeatures.htm"}
                                  << "zh/optfeatures.htm"
                                  << "ZR515 帮助"
                                  << "目录(&C)";
    QTest::newRow("after Back") << false << QStringList{"show:general.htm", "link:chinfo.htm", "back"}
                                << "en/general.htm"
                                << "ZR515 Help"
                                << "&Contents";
    // An empty page means the missing-page text is expected in the new language rather than a URL.
    QTest::newRow("missing page") << true << QStringList{"show:nosuch.htm"} << ""
                                  << "ZR515 帮助"
                                  << "目录(&C)";
}

void TestHelpBrowser::languageSwitchReloadsThePage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, steps);
    QFETCH(QString, page);
    InstallLanguage(english);
    // The function captures english by reference, so flipping it below changes the answer the
    // window gets.
    HelpBrowser help([&english] { return english; });
    auto *browser = help.findChild<QTextBrowser *>("TextBrowser");
    for (const QString &step : steps) {
        // step.mid(5) drops the five-character "show:" or "link:" prefix. Any other step clicks
        // Back.
        if (step.startsWith("show:"))
            help.showTopic(step.mid(5));
        else if (step.startsWith("link:"))
            emit browser->anchorClicked(QUrl(step.mid(5)));
        else
            help.findChild<QToolButton *>("CommandBack")->click();
    }

    // Setting > Set Language changes the language while the window is open.
    english = !english;
    InstallLanguage(english);
    QFETCH(QString, title);
    // QTRY_COMPARE keeps processing events until the title matches or the timeout passes, so an
    // update delivered through the event loop is still seen.
    QTRY_COMPARE(help.windowTitle(), title);
    QTEST(help.findChild<QToolButton *>("CommandContents")->text(), "contents");
    if (page.isEmpty()) {
        QVERIFY2(browser->toPlainText().contains(english ? "is not available" : "找不到帮助页面"),
                 qPrintable(browser->toPlainText()));
    } else {
        QCOMPARE(browser->source(), QUrl("qrc:/help/" + page));
    }
    // Pages of the old language do not come back through Back.
    QVERIFY(!help.findChild<QToolButton *>("CommandBack")->isEnabled());
    // Restores English for the tests that follow.
    InstallLanguage(true);
}

void TestHelpBrowser::placeInside_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QRect>("around");
    QTest::addColumn<QRect>("expected");

    // Frames below: a 36-pixel title bar, 8-pixel borders.
    QTest::newRow("centred on a 1024x768 screen")
        << QRect(0, 0, 1024, 740) << QSize(640, 520) << QRect() << QRect(191, 109, 640, 520);
    // The expected rects centre the window on a point. Here the covered window's centre is (499,
    // 799), so x = 499 − 320 = 179, and y is pushed up until the bottom border fits: 740 − 8 − 520
    // = 212. In the first row the area's centre (511, 369) gives 191 and 109 the same way.
    QTest::newRow("over a window low on the screen")
        << QRect(0, 0, 1024, 740) << QSize(640, 520) << QRect(100, 500, 800, 600)
        << QRect(179, 212, 640, 520);
    // A 480-pixel area leaves 480 − 36 − 8 = 436 for the window, so the window is shortened and
    // sits just under the title bar at y = 36.
    QTest::newRow("screen lower than the window")
        << QRect(0, 0, 800, 480) << QSize(640, 520) << QRect() << QRect(79, 36, 640, 436);
    // Likewise the width becomes 600 − 8 − 8 = 584, at x = 8.
    QTest::newRow("screen narrower than the window")
        << QRect(0, 0, 600, 768) << QSize(640, 520) << QRect() << QRect(8, 123, 584, 520);
    // Coordinates stay absolute: the second screen's centre (2559, 449) gives 2239 and 189.
    QTest::newRow("second screen on the right")
        << QRect(1920, 0, 1280, 900) << QSize(640, 520) << QRect() << QRect(2239, 189, 640, 520);
    // Centring over a window hanging off the left would give x = −500, so x is held at the 8-pixel
    // border. Vertically, 359 − 260 gives 99.
    QTest::newRow("left past the screen's edge")
        << QRect(0, 0, 1280, 900) << QSize(640, 520) << QRect(-500, 100, 640, 520) << QRect(8, 99, 640, 520);
    // The area starts at y = 30, so the top is held at 30 + 36 = 66, below both the panel and the
    // title bar.
    QTest::newRow("below a panel at the top")
        << QRect(0, 30, 1024, 738) << QSize(640, 520) << QRect(0, 0, 10, 10) << QRect(8, 66, 640, 520);
}

void TestHelpBrowser::placeInside()
{
    QFETCH(QRect, available);
    QFETCH(QSize, preferred);
    QFETCH(QRect, around);
    const QRect placed = HelpBrowser::PlaceInside(available, preferred, around, QMargins(8, 36, 8, 8));
    QTEST(placed, "expected");
    // Whatever the numbers, the window plus its frame must lie within the available area.
    QVERIFY(available.contains(placed.marginsAdded(QMargins(8, 36, 8, 8))));
}

void TestHelpBrowser::opensInsideTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("movedTo"); // where the user left it before closing it; (-1, -1): never shown

    QTest::newRow("first time") << QSize(640, 520) << QPoint(-1, -1);
    QTest::newRow("taller than the screen") << QSize(640, 2000) << QPoint(-1, -1);
    // A window left far off the screen before closing must be brought back inside when shown
    // again.
    QTest::newRow("left low on the screen") << QSize(640, 520) << QPoint(40, 2000);
    QTest::newRow("left on the right") << QSize(640, 520) << QPoint(5000, 10);
}

void TestHelpBrowser::opensInsideTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, movedTo);
    // The program's window, low on the screen, is the active one.
    QWidget program;
    const QRect available = program.screen()->availableGeometry();
    // The program's window sits 100 pixels above the bottom of the available area and is made
    // active. The help window must still end up inside the screen with an active window this near
    // the bottom.
    program.setGeometry(available.left() + 10, available.bottom() - 100, available.width() / 2, 300);
    program.show();
    QApplication::setActiveWindow(&program);

    HelpBrowser help([] { return true; });
    help.resize(size);
    // Showing, closing and moving act like a user who dragged the window away before closing it.
    if (movedTo != QPoint(-1, -1)) {
        help.showTopic("general.htm");
        help.close();
        help.move(movedTo);
    }
    help.showTopic("chinfo.htm");
    QVERIFY(help.isVisible());
    // On failure the message gives the window's position and size and the available area's size.
    QVERIFY2(available.contains(help.frameGeometry()), qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                                                      .arg(help.x())
                                                                      .arg(help.y())
                                                                      .arg(help.width())
                                                                      .arg(help.height())
                                                                      .arg(available.width())
                                                                      .arg(available.height())));
    // Before the window manager has told its frame, room is left for a
    // title bar above the window.
    if (movedTo == QPoint(-1, -1))
        QVERIFY(help.geometry().top() - available.top() >= 20);
}

QTEST_MAIN(TestHelpBrowser)
#include "tst_helpbrowser.moc"
