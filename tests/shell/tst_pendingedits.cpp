/*
 * Checks that a value typed, but not yet committed, in the channel grid's cell or tone column, or
 * in the channel edit window's RX or decode field, reaches the image it was typed over before New,
 * Open, Model Information or Read acts. The MainWindow fixture builds MDIFormMain over a Document,
 * with a scripted prompter and file dialogs, a help viewer that ignores topics and a fake port
 * prober. Each row types into one place, triggers one command while a zero-delay timer answers any
 * modal dialog, then inspects channel 3's bytes, using undo to reach an image the command
 * replaced.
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
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zr515;

namespace {
class NoHelp : public HelpViewer
{
public:
    // Ignores every topic, so a help request opens nothing during the test.
    void showTopic(const QString &) override {}
};

struct MainWindow
{
    MainWindow()
    {
        // Language and state are set before the window is constructed with them; load() runs after
        // show().
        InstallLanguage(true);
        state.isEnglish = true;
        state.comPort = QStringLiteral("/dev/null-port");
        window = std::make_unique<MDIFormMain>(
            document, state, ShellServices{prompter, dialogs, help, ports, QFINDTESTDATA("../../resources/Init.dat")});
        window->show();
        window->load();
    }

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

// A value typed but not yet committed, in any window, is committed into the
// image it was typed over before anything replaces that image. It never
// reaches the next configuration.
class TestPendingEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pendingValueStaysWithItsImage_data();
    void pendingValueStaysWithItsImage();

private:
    // Holds both the redirected settings and the blank data file for the whole test run.
    QTemporaryDir m_dir;
};

void TestPendingEdits::initTestCase()
{
    // Native user-scope QSettings go into the temporary directory, so the test never touches the
    // real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

void TestPendingEdits::pendingValueStaysWithItsImage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    // Four typing places crossed with four commands: 16 rows.
    for (const char *window : {"grid cell", "grid tone", "edit RX", "edit decode"})
        for (const char *command : {"MenuNew", "MenuOpen", "MenuModelInformation", "MenuRead"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window), QLatin1String(command))))
                << QString::fromLatin1(window) << QString::fromLatin1(command);
}

void TestPendingEdits::pendingValueStaysWithItsImage()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    const QString file = m_dir.filePath(QStringLiteral("blank.rdat"));
    // An empty result from WriteDataFile counts as success. The file holds the default image, and
    // Open is pointed at it through dialogs.paths.
    QVERIFY(WriteDataFile(file, LoadDefaultData(QFINDTESTDATA("../../resources/Init.dat")).image, SoftwareData{})
                .isEmpty());
    MainWindow f;
    f.dialogs.paths = {file};
    f.prompter.answers = {PromptAnswer::Ok, PromptAnswer::Ok};

    // Channel 3 gets an RX first, so that a tone can be typed there too.
    Document &document = f.document;
    // Channel index 2 is channel 3, matching kChannel3Rx's 2 * ChannelRecordSize offset.
    document.edit([] { return QStringLiteral("setup"); }, EditScope::channel(2), [](RadioImage &image) {
        CommitRxText(image, 2, QStringLiteral("440"), BandState{}, NewChannelCaller::Grid);
    });
    const QString typed = window.endsWith(QLatin1String("RX")) || window == QLatin1String("grid cell")
                              ? QStringLiteral("455")
                              : QStringLiteral("D023");
    QLineEdit *line = nullptr;
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    if (window.startsWith(QLatin1String("grid"))) {
        // Column 1 for the cell case and column 3 for the tone case, both on model row 2. The
        // click opens an inline editor, and the loop takes the visible QLineEdit.
        const int column = window == QLatin1String("grid cell") ? 1 : 3;
        const QRect cell = table->visualRect(table->model()->index(2, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        for (auto *l : table->findChildren<QLineEdit *>())
            if (l->isVisible())
                line = l;
    } else {
        f.state.selectedRow = 3;
        auto *edit = qobject_cast<FormChannelEdit *>(f.window->editors().open(EditorKind::ChannelEdit));
        QVERIFY(edit);
        line = window == QLatin1String("edit RX")
                   ? edit->findChild<QLineEdit *>(QStringLiteral("TextRxFreq"))
                   : edit->findChild<QComboBox *>(QStringLiteral("ComboDecode"))->lineEdit();
        line->setFocus();
        line->selectAll();
    }
    QVERIFY(line && line->isVisible());
    QTest::keyClicks(line, typed);

    const RadioImage before = document.image();
    bool dialogSeen = false;
    // A zero-delay timer runs inside the modal dialog's event loop once the command opens it, and
    // answers whichever dialog is active.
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
    f.window->menus().action(command.toLatin1().constData())->trigger();
    // These two commands must have shown their dialog, or the row would not exercise the path it
    // names.
    if (command == QLatin1String("MenuModelInformation") || command == QLatin1String("MenuRead"))
        QVERIFY(dialogSeen);

    const QString message = QStringLiteral("Frequency is out of range!");
    // Committing the typed value must not raise the out-of-range prompt.
    QVERIFY(!f.prompter.texts().contains(message));
    if (command == QLatin1String("MenuRead")) {
        // Nothing replaced the image: the typed value is in it now.
        QVERIFY(document.image() != before);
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

QTEST_MAIN(TestPendingEdits)
#include "tst_pendingedits.moc"
