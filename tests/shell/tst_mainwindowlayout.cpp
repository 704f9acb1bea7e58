/*
 * Qt Test cases for how the main window looks and behaves to a user: the navigation tree's labels
 * fit the left pane in either language and at a large font, a pane dragged narrow scrolls
 * sideways, keys on tree nodes raise editor windows without opening duplicates, buttons of editors
 * too large for a small work area can be scrolled to and clicked, the help window follows a
 * language switch, and the window grows to fit its first channel window. Each case builds its own
 * MainWindowFixture. init() and cleanup() wrap each case in a fresh SettingsSandbox, so no case
 * sees a layout remembered by an earlier one. The file-local helpers find the tree by object name
 * and its items by the key stored in UserRole.
 */
#include "editors/FormChannelEdit.h"
#include "editors/FormChannelInformation.h"
#include "editors/FormKeySetting.h"
#include "editors/FormOption.h"
#include "platform/widgets/HelpBrowser.h"
#include "shell/EditorWindows.h"
#include "shell/LeftPane.h"
#include "shell/dialogs/FormLanguage.h"
#include "storage/SettingsStore.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SettingsSandbox.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

using namespace zr515;

// Registers EditorKind with the meta-type system so that the smallWorkAreaScrolls data column and
// QFETCH can carry it.
Q_DECLARE_METATYPE(zr515::EditorKind)

namespace {
// Searches the whole window for the tree by object name; QObject::findChild returns nullptr when
// nothing matches.
QTreeWidget *treeOf(MainWindowFixture &f)
{
    return f.window->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
}

// QTreeWidgetItemIterator visits every item in pre-order, including children of collapsed items,
// and the first item whose column-0 UserRole string equals key wins; nullptr if none.
QTreeWidgetItem *nodeWithKey(QTreeWidget *tree, const QString &key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

// Chooses English in Setting > Set Language (index 0) or Chinese (index 1).
void switchLanguage(MainWindowFixture &f, bool english)
{
    // The handler is registered before the menu action fires, because firing the action is what
    // opens the language dialog.
    whenDialogOpens<FormLanguage>([english](FormLanguage *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("ComboLanguage"))->setCurrentIndex(english ? 0 : 1);
        button(dialog, "CommandOK")->click();
    });
    f.action("MenuLanguage")->trigger();
}
} // namespace

// The main window as a user meets it: labels that can be read, a tree that
// works from the keyboard, child windows that can be reached in a small
// work area, a help window that follows the language.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeLabelsFit_data();
    void treeLabelsFit();
    void narrowTreeScrollsSideways();
    void treeKeys_data();
    void treeKeys();
    void smallWorkAreaScrolls_data();
    void smallWorkAreaScrolls();
    void helpFollowsLanguageSwitch();
    void firstWindowFitsBesideTheTree_data();
    void firstWindowFitsBesideTheTree();

private:
    // Recreated in init() and destroyed in cleanup(), so each case gets its own settings storage.
    std::unique_ptr<SettingsSandbox> m_settings;
};

void TestMainWindowLayout::init()
{
    // Every case starts without a remembered layout (on Windows, an empty registry key).
    m_settings = std::make_unique<SettingsSandbox>();
}

void TestMainWindowLayout::cleanup()
{
    m_settings.reset();
}

void TestMainWindowLayout::treeLabelsFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("pointSize");    // of the tree's font; 0: as it comes
    QTest::addColumn<bool>("switchLater"); // to the other language through the menu

    QTest::newRow("English") << true << 0 << false;
    QTest::newRow("Chinese") << false << 0 << false;
    QTest::newRow("English, large font") << true << 16 << false;
    QTest::newRow("Chinese, large font") << false << 16 << false;
    // The switch rows start in the opposite language: "switched to English" builds the window in
    // Chinese (false), and switchLanguage(f, !false) then moves it to English.
    QTest::newRow("switched to English") << false << 0 << true;
    QTest::newRow("switched to Chinese, large font") << true << 16 << true;
}

void TestMainWindowLayout::treeLabelsFit()
{
    QFETCH(bool, english);
    QFETCH(int, pointSize);
    QFETCH(bool, switchLater);
    // The application font is process-wide, so it is saved here and put back once the fixture's
    // scope has closed.
    const QFont appFont = QApplication::font();
    if (pointSize > 0) {
        QFont large = appFont;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    {
        // Built after the font change so the window and its tree lay out with the large font. The
        // inner scope destroys the window before the font is restored.
        MainWindowFixture f(english);
        if (switchLater)
            switchLanguage(f, !english);
        QTreeWidget *tree = treeOf(f);
        // Expanding gives nested items real rects, since collapsed children have an empty
        // visualItemRect. processEvents lets the layout settle before anything is measured.
        tree->expandAll();
        QCoreApplication::processEvents();
        const QFontMetrics metrics(tree->font());
        // The view draws a label this far right of its item's left edge.
        const int textMargin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QRect rect = tree->visualItemRect(*it);
            // For example, an item at left 20 with a margin of 3 and a 100 px label ends at 123,
            // which must not pass the viewport's width.
            const int textRight = rect.left() + textMargin + metrics.horizontalAdvance((*it)->text(0));
            QVERIFY2(textRight <= tree->viewport()->width(), qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                                                            .arg((*it)->text(0))
                                                                            .arg(textRight)
                                                                            .arg(tree->viewport()->width())));
            // Every item's tooltip repeats its label, including after a language switch.
            QCOMPARE((*it)->toolTip(0), (*it)->text(0));
        }
        // A zero range means no label needs sideways scrolling.
        QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
        // The pane is no narrower than it starts without the labels' needs.
        QVERIFY(f.window->leftPane().separatorTwips() >= LeftPane::InitialSeparatorTwips);
    }
    QApplication::setFont(appFont);
}

