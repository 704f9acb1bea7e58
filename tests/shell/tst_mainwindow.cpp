/*
 * Exercises the main window shell end to end in both languages: its title and status panels, menu
 * and toolbar labels, editor windows, pane layout, popup timer, file and transfer commands,
 * dialogs and context help. Each test builds its own window fixture. File dialogs and questions
 * are answered from scripted objects, and dialogs through callbacks that run while they are modal.
 * Each test then checks widgets, application state, the document and the stored settings. A
 * settings sandbox created in initTestCase redirects settings for the whole test case, and m_dir
 * holds the data files the file tests write.
 */
#include "editors/FormChannelInformation.h"
#include "editors/FormKeySetting.h"
#include "editors/FormOption.h"
#include "link/FormProcess.h"
#include "model/Document.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/EditorWindows.h"
#include "shell/LeftPane.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "shell/PopupStrip.h"
#include "shell/dialogs/FormLanguage.h"
#include "shell/dialogs/FormModelInformation.h"
#include "storage/DataFile.h"
#include "storage/SettingsStore.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

using namespace zr515;


class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startupTexts_data();
    void startupTexts();
    void menuAndToolbarTexts_data();
    void menuAndToolbarTexts();
    void treeNodes();
    void viewToggles();
    void separatorClamp_data();
    void separatorClamp();
    void popupTiming();
    void transferShortcuts_data();
    void transferShortcuts();
    void openAndSaveThroughMenus();
    void editorWindowsAndWindowMenu();
    void languageSwitch();
    void modelChangeReloads();
    void pendingGridEditStaysWithOldImage_data();
    void pendingGridEditStaysWithOldImage();
    void contextHelp();
    void menuItemHelpKey_data();
    void menuItemHelpKey();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsSandbox> m_settings;
};

void TestMainWindow::initTestCase()
{
    // Kept as a member so settings stay redirected until the test object is destroyed.
    m_settings = std::make_unique<SettingsSandbox>();
    QVERIFY(m_settings->isValid());
}

void TestMainWindow::startupTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("portPanel");

    // The port panel shows the port without its /dev/ folder, and in Chinese adds a label in
    // front; the band panel reads the same in both languages.
    QTest::newRow("English") << true << "ZR515[UHF: 400 - 470 MHz] [FileName:new.rdat]" << "/dev/ttyUSB0"
                             << "ttyUSB0";
    QTest::newRow("Chinese") << false << "ZR515[UHF: 400 - 470 MHz] [文件名:new.rdat]" << "/dev/ttyUSB0"
                             << "通信端口 ttyUSB0";
}

void TestMainWindow::startupTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, port);
    MainWindowFixture f(english, port);
    QTEST(f.window->windowTitle(), "title");
    QCOMPARE(f.window->statusPanelText(1), QStringLiteral("UHF[400-470 MHz]"));
    QTEST(f.window->statusPanelText(2), "portPanel");
    QVERIFY(!f.window->statusPanelText(3).isEmpty());
    QVERIFY(!f.window->statusPanelText(4).isEmpty());
    QCOMPARE(f.subWindowTitles().size(), 1);  // the channel window
    QVERIFY(f.state.channelWindowOpen);
}

