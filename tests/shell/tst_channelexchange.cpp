/*
 * Checks the File menu's channel import, channel export and channel sheet print preview by
 * building a full main window for each test over a real document. File dialogs and questions are
 * answered from scripted objects. Import rows feed CSV text through a temporary file, then compare
 * the resulting image, the single message shown and the undo stack. Export rows compare the
 * written file with a golden fixture. The preview test inspects the modal print dialog from a
 * zero-delay timer, and initTestCase points settings at a temporary folder before any row runs.
 */
#include "exchange/ChannelCsv.h"
#include "model/Document.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "tests/exchange/ExchangeFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace zr515;

namespace {
// A help viewer whose showTopic does nothing, so a help request during a test opens no page.
class NoHelp : public HelpViewer
{
public:
    void showTopic(const QString &) override {}
};

// Owns one main window and everything it is built over. Members are built in declaration order and
// destroyed in reverse, so dataDir exists before the window is given its path. The window,
// declared last, is destroyed before the document, state and scripted objects it was given.
struct MainWindow
{
    // The language is installed before construction so that texts created by the window's
    // constructor come out in it.
    explicit MainWindow(bool english = true)
    {
        InstallLanguage(english);
        state.isEnglish = english;
        state.comPort = QStringLiteral("/dev/null-port");
        window = std::make_unique<MDIFormMain>(
            document, state,
            ShellServices{prompter, dialogs, help, ports, QFINDTESTDATA("../../resources/Init.dat"),
                          dataDir.path()});
        window->show();
        window->load();
    }
    // Puts English back so that a Chinese row does not leave Chinese texts for the rows and tests
    // after it.
    ~MainWindow() { InstallLanguage(true); }

    // Fires a menu command by its object name, as a click on that menu item would.
    void trigger(const char *item) { window->menus().action(item)->trigger(); }

    QTemporaryDir dataDir;  // recovery file and backups, never the user's own
    Document document;
    AppState state;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    NoHelp help;
    FakePortProber ports;
    std::unique_ptr<MDIFormMain> window;
};

const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";
// Two channels as the export writes them, so that exporting after the import
// must give exactly these lines back.
const QByteArray kGood2 = "2,,446.006250,,0.000000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,NFM,5.00,S,Low,"
                          "busy-lock=carrier scramble=3,,,,\n";
const QByteArray kGood9 = "9,,433.000000,+,5.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,"
                          "busy-lock=qt scramble=off,,,,\n";
// Two rows the import must reject: the first for an RX frequency outside the band, the second for
// the mode AM, as the expected messages in import_data spell out.
const QByteArray kOutOfBand = "4,,480.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n";
const QByteArray kBadMode = "5,,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,,,,,\n";
} // namespace

// Import Channels, Export Channels and Print Channel Sheet of the File menu,
// driven through the real main window with scripted dialogs and messages.
class TestChannelExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void import_data();
    void import();
    void typedValueStaysBeforeTheImport();
    void exportChannels_data();
    void exportChannels();
    void printPreviewShowsTheSheet();

private:
    QString writeCsv(const QByteArray &bytes);
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestChannelExchange::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every row's settings are written under this temporary folder rather than the user's native
    // settings; the folder lives as long as the test object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

// Writes the bytes unchanged to importN.csv, with N counting up on each call so no two rows share
// a file. Returns an empty path when the file cannot be opened or not every byte was written.
QString TestChannelExchange::writeCsv(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("import%1.csv").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestChannelExchange::import_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("ok");             // the answer to the question
    QTest::addColumn<QStringList>("message"); // parts of the one message shown, if any
    QTest::addColumn<bool>("imported");

    const QByteArray mixed = kHeader + kGood2 + kOutOfBand + kBadMode + kGood9;
    const QStringList listed = {"line 3: RX 480.000000 MHz is outside the band 400-470 MHz",
                                "line 4: Mode \"AM\" is neither FM nor NFM", "Import the 2 good channels?"};
    // With no bad line no question is asked, so the ok answer is never used and no message is
    // expected.
    QTest::newRow("clean file") << true << QByteArray(kHeader + kGood2 + kGood9) << true << QStringList()
                                << true;
    QTest::newRow("problems, OK") << true << mixed << true << listed << true;
    QTest::newRow("problems, Cancel") << true << mixed << false << listed << false;
    QTest::newRow("problems, Chinese")
        << false << mixed << true
        << QStringList{QString::fromUtf8("第 3 行"), QString::fromUtf8("要导入其中 2 个正确的信道吗？")}
        << true;
    QTest::newRow("no good channel") << true << QByteArray(kHeader + kOutOfBand) << true
                                     << QStringList{"line 2: RX 480", "No channel in it can be imported."}
                                     << false;
    // Without a Location column the file is refused as a whole, with a message naming the missing
    // column.
    QTest::newRow("no channel list") << true << QByteArray("Name,Comment\nx,y\n") << true
                                     << QStringList{"is not a channel list", "the column Location is missing"}
                                     << false;
    // A UTF-8 byte-order mark and CR LF line ends must import the same as the clean file.
    QTest::newRow("CRLF and BOM") << true
                                  << QByteArray("\xEF\xBB\xBF" +
                                                QByteArray(kHeader + kGood2 + kGood9).replace("\n", "\r\n"))
                                  << true << QStringList() << true;
}