void TestMainWindowLayout::narrowTreeScrollsSideways()
{
    MainWindowFixture f(true);
    QTreeWidget *tree = treeOf(f);
    // Five times the minimum separator width, in twips, imitates a user dragging the pane narrow.
    f.window->leftPane().layoutFor(LeftPane::MinimumSeparatorTwips * 5); // dragged narrow
    QCoreApplication::processEvents();
    QTreeWidgetItem *channel = nodeWithKey(tree, QStringLiteral("TreeChannelInforamtion"));
    // Precondition: the label really overflows, otherwise the scroll-bar check below would prove
    // nothing.
    QVERIFY(tree->fontMetrics().horizontalAdvance(channel->text(0)) > tree->viewport()->width());
    // QTRY polls while processing events, since the scroll range only updates after the resize is
    // laid out.
    QTRY_VERIFY(tree->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(channel->toolTip(0), QStringLiteral("Channel Information"));
}

void TestMainWindowLayout::treeKeys_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened"); // the window brought to the front; empty: none

    // Three nodes that raise an editor, plus the root "ZR515", which raises nothing.
    const struct
    {
        const char *node, *opened;
    } nodes[] = {
        {"TreeOption", "FormOption"},
        {"TreeKey", "FormKeySetting"},
        {"TreeChannelInforamtion", "FormChannelInformation"},
        {"ZR515", ""},
    };
    const struct
    {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Enter", Qt::Key_Enter}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    // Every node is crossed with every key: 4 × 3 = 12 rows.
    for (const auto &node : nodes)
        for (const auto &key : keys)
            QTest::addRow("%s, %s", node.node, key.name) << node.node << int(key.key) << node.opened;
}

void TestMainWindowLayout::treeKeys()
{
    QFETCH(QString, node);
    QFETCH(int, key);
    QFETCH(QString, opened);
    MainWindowFixture f(true);
    auto *area = f.window->findChild<QMdiArea *>();
    f.action("MenuOption")->trigger();
    f.action("MenuKey")->trigger();
    // When the target is the channel window, the key window is raised on top of it, so a pass
    // shows the key actually activated something.
    f.action("MenuChannel")->trigger(); // the channel window in front, the others behind it
    if (opened == QLatin1String("FormChannelInformation"))
        f.action("MenuKey")->trigger();
    // Saved for the root-node rows, which must leave this window active.
    QMdiSubWindow *before = area->activeSubWindow();

    QTreeWidget *tree = treeOf(f);
    tree->setCurrentItem(nodeWithKey(tree, node));
    QTest::keyClick(tree, Qt::Key(key));

    if (opened.isEmpty()) {
        QCOMPARE(area->activeSubWindow(), before);
    } else {
        QVERIFY(area->activeSubWindow());
        // metaObject()->className() includes the namespace, hence the prefix.
        QCOMPARE(QString::fromLatin1(area->activeSubWindow()->widget()->metaObject()->className()),
                 "zr515::" + opened);
    }
    QCOMPARE(area->subWindowList().size(), 3); // brought to the front, never opened twice
}

void TestMainWindowLayout::smallWorkAreaScrolls_data()
{
    QTest::addColumn<EditorKind>("editor");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("topic"); // for Help; empty for Close

    const struct
    {
        const char *name;
        EditorKind kind;
        const char *topic;
    } editors[] = {
        {"channel information", EditorKind::ChannelInformation, "chinfo.htm"},
        {"channel edit", EditorKind::ChannelEdit, "chEdit.htm"},
        {"function setup", EditorKind::FunctionSetup, "optfeatures.htm"},
        {"key setting", EditorKind::KeySetting, "keyassign.htm"},
    };
    for (const auto &editor : editors) {
        // Each editor gets two rows: Help, which must request its topic, and Close, which must
        // remove the sub-window.
        QTest::addRow("%s, Help", editor.name) << editor.kind << "CommandHelp" << editor.topic;
        QTest::addRow("%s, Close", editor.name) << editor.kind << "CommandClose"
                                                << "";
    }
}

void TestMainWindowLayout::smallWorkAreaScrolls()
{
    QFETCH(EditorKind, editor);
    QFETCH(QString, buttonName);
    QFETCH(QString, topic);
    MainWindowFixture f(true);
    // 460 × 330 is small enough that none of the four editors fits, as the check below demands.
    f.window->resize(460, 330);
    f.window->onTimerTick();
    QWidget *content = f.window->editors().open(editor);
    auto *area = f.window->findChild<QMdiArea *>();
    QMdiSubWindow *window = area->activeSubWindow();
    QCOMPARE(window->widget(), content);
    QCoreApplication::processEvents();
    // Guard: a window that already fits would let the case pass without any scrolling.
    QVERIFY2(!area->viewport()->rect().contains(window->geometry()),
             "the window fits; the case shows nothing");

    // Scroll until the button is in view, as a user would with the scroll bars.
    auto *target = content->findChild<QPushButton *>(buttonName);
    QVERIFY(target && target->isVisible());
    const QRect before(target->mapTo(area->viewport(), QPoint(0, 0)), target->size());
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    // Scrolls by the overshoot plus one, so the edge lands on the last visible pixel: a button
    // ending at x 500 in a 400-wide viewport moves by 101. std::max keeps a button that is already
    // in view from scrolling back.
    across->setValue(across->value() + std::max(0, before.right() - area->viewport()->width() + 1));
    down->setValue(down->value() + std::max(0, before.bottom() - area->viewport()->height() + 1));
    const QRect after(target->mapTo(area->viewport(), QPoint(0, 0)), target->size());
    QVERIFY2(area->viewport()->rect().contains(after),
             qPrintable(QStringLiteral("button at %1,%2 in a %3x%4 work area")
                            .arg(after.x())
                            .arg(after.y())
                            .arg(area->viewport()->width())
                            .arg(area->viewport()->height())));

    // Nothing covers it there, and it works.
    const QPoint centre = target->mapTo(f.window.get(), target->rect().center());
    QCOMPARE(f.window->childAt(centre), target);
    // Topics recorded while the editor opened are dropped, so only this click's request is
    // compared.
    f.help.topics.clear();
    QTest::mouseClick(target, Qt::LeftButton);
    if (topic.isEmpty()) {
        // QTRY because the sub-window may leave the list only after further events.
        QTRY_VERIFY(!area->subWindowList().contains(window));
    } else {
        QCOMPARE(f.help.topics, QStringList{topic});
    }
}

void TestMainWindowLayout::helpFollowsLanguageSwitch()
{
    QVERIFY(SetKeyValue(SettingsKeyPath(), QStringLiteral("Language"), QStringLiteral("True")));
    // The help window reads the language from the program's state, as in the
    // application.
    const AppState *state = nullptr;
    HelpBrowser help([&state] { return !state || state->isEnglish; });
    MainWindowFixture f(true, QStringLiteral("/dev/ttyUSB0"), &help);
    state = &f.state;
    f.action("MenuOption")->trigger();
    // The help tool button is looked up by its text.
    f.window->menus().toolButton(QStringLiteral("帮助"))->trigger();
    auto *browser = help.findChild<QTextBrowser *>(QStringLiteral("TextBrowser"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/en/optfeatures.htm")));

    switchLanguage(f, false);
    QVERIFY(!f.state.isEnglish);
    // QTRY because the help window relabels itself only after the language change has been
    // processed.
    QTRY_COMPARE(help.windowTitle(), QStringLiteral("ZR515 帮助"));
    QCOMPARE(help.findChild<QToolButton *>(QStringLiteral("CommandContents"))->text(),
             QStringLiteral("目录(&C)"));
    // The same topic is reloaded from the other language's folder, and the window stays open.
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/zh/optfeatures.htm")));
    QVERIFY(help.isVisible());
}

void TestMainWindowLayout::firstWindowFitsBesideTheTree_data()
{
    QTest::addColumn<bool>("atRightEdge"); // the window's right edge at the screen's
    QTest::addColumn<bool>("grows");

    QTest::newRow("room to the right") << false << true;
    QTest::newRow("no room to the right") << true << false;
}

void TestMainWindowLayout::firstWindowFitsBesideTheTree()
{
    QFETCH(bool, atRightEdge);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Half the available width leaves room to grow, unless the window is pinned to the right edge.
    const int startWidth = available.width() / 2;
    MainWindowFixture f(true, QStringLiteral("/dev/ttyUSB0"), nullptr, [&](MDIFormMain &window) {
        window.resize(startWidth, 500);
        // Puts the frame's right edge on available.right(): with an available area of 0..1919 and
        // a 962-wide frame, left is 958 and the right edge is 1919.
        const int left =
            atRightEdge ? available.right() + 1 - window.frameGeometry().width() : available.left();
        window.move(left, available.top());
    });
    QCoreApplication::processEvents();
    auto *area = f.window->findChild<QMdiArea *>();
    QMdiSubWindow *channel = area->activeSubWindow();
    QVERIFY(channel);
    // QTEST compares this value with the row's "grows" column.
    QTEST(f.window->width() > startWidth, "grows");
    QVERIFY(f.window->frameGeometry().right() <= available.right());
    // Grown until the channel window fits, or up to the screen's edge.
    if (f.window->width() > startWidth && f.window->frameGeometry().right() < available.right()) {
        QVERIFY(channel->geometry().right() < area->viewport()->width());
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