void TestMainWindow::menuAndToolbarTexts_data()
{
    QTest::addColumn<QString>("item");  // object name, or "key:" + toolbar key
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("shortcut");

    // Each row names a menu item by object name, or a toolbar button by its key after "key:". It
    // gives the English label, the Chinese label and the shortcut, which is empty when the item
    // has none.
    const struct
    {
        const char *item, *en, *zh, *shortcut;
    } rows[] = {
        {"MenuFile", "&File", "文件(&F)", ""},
        {"MenuNew", "&New", "新建(&N)", "Ctrl+N"},
        {"MenuOpen", "&Open", "打开(&O)", "Ctrl+O"},
        {"MenuSave", "&Save", "保存(&S)", "Ctrl+S"},
        {"MenuSaveAs", "Save &As", "另存为(&A)", ""},
        {"MenuExit", "&Exit", "退出(&E)", ""},
        {"MenuMachine", "&Model", "机型(&M)", ""},
        {"MenuModelInformation", "&Model Information", "机型信息(&M)", ""},
        {"MenuEdit", "&Edit", "编辑(&E)", ""},
        {"MenuChannel", "&Channel Information", "信道信息(&C)", ""},
        {"MenuOption", "&Function Setup", "功能设定(&F)", ""},
        {"MenuKey", "&Key Setting", "键设置(&K)", ""},
        {"MenuProgram", "&Program", "编程(&P)", ""},
        {"MenuRead", "&Read From Radio", "从对讲机读出数据(&R)", "Ctrl+R"},
        {"MenuWrite", "&Write To Radio", "向对讲机写入数据(&W)", "Ctrl+W"},
        {"MenuSetting", "&Setting", "设置(&S)", ""},
        {"MenuCom", "Set &Com", "串口设置(&C)", ""},
        {"MenuLanguage", "Set &Language", "语言设置(&L)", ""},
        {"MenuView", "&View", "视图(&V)", ""},
        {"MenuTree", "Tree &View", "树视图(&V)", ""},
        {"MenuToolBar", "&Toolbar", "工具栏(&T)", ""},
        {"MenuStatus", "&Statusbar", "状态栏(&S)", ""},
        {"MenuWindow", "&Window", "窗口(&W)", ""},
        {"MenuCeng", "&Cascade", "层叠(&C)", ""},
        {"MenuCloseAll", "Close All &Windows", "关闭所有窗口(&W)", ""},
        {"MenuHelp", "&Help", "帮助(&H)", ""},
        {"MenuHelpPage", "&Help Topics", "帮助主题(&H)", ""},
        {"MenuAbout", "&About", "关于ZR515(&A)", ""},
        {"key:新建", "New", "新建", ""},
        {"key:打开", "Open", "打开", ""},
        {"key:保存", "Save", "保存", ""},
        {"key:读取", "Read", "读频", ""},
        {"key:串口", "Set Com", "串口设置", ""},
        {"key:写频", "Write", "写频", ""},
        {"key:帮助", "Help", "帮助", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.item) << QString::fromUtf8(row.item) << QString::fromUtf8(row.en)
                                << QString::fromUtf8(row.zh) << QString::fromUtf8(row.shortcut);
}

void TestMainWindow::menuAndToolbarTexts()
{
    QFETCH(QString, item);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QString, shortcut);
    // Each language is checked on a fresh window, so a text left over from the other language
    // cannot pass.
    for (const bool inEnglish : {true, false}) {
        MainWindowFixture f(inEnglish);
        const bool tool = item.startsWith(QLatin1String("key:"));
        // mid(4) drops the "key:" prefix; toolbar buttons are compared by tooltip, menu items by
        // text.
        QAction *action = tool ? f.window->menus().toolButton(item.mid(4))
                               : f.action(item.toLatin1().constData());
        QVERIFY(action);
        QCOMPARE(tool ? action->toolTip() : action->text(), inEnglish ? english : chinese);
        QCOMPARE(action->shortcut().toString(), shortcut);
    }
}

void TestMainWindow::treeNodes()
{
    // Built in Chinese, so the node texts are the Chinese labels with the accelerator shown in
    // brackets.
    MainWindowFixture f(false);
    QTreeWidget *tree = f.window->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("ZR515"));
    QVERIFY(root->isExpanded());
    QCOMPARE(root->childCount(), 3);
    QCOMPARE(root->child(0)->text(0), QStringLiteral("信道信息(C)"));
    QCOMPARE(root->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("TreeChannelInforamtion"));
    QCOMPARE(root->child(1)->text(0), QStringLiteral("功能设定(F)"));
    QCOMPARE(root->child(2)->text(0), QStringLiteral("键设置(K)"));

    // The clicks are emitted as signals and open the Function Setup and Key Setting windows.
    emit tree->itemClicked(root->child(1), 0);
    QVERIFY(f.state.optionWindowOpen);
    emit tree->itemClicked(root->child(2), 0);
    QVERIFY(f.state.keyWindowOpen);
    emit tree->itemClicked(root->child(2), 0);  // brought to the front, not opened twice
    // Channel, Function Setup and Key Setting make three windows; the repeated click added none.
    QCOMPARE(f.subWindowTitles().size(), 3);
}

