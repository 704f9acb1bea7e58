/*
 * Checks through a full main window that the Edit menu's Undo and Redo follow the document's undo
 * stack. It also checks that a value typed but not committed is dealt with before New, Open, Model
 * Information or Read replace the image. The pending-value rows type into the channel grid or the
 * channel editor and fire one command. A zero-delay timer answers any modal dialog, and then
 * single bytes of channel 3 are read from the image. The undo rows edit one grid cell and follow
 * the item texts, enabled states and window title through undo, redo and New, in English and
 * Chinese.
 */
#include "editors/FormChannelEdit.h"
#include "model/Document.h"
#include "model/EditRules.h"
#include "link/FormProcess.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/EditorWindows.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "shell/dialogs/FormModelInformation.h"
#include "storage/DataFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zr515;

namespace {
// A help viewer whose showTopic does nothing, so no page is opened during a test.
class NoHelp : public HelpViewer
{
public:
    void showTopic(const QString &) override {}
};

// Members are built in declaration order, so dataDir exists before the window takes its path. The
// window is declared last and destroyed first, before the document, state and scripted objects it
// refers to. It is always built in English; undoAndRedoItems switches the language afterwards.
struct MainWindow
{
    MainWindow()
    {
        InstallLanguage(true);
        state.isEnglish = true;
        state.comPort = QStringLiteral("/dev/null-port");
        window = std::make_unique<MDIFormMain>(
            document, state,
            ShellServices{prompter, dialogs, help, ports, QFINDTESTDATA("../../resources/Init.dat"), dataDir.path()});
        window->show();
        window->load();
    }

    QTemporaryDir dataDir;  // recovery file and backups
    Document document;
    AppState state;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    NoHelp help;
    FakePortProber ports;
    std::unique_ptr<MDIFormMain> window;
};

// Channel 3's RX offset; every replacing path below starts from an image
// whose channel 3 is empty.
constexpr int kChannel3Rx = ImageMap::ChannelTable + 2 * ImageMap::ChannelRecordSize;
} // namespace

// The main window over the document: Undo and Redo in the Edit menu, the
// title's unsaved-changes mark, and pending edits. A value typed but not yet
// committed, in any window, is committed into the image it was typed over
// before anything replaces that image; it never reaches the next configuration.
class TestMainDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pendingValueStaysWithItsImage_data();
    void pendingValueStaysWithItsImage();
    void undoAndRedoItems_data();
    void undoAndRedoItems();

private:
    QTemporaryDir m_dir;
};

void TestMainDocument::initTestCase()
{
    // Settings for every row go under a temporary folder instead of the user's native ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

void TestMainDocument::pendingValueStaysWithItsImage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    // Sixteen rows: each of four places to type crossed with each of four commands that may
    // replace the image.
    for (const char *window : {"grid cell", "grid tone", "edit RX", "edit decode"})
        for (const char *command : {"MenuNew", "MenuOpen", "MenuModelInformation", "MenuRead"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window), QLatin1String(command))))
                << QString::fromLatin1(window) << QString::fromLatin1(command);
}

void TestMainDocument::pendingValueStaysWithItsImage()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    const QString file = m_dir.filePath(QStringLiteral("blank.rdat"));
    QVERIFY(WriteDataFile(file, LoadDefaultData(QFINDTESTDATA("../../resources/Init.dat")).image, SoftwareData{})
                .isEmpty());
    MainWindow f;
    f.dialogs.paths = {file};
    // The unsaved setup edit is discarded; then Open's question is answered.
    f.prompter.answers = {PromptAnswer::Discard, PromptAnswer::Ok, PromptAnswer::Ok};

    // Channel 3 gets an RX first, so that a tone can be typed there too.
    Document &document = f.document;
    // Goes through the document's edit, leaving one undo step named setup before any typing
    // starts.
    document.edit([] { return QStringLiteral("setup"); }, EditScope::channel(2), [](RadioImage &image) {
        CommitRxText(image, 2, QStringLiteral("440"), BandState{}, NewChannelCaller::Grid);
    });
    // RX fields and the grid's RX cell get a frequency; the tone and decode fields get a tone
    // code.
    const QString typed = window.endsWith(QLatin1String("RX")) || window == QLatin1String("grid cell")
                              ? QStringLiteral("455")
                              : QStringLiteral("D023");
    QLineEdit *line = nullptr;
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    if (window.startsWith(QLatin1String("grid"))) {
        // In grid row 2 (channel 3), column 1 holds RX and column 3 the tone.
        const int column = window == QLatin1String("grid cell") ? 1 : 3;
        const QRect cell = table->visualRect(table->model()->index(2, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        for (auto *l : table->findChildren<QLineEdit *>())
            if (l->isVisible())
                line = l;
    } else {
        // selectedRow counts from 1 here, so 3 opens the channel editor on the same channel 3 that
        // the byte checks read.
        f.state.selectedRow = 3;
        auto *edit = qobject_cast<FormChannelEdit *>(f.window->editors().open(EditorKind::ChannelEdit));
        QVERIFY(edit);
        line = window == QLatin1String("edit RX")
                   ? edit->findChild<QLineEdit *>(QStringLiteral("TextRxFreq"))
                   : edit->findChild<QComboBox *>(QStringLiteral("ComboDecode"))->lineEdit();
        line->setFocus();
        line->selectAll();
    }
    // The value is typed but never committed with Return.
    QVERIFY(line && line->isVisible());
    QTest::keyClicks(line, typed);

    const RadioImage before = document.image();
    bool dialogSeen = false;
    // The commands run modal dialogs, so the answer comes from a timer that fires inside their
    // loop. The model dialog picks an area and confirms; the transfer dialog is dismissed.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *model = qobject_cast<FormModelInformation *>(modal)) {
            model->findChild<QComboBox *>(QStringLiteral("ComboArea"))->setCurrentIndex(2);  // 400-430
            model->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
            dialogSeen = true;
        } else if (auto *process = qobject_cast<FormProcess *>(modal)) {
            // Everything before the transfer has happened; no radio answers here.
            process->reject();
            dialogSeen = true;
        }
    });
    // For Model Information and Read, the dialog must have been seen, or the timer answered
    // nothing.
    f.window->menus().action(command.toLatin1().constData())->trigger();
    if (command == QLatin1String("MenuModelInformation") || command == QLatin1String("MenuRead"))
        QVERIFY(dialogSeen);

    const QString message = QStringLiteral("Frequency is out of range!");
    // This message would mean the typed value had been checked against the new image or band.
    QVERIFY(!f.prompter.texts().contains(message));
    if (command == QLatin1String("MenuRead")) {
        // Nothing replaced the image: the typed value is in it now.
        QVERIFY(document.image() != before);
        // The compared bytes are the ones the typed value writes into channel 3.
        if (typed == QLatin1String("455"))
            QCOMPARE(document.image().at(kChannel3Rx + 3), uint8_t(0x45));
        else
            QCOMPARE(document.image().at(kChannel3Rx + ChannelField::DecodeToneLow), uint8_t(0x13));
        return;
    }
    // The new configuration's channel 3 is untouched by what was typed.
    QCOMPARE(document.image().at(kChannel3Rx), uint8_t(0xFF));
    QCOMPARE(document.image().at(kChannel3Rx + ChannelField::DecodeToneLow), uint8_t(0xFF));
    if (command == QLatin1String("MenuModelInformation")) {
        // The typed value went into the image the model change replaced,
        // which undo brings back.
        document.undoStack().undo();
        const RadioImage old = document.image();
        if (typed == QLatin1String("455"))
            QCOMPARE(old.at(kChannel3Rx + 3), uint8_t(0x45));
        else
            QCOMPARE(old.at(kChannel3Rx + ChannelField::DecodeToneLow), uint8_t(0x13));
    }
}