void TestChannelExchange::import()
{
    QFETCH(bool, english);
    QFETCH(QByteArray, csv);
    QFETCH(bool, ok);
    QFETCH(QStringList, message);
    QFETCH(bool, imported);

    MainWindow f(english);
    // Every channel in use, so that the import has to empty those it lacks.
    f.document.reset(exchangefixture::realisticImage(), SoftwareData{}, QString(),
                     QStringLiteral("plan.rdat"));
    // Kept to prove that a refused import, or an undo after an import, leaves the image byte for
    // byte as it was.
    const RadioImage before = f.document.image();
    const QString path = writeCsv(csv);
    QVERIFY(!path.isEmpty());
    // The Open dialog hands back this file. The single scripted answer is Ok or Cancel for the
    // question, and goes unused when no question is asked.
    f.dialogs.paths = {path};
    f.prompter.answers = {ok ? PromptAnswer::Ok : PromptAnswer::Cancel};

    f.trigger("MenuImportChannels");

    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests.first().kind, FileDialogKind::Open);
    QVERIFY(f.dialogs.requests.first().filter.contains(QLatin1String("*.csv")));
    // At most one message; each expected part must occur in that one text, which is printed on
    // failure.
    QCOMPARE(f.prompter.messages.size(), message.isEmpty() ? 0 : 1);
    for (const QString &part : message)
        QVERIFY2(f.prompter.messages.first().text.contains(part),
                 qPrintable(f.prompter.messages.first().text));
    QUndoStack &stack = f.document.undoStack();
    // A refused or cancelled import changes nothing and adds no undo step.
    if (!imported) {
        QCOMPARE(f.document.image(), before);
        QCOMPARE(stack.count(), 0);
        return;
    }
    // Exactly the good channels are left, as one undo step.
    QCOMPARE(ExportChannelsCsv(f.document.image()), QByteArray(kHeader + kGood2 + kGood9));
    QCOMPARE(stack.count(), 1);
    // The undo text follows the installed language.
    QCOMPARE(stack.undoText(), english ? QStringLiteral("Import Channels") : QString::fromUtf8("导入信道"));
    // Undo from the menu restores the whole image, including the channels the import emptied.
    f.trigger("MenuUndo");
    QCOMPARE(f.document.image(), before);
}

void TestChannelExchange::typedValueStaysBeforeTheImport()
{
    MainWindow f;
    f.document.reset(exchangefixture::realisticImage(), SoftwareData{}, QString(), QStringLiteral("plan.rdat"));
    // Channel 3's RX typed over in the grid, not yet committed.
    auto *table = f.window->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    QVERIFY(table);
    // Row 2, column 1 is channel 3's RX cell. The click opens its editor, and the loop keeps the
    // last visible line edit among the table's children.
    const QRect cell = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit *line = nullptr;
    for (auto *l : table->findChildren<QLineEdit *>())
        if (l->isVisible())
            line = l;
    QVERIFY(line);
    line->selectAll();
    // Typed but never committed with Return.
    QTest::keyClicks(line, QStringLiteral("455"));
    // A clean file, so no question is asked and no prompter answer is needed.
    const QString path = writeCsv(kHeader + kGood2 + kGood9);
    f.dialogs.paths = {path};

    f.trigger("MenuImportChannels");

    // The typed value went into the replaced channels, not into the imported ones.
    QCOMPARE(ExportChannelsCsv(f.document.image()), QByteArray(kHeader + kGood2 + kGood9));
    // One undo step back, channel 3 holds 455 MHz, so the typed value was committed into the image
    // the import replaced.
    f.trigger("MenuUndo");
    QVERIFY2(ExportChannelsCsv(f.document.image()).contains("\n3,,455.000000,"),
             ExportChannelsCsv(f.document.image()).constData());
}

void TestChannelExchange::exportChannels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << "plan.csv" << true;
    QTest::newRow("an existing file") << "existing.csv" << true;
    // The folder does not exist, so the file cannot be created.
    QTest::newRow("a missing folder") << "missing/plan.csv" << false;
}

void TestChannelExchange::exportChannels()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    // Each row gets its own folder. existing.csv is filled with 5000 bytes first, so for that row
    // an exact match with the golden file shows that none of the old bytes were left behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile existing(dir.filePath(QStringLiteral("existing.csv")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(QByteArray(5000, 'x'));
    }
    MainWindow f;
    f.document.reset(exchangefixture::realisticImage(), SoftwareData{}, QString(),
                     QStringLiteral("plan.rdat"));
    f.dialogs.paths = {path};

    f.trigger("MenuExportChannels");

    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests.first().kind, FileDialogKind::Save);
    // The offered name is the document's name plan.rdat with .csv in place of .rdat.
    QCOMPARE(f.dialogs.requests.first().defaultName, QStringLiteral("plan.csv"));
    QFile file(path);
    // When writing fails, no file is created and the one message names the path with native
    // separators.
    if (!written) {
        QVERIFY(!file.exists());
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY2(f.prompter.messages.first().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(f.prompter.messages.first().text));
        return;
    }
    // A successful export shows no message.
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray golden = exchangefixture::readFixture(QStringLiteral("realistic.csv"));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(file.readAll(), golden);
}

void TestChannelExchange::printPreviewShowsTheSheet()
{
    MainWindow f;
    f.document.reset(exchangefixture::realisticImage(), SoftwareData{}, QString(),
                     QStringLiteral("plan.rdat"));
    int pages = -1;
    int paints = 0;
    // trigger() does not return until the modal preview closes, so a zero-delay timer does the
    // checking from inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        // Connected only after the dialog is up, so paints counts just the repaint forced on the
        // next lines.
        connect(preview, &QPrintPreviewDialog::paintRequested, [&] { ++paints; });
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        widget->updatePreview();
        // pages stays -1 if no preview dialog was found, which fails the check below.
        pages = widget->pageCount();
        preview->reject();
    });
    f.trigger("MenuPrintSheet");
    // Exactly one paint, and a sheet that fits on one page.
    QCOMPARE(paints, 1);
    QCOMPARE(pages, 1);
}

QTEST_MAIN(TestChannelExchange)
#include "tst_channelexchange.moc"