void TestMainWindow::viewToggles()
{
    MainWindowFixture f(true);
    const struct
    {
        const char *item;
        QWidget *target;
    } toggles[] = {{"MenuTree", &f.window->leftPane()},
                   {"MenuToolBar", f.window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))},
                   {"MenuStatus", f.window->statusBar()}};
    // The tree pane, toolbar and status bar each start shown and checked, and each trigger flips
    // both the check and the visibility together.
    for (const auto &toggle : toggles) {
        QAction *action = f.action(toggle.item);
        QVERIFY(action->isChecked());
        QVERIFY(toggle.target->isVisible());
        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(!toggle.target->isVisible());
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(toggle.target->isVisible());
    }
}

void TestMainWindow::separatorClamp_data()
{
    QTest::addColumn<int>("cursorX");  // pixels in the main window, -1 = far right
    QTest::addColumn<int>("expectedTwips"); // -1 = half the window width

    // Cursor pixels turn into twips at 15 per pixel and are clamped from 120 up to half the
    // window. For example, 2 px gives 30 twips, raised to 120; 8 px gives exactly 120; and 200 px
    // gives 3000.
    QTest::newRow("far left") << 2 << 120;
    QTest::newRow("at 120 twips") << 8 << 120;
    QTest::newRow("in between") << 200 << 3000;
    QTest::newRow("far right") << -1 << -1;
}

void TestMainWindow::separatorClamp()
{
    QFETCH(int, cursorX);
    QFETCH(int, expectedTwips);
    MainWindowFixture f(true);
    LeftPane &pane = f.window->leftPane();
    // 2500 twips, or wider when the labels need it.
    QVERIFY(pane.separatorTwips() >= 2500);
    QWidget *separator = pane.separator();
    const int windowWidth = f.window->width();
    if (cursorX < 0)
        cursorX = windowWidth - 5;
    if (expectedTwips < 0)
        expectedTwips = qRound(windowWidth * 15 / 2.0);

    QTest::mousePress(separator, Qt::LeftButton, {}, QPoint(1, 10));
    // The target keeps the pressed point's height and takes cursorX in the main window's
    // coordinates.
    const QPoint target = separator->mapFrom(f.window.get(), QPoint(cursorX, separator->mapTo(f.window.get(), QPoint(1, 10)).y()));
    // The move is built by hand so that it carries the held left button.
    QMouseEvent move(QEvent::MouseMove, target, separator->mapToGlobal(target), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(separator, &move);
    QTest::mouseRelease(separator, Qt::LeftButton, {}, target);
    QCOMPARE(pane.separatorTwips(), expectedTwips);
    // The pane is 100 twips wider than the separator, in whole pixels; for example, 3000 twips
    // gives 3100 / 15 = 206.
    QCOMPARE(pane.width(), (expectedTwips + 100) / 15);
}

void TestMainWindow::popupTiming()
{
    MainWindowFixture f(true);
    PopupStrip &popup = f.window->popup();
    QVERIFY(popup.isHidden());
    // A tick with no message leaves the strip hidden and the interval at 500.
    f.window->onTimerTick();  // nothing to do: the strip stays hidden
    QVERIFY(popup.isHidden());
    QCOMPARE(f.window->timerInterval(), 500);

    // A message shows the strip at full height and holds it for two ticks before it starts to
    // shrink.
    f.window->showPopupMessage(QStringLiteral("Read Data OK"));
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.message(), QStringLiteral("Read Data OK"));
    QCOMPARE(f.window->popup().holdTicks(), 2);
    f.window->onTimerTick();
    f.window->onTimerTick();
    QCOMPARE(f.window->popup().holdTicks(), 0);
    QCOMPARE(popup.heightTwips(), 400);
    QCOMPARE(f.window->timerInterval(), 500);

    // While shrinking the interval is 50. The loop stops after 100 ticks, so a strip that never
    // hides fails the count instead of hanging.
    int shrinkTicks = 0;
    while (popup.isVisible() && shrinkTicks < 100) {
        f.window->onTimerTick();
        ++shrinkTicks;
        if (popup.isVisible())
            QCOMPARE(f.window->timerInterval(), 50);
    }
    QCOMPARE(shrinkTicks, 40);  // 39 steps of 10 twips from 400, then hidden
    // Once hidden, the height is back to 400 and the interval to 500, ready for the next message.
    QCOMPARE(popup.heightTwips(), 400);
    QCOMPARE(f.window->timerInterval(), 500);

    // A second message while the first is shrinking is held for full ticks.
    f.window->showPopupMessage(QStringLiteral("Read Data OK"));
    for (int i = 0; i < 3; ++i)
        f.window->onTimerTick();
    QCOMPARE(f.window->timerInterval(), 50);
    f.window->showPopupMessage(QStringLiteral("Write Data OK"));
    QCOMPARE(f.window->timerInterval(), 500);
    QCOMPARE(popup.heightTwips(), 400);
    QCOMPARE(popup.message(), QStringLiteral("Write Data OK"));
}