void TestMainDocument::undoAndRedoItems_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::addColumn<QString>("idleUndo");
    QTest::addColumn<QString>("title");
    // The idle undo text is shown while there is nothing to undo; the title ends in * once an edit
    // is made.
    QTest::newRow("English") << true << "Undo Channel 4 RX Frequency" << "Redo Channel 4 RX Frequency" << "&Undo"
                             << "ZR515[UHF: 400 - 470 MHz] [FileName:new.rdat]*";
    QTest::newRow("Chinese") << false << QString::fromUtf8("撤销 信道 4 接收频率")
                             << QString::fromUtf8("重做 信道 4 接收频率") << QString::fromUtf8("撤销(&U)")
                             << QString::fromUtf8("ZR515[UHF: 400 - 470 MHz] [文件名:new.rdat]*");
}

void TestMainDocument::undoAndRedoItems()
{
    QFETCH(bool, english);
    MainWindow f;
    // The language changes after construction, so ApplyLanguage must retranslate the menus that
    // already exist.
    InstallLanguage(english);
    f.state.isEnglish = english;
    f.window->ApplyLanguage();
    QAction *undo = f.window->menus().action("MenuUndo");
    QAction *redo = f.window->menus().action("MenuRedo");
    // They head the Edit menu.
    const QList<QAction *> items = f.window->findChild<QMenu *>(QStringLiteral("MenuEdit"))->actions();
    // Undo and Redo are the first two items of the Edit menu, and Redo has two shortcuts, in this
    // order.
    QCOMPARE(items.mid(0, 2), (QList<QAction *>{undo, redo}));
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                      QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // With an empty history both items are disabled and Undo names no step.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QTEST(undo->text(), "idleUndo");

    // An RX frequency typed into channel 4 of the grid.
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    // Row 3, column 1 is channel 4's RX cell, which starts empty.
    const QRect cell = table->visualRect(table->model()->index(3, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit *line = nullptr;
    for (auto *l : table->findChildren<QLineEdit *>())
        if (l->isVisible())
            line = l;
    QVERIFY(line);
    const RadioImage before = f.document.image();
    QTest::keyClicks(line, QStringLiteral("445"));
    // Return commits the typed text as one undo step named after the channel and the field.
    QTest::keyClick(line, Qt::Key_Return);
    const RadioImage edited = f.document.image();
    QVERIFY(edited != before);
    QVERIFY(undo->isEnabled());
    QTEST(undo->text(), "undo");
    QTEST(f.window->windowTitle(), "title");

    // Undoing the only step restores the image, empties the cell and drops the * from the title,
    // because the document is back where it started.
    undo->trigger();
    QCOMPARE(f.document.image(), before);
    QCOMPARE(table->model()->index(3, 1).data().toString(), QString());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTEST(redo->text(), "redo");
    QVERIFY(!f.window->windowTitle().endsWith(QLatin1Char('*')));
    // Redo puts the same bytes back, and the cell shows the frequency with five decimals.
    redo->trigger();
    QCOMPARE(f.document.image(), edited);
    QCOMPARE(table->model()->index(3, 1).data().toString(), QStringLiteral("445.00000"));

    // New starts a fresh history.
    f.window->menus().action("MenuNew")->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // English is put back for the tests that follow.
    InstallLanguage(true);
}

QTEST_MAIN(TestMainDocument)
#include "tst_maindocument.moc"