void TestMainWindow::transferShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("read");
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << true;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << false;
}

void TestMainWindow::transferShortcuts()
{
    QFETCH(int, key);
    QFETCH(bool, read);
    MainWindowFixture f(true);
    // With an editor window open as well, the key is pressed on the focused channel grid.
    f.action("MenuOption")->trigger();  // editor windows are open, as usual
    QApplication::setActiveWindow(f.window.get());
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    table->setFocus();
    bool opened = false;
    // Starts opposite to the expected direction, so the compare fails if the timer never ran.
    bool direction = !read;
    // The transfer dialog is modal. The timer reads the transfer direction while the dialog runs
    // and dismisses it without contacting any radio.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<FormProcess *>(QApplication::activeModalWidget());
        opened = form != nullptr;
        direction = f.state.isReadTransfer;
        if (form)
            form->reject();
    });
    QTest::keyClick(table, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(opened);
    QCOMPARE(direction, read);
    QCOMPARE(f.subWindowTitles().size(), 2);  // no window was closed by the key
}

void TestMainWindow::openAndSaveThroughMenus()
{
    MainWindowFixture f(true);
    // An image filled with 0xFF with a few bytes set, written to a file so that opening it shows
    // whether the title and band follow the opened image.
    RadioImage image;
    image.bytes().fill(0xFF);
    image.set(441, 0x32);
    image.set(445, 0x01);
    image.set(16, 0x00);  // channel 1: 145.025 MHz
    image.set(17, 0x25);
    image.set(18, 0x50);
    image.set(19, 0x14);
    image.set(382, 0x01);  // only channel 1 can be in the scan list
    image.set(383, 0x00);
    const QString vhf = m_dir.filePath(QStringLiteral("vhf.rdat"));
    QVERIFY(WriteDataFile(vhf, image, SoftwareData{}).isEmpty());

    f.dialogs.paths = {vhf};
    f.action("MenuOpen")->trigger();
    // Opening over the current data asks exactly this one question.
    QCOMPARE(f.prompter.texts(), QStringList{"Do you want to cover current data?"});
    QVERIFY(f.doc.image() == image);
    // The title is read after a timer tick, as every title check in this test is.
    f.window->onTimerTick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("ZR515[VHF: 136 - 174 MHz] [FileName:vhf.rdat]"));
    QCOMPARE(f.window->statusPanelText(1), QStringLiteral("VHF[136-174 MHz]"));
    QCOMPARE(f.subWindowTitles(), QStringList{"Channel Information"});

    // One byte change, after which the title shows * on the next tick.
    f.edit(300, 1);
    f.window->onTimerTick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("ZR515[VHF: 136 - 174 MHz] [FileName:vhf.rdat]*"));
    // The toolbar Save writes to the opened path without asking, so the dialog requests stay at
    // the single one Open made.
    f.window->menus().toolButton(QStringLiteral("保存"))->trigger();  // saves without asking
    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(ReadDataFile(vhf).contents.image.at(300), uint8_t(1));
    f.window->onTimerTick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("ZR515[VHF: 136 - 174 MHz] [FileName:vhf.rdat]"));

    const QString copy = m_dir.filePath(QStringLiteral("copy.rdat"));
    f.dialogs.paths = {copy};
    // Save As asks for a new path, writes the full file there and the title then shows that name.
    f.action("MenuSaveAs")->trigger();
    QCOMPARE(f.dialogs.requests.last().title, QStringLiteral("另存为"));
    QCOMPARE(QFileInfo(copy).size(), qint64(1057));
    f.window->onTimerTick();
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral("[FileName:copy.rdat]")));

    // New brings back an empty UHF image but, as checked, keeps the last file path.
    f.action("MenuNew")->trigger();
    QCOMPARE(f.doc.image().at(16), uint8_t(0xFF));
    QCOMPARE(f.doc.band().name, QStringLiteral("UHF"));
    QCOMPARE(f.doc.filePath(), copy);
}

void TestMainWindow::editorWindowsAndWindowMenu()
{
    MainWindowFixture f(true);
    QMenu *windowMenu = f.window->menus().windowMenu();
    // Window menu entries carry a windowCommand property that counts from 1000 in the order the
    // windows opened; the lookup returns null when no entry has it.
    const auto entry = [windowMenu](int command) -> QAction * {
        for (QAction *action : windowMenu->actions())
            if (action->property("windowCommand").toInt() == command)
                return action;
        return nullptr;
    };
    QVERIFY(entry(1000));
    QVERIFY(entry(1000)->isChecked());
    QCOMPARE(entry(1000)->text(), QStringLiteral("Channel Information"));

    f.action("MenuOption")->trigger();
    f.action("MenuKey")->trigger();
    QVERIFY(entry(1001) && entry(1002));
    // The newest window is active, so only its entry is checked.
    QVERIFY(entry(1002)->isChecked());
    QVERIFY(!entry(1000)->isChecked());

    entry(1000)->trigger();  // choosing an entry activates its window
    auto *area = f.window->findChild<QMdiArea *>();
    QVERIFY(qobject_cast<FormChannelInformation *>(area->activeSubWindow()->widget()));
    QVERIFY(entry(1000)->isChecked());
    QVERIFY(!entry(1002)->isChecked());

    // childWindowState reports 2 while the active child is maximized and 0 when it is normal.
    area->activeSubWindow()->showMaximized();
    QCOMPARE(f.window->editors().childWindowState(), 2);
    area->activeSubWindow()->showNormal();
    QCOMPARE(f.window->editors().childWindowState(), 0);

    // Close All leaves no sub-window, clears each open flag and removes every entry.
    f.action("MenuCloseAll")->trigger();
    QVERIFY(area->subWindowList().isEmpty());
    QVERIFY(!f.state.channelWindowOpen && !f.state.optionWindowOpen && !f.state.keyWindowOpen);
    QVERIFY(!entry(1000) && !entry(1001) && !entry(1002));
}

void TestMainWindow::languageSwitch()
{
    // The stored language starts as False, matching the fixture built in Chinese.
    QVERIFY(SetKeyValue(SettingsKeyPath(), QStringLiteral("Language"), QStringLiteral("False")));
    MainWindowFixture f(false);
    f.action("MenuOption")->trigger();
    QCOMPARE(f.subWindowTitles().size(), 2);

    // Index 0 picks English; the callback runs once the modal dialog is up.
    whenDialogOpens<FormLanguage>([](FormLanguage *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("ComboLanguage"))->setCurrentIndex(0);
        button(dialog, "CommandOK")->click();
    });
    f.action("MenuLanguage")->trigger();

    // After the switch only the channel window remains, now in English, the tree is collapsed and
    // the stored value is True.
    QVERIFY(f.state.isEnglish);
    QVERIFY(!f.doc.isModified());  // the language is no change of the data
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")), QStringLiteral("True"));
    QCOMPARE(f.subWindowTitles(), QStringList{"Channel Information"});
    QCOMPARE(f.action("MenuFile")->text(), QStringLiteral("&File"));
    QCOMPARE(f.window->statusPanelText(2), QStringLiteral("ttyUSB0"));
    QTreeWidget *tree = f.window->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QVERIFY(!tree->topLevelItem(0)->isExpanded());
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Channel Information"));

    // The same language again: nothing is closed and nothing is written.
    f.action("MenuOption")->trigger();
    // A marker shows whether confirming the unchanged language writes anything to settings.
    QVERIFY(SetKeyValue(SettingsKeyPath(), QStringLiteral("Language"), QStringLiteral("marker")));
    whenDialogOpens<FormLanguage>([](FormLanguage *dialog) { button(dialog, "CommandOK")->click(); });
    f.action("MenuLanguage")->trigger();
    QCOMPARE(f.subWindowTitles().size(), 2);
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")), QStringLiteral("marker"));
}

void TestMainWindow::modelChangeReloads()
{
    MainWindowFixture f(true);
    f.edit(16, 0x12);  // a channel byte that the reload must clear
    // The undo count before the change, so the model change can be shown to add exactly one step.
    const int steps = f.doc.undoStack().count();
    f.state.savedPassword = QStringLiteral("keep");
    // The unsaved edit brings the save question, answered Discard. Ok then accepts that frequency
    // data will be cleared; the two texts are checked below in that order.
    f.prompter.answers = {PromptAnswer::Discard, PromptAnswer::Ok};
    whenDialogOpens<FormModelInformation>([](FormModelInformation *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("ComboArea"))->setCurrentIndex(6);  // 490-512MHz
        button(dialog, "CommandOK")->click();
    });
    f.action("MenuModelInformation")->trigger();

    QCOMPARE(f.prompter.texts(), (QStringList{"Save changes to new.rdat?", "Frequency data will be cleared"}));
    QCOMPARE(f.doc.image().at(445), uint8_t(0x83));
    QCOMPARE(f.doc.image().at(441), uint8_t(0x33));
    QCOMPARE(f.doc.image().at(16), uint8_t(0xFF));
    // The reload leaves the saved password as it was.
    QCOMPARE(f.state.savedPassword, QStringLiteral("keep"));
    QCOMPARE(f.doc.undoStack().count(), steps + 1);  // the change is one step
    f.window->onTimerTick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("ZR515[UHF: 490 - 512 MHz] [FileName:new.rdat]*"));
    QCOMPARE(f.window->statusPanelText(1), QStringLiteral("UHF[490-512 MHz]"));

    // Undo brings back the band and the data it replaced.
    f.doc.undoStack().undo();
    QCOMPARE(f.doc.image().at(16), uint8_t(0x12));
    // Undo restores the band, compared as a whole, together with the channel byte.
    QCOMPARE(f.doc.band(), (BandState{QStringLiteral("UHF"), 400, 470, 470}));
}

void TestMainWindow::pendingGridEditStaysWithOldImage_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "MenuNew";
    QTest::newRow("Open") << "MenuOpen";
    QTest::newRow("model change") << "MenuModelInformation";
}

void TestMainWindow::pendingGridEditStaysWithOldImage()
{
    QFETCH(QString, command);
    const QString file = m_dir.filePath(QStringLiteral("blank.rdat"));
    QVERIFY(WriteDataFile(file, LoadDefaultData(QFINDTESTDATA("../../resources/Init.dat")).image,
                          SoftwareData{})
                .isEmpty());
    MainWindowFixture f(true);
    f.dialogs.paths = {file};
    // The typed value makes the document unsaved: Discard, then go on.
    f.prompter.answers = {PromptAnswer::Discard, PromptAnswer::Ok, PromptAnswer::Ok};
    if (command == QLatin1String("MenuModelInformation")) {
        whenDialogOpens<FormModelInformation>([](FormModelInformation *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("ComboArea"))->setCurrentIndex(2);  // 400-430
            button(dialog, "CommandOK")->click();
        });
    }

    // An RX frequency typed into channel 3 of the grid, not yet committed.
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    const QRect cell = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // Here the grid's editor is found by its object name Text1.
    auto *editor = table->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(editor && editor->isVisible());
    // Typed but not committed. For the model change the new area is 400-430, so 440.5 checked
    // against it would give the range message tested below.
    QTest::keyClicks(editor, QStringLiteral("440.5"));

    f.action(command.toLatin1().constData())->trigger();
    QCOMPARE(f.doc.image().at(48), uint8_t(0xFF));  // channel 3 of the new image is empty
    QVERIFY(!f.prompter.texts().contains(QStringLiteral("Frequency is out of range!")));
}

void TestMainWindow::contextHelp()
{
    MainWindowFixture f(true);
    // Help Topics, and the toolbar help with no window open, both give the general page; with
    // Function Setup active, the toolbar help gives that window's page.
    f.action("MenuHelpPage")->trigger();
    f.window->findChild<QMdiArea *>()->closeAllSubWindows();
    f.window->menus().toolButton(QStringLiteral("帮助"))->trigger();
    f.action("MenuOption")->trigger();
    f.window->menus().toolButton(QStringLiteral("帮助"))->trigger();
    QCOMPARE(f.help.topics, (QStringList{"general.htm", "general.htm", "optfeatures.htm"}));
}

void TestMainWindow::menuItemHelpKey_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");  // empty: nothing highlighted
    QTest::addColumn<QString>("topic");

    QTest::newRow("Edit > Key Setting") << "MenuEdit" << "MenuKey" << "keyassign.htm";
    QTest::newRow("Edit > Channel Information") << "MenuEdit" << "MenuChannel" << "chinfo.htm";
    QTest::newRow("Edit > Function Setup") << "MenuEdit" << "MenuOption" << "optfeatures.htm";
    QTest::newRow("File > Save") << "MenuFile" << "MenuSave" << "general.htm";
    QTest::newRow("Edit, nothing highlighted") << "MenuEdit" << "" << "general.htm";
}

void TestMainWindow::menuItemHelpKey()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    MainWindowFixture f(true);
    // The active window has a page of its own, which F1 in a menu must not open.
    f.action("MenuKey")->trigger();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    QMenuBar *bar = f.window->menuBar();
    auto *popup = f.window->findChild<QMenu *>(menu);
    // Clicking the menu's title in the bar opens it, and QTRY_COMPARE waits until it is the active
    // popup.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup->menuAction()).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), popup);
    if (!item.isEmpty()) {
        QAction *target = f.action(item.toLatin1().constData());
        // Down is pressed until the wanted item is active, at most 20 times, so an unreachable
        // item fails the compare instead of looping forever.
        for (int presses = 0; presses < 20 && popup->activeAction() != target; ++presses)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QCOMPARE(popup->activeAction(), target);
    }

    // Topics requested during setup are dropped, so only the F1 request is compared.
    f.help.topics.clear();
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1);
    QFETCH(QString, topic);
    // The highlighted item's page is given, and with nothing highlighted the general page, not the
    // active Key Setting window's page.
    QCOMPARE(f.help.topics, QStringList{topic});
    // The menus are closed, the menu bar is no longer in menu mode.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!popup->isVisible());
    QCOMPARE(bar->activeAction(), nullptr);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
