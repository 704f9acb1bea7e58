/*
 * Runs one full read and write against a virtual radio process through the main window and its
 * programming dialog. The radio serves a hand-built VHF image from a data file and saves its
 * memory back to that file when stopped. The read must put the radio's image into the document as
 * one undo step, with the timeout byte repaired, and keep the raw image as a backup. The write
 * then sends an edited image, and the saved memory is compared with the document below
 * WritableSize and with the original image above it.
 */
#include "tests/support/VirtualRadioProcess.h"

#include "editors/FormChannelInformation.h"
#include "link/FormProcess.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/EditorWindows.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "shell/PopupStrip.h"
#include "storage/DataFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zr515;

namespace {
// Help viewer that does nothing, so no help window can open during the run.
class NoHelp : public HelpViewer
{
public:
    void showTopic(const QString &) override {}
};

// A VHF configuration with one channel and a function byte out of range.
RadioImage radioMemory()
{
    // Every byte starts at 0xFF, then only the fields below are set.
    RadioImage image;
    image.bytes().fill(0xFF);
    image.set(ImageMap::BandFamily, 0x32);
    image.set(ImageMap::BandCode, 0x01);
    // Only channel 0 gets receive and transmit frequencies.
    SetRxBytes(image, 0, EncodeFrequency(QStringLiteral("145.02500")));
    SetTxBytes(image, 0, EncodeFrequency(QStringLiteral("145.62500")));
    image.set(ImageMap::ScanBitmap, 0x01);
    image.set(ImageMap::ScanBitmap + 1, 0x00);
    for (const int offset : {ImageMap::TotWarning, ImageMap::VoxFunction, ImageMap::ScrambleEnable,
                             ImageMap::Option302})
        image.set(offset, 0);
    image.set(ImageMap::SquelchLevel, 3);
    image.set(ImageMap::VoicePrompt, 1);
    image.set(ImageMap::VoxLevel, 3);
    image.set(ImageMap::BatterySave, 1);
    image.set(ImageMap::TimeOutTimer, 99);  // replaced by 12 when the window decodes it
    // Each byte from 0x300 to 0x3FF holds the low 8 bits of its offset, e.g. 0x312 holds 0x12, so
    // a byte moved or lost in transfer shows up.
    for (int offset = 0x300; offset < 0x400; ++offset)
        image.set(offset, static_cast<uint8_t>(offset));
    return image;
}

// Presses the programming window's start button once it is shown.
void pressWhenShown(const char *button)
{
    // A zero-delay timer runs once the modal programming window's event loop is going, since the
    // trigger that opens it blocks until it closes.
    QTimer::singleShot(0, [button] {
        auto *form = qobject_cast<FormProcess *>(QApplication::activeModalWidget());
        // QVERIFY inside the lambda only returns from the lambda; the failure is still recorded.
        QVERIFY(form);
        form->findChild<QPushButton *>(QLatin1String(button))->click();
    });
}
} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void readThenWriteThroughTheMainWindow();
};

void TestTransfer::readThenWriteThroughTheMainWindow()
{
    QTemporaryDir dir;
    const QString radioFile = dir.filePath(QStringLiteral("radio.rdat"));
    QVERIFY(WriteDataFile(radioFile, radioMemory(), SoftwareData{}).isEmpty());
    VirtualRadioProcess radio;
    // The radio loads and saves the same file, so after stop that file holds what was written.
    QVERIFY(radio.start({QStringLiteral("--load"), radioFile, QStringLiteral("--save"), radioFile,
                         QStringLiteral("--vhf")}));

    InstallLanguage(true);
    Document document;
    AppState state;
    state.isEnglish = true;
    // The port is the virtual radio's path, so the read and the write reach it.
    state.comPort = radio.path();
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    NoHelp help;
    FakePortProber ports;
    const QString dataFolder = dir.filePath(QStringLiteral("data"));
    MDIFormMain window(document, state,
                       {prompter, dialogs, help, ports, QFINDTESTDATA("../../resources/Init.dat"), dataFolder});
    window.show();
    window.load();
    window.menus().action("MenuOption")->trigger();

    pressWhenShown("CommandRead");
    window.menus().action("MenuRead")->trigger();  // returns when the window has closed
    // Any prompt means an error was shown; their texts are printed on failure.
    QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.texts().join(QLatin1Char('|'))));
    QVERIFY(state.transferSucceeded);

    // The image is the radio's, with the grid's and the settings window's
    // repairs applied; the band follows the radio.
    RadioImage expected = radioMemory();
    // Only the timeout byte is expected to differ from the radio's image.
    expected.set(ImageMap::TimeOutTimer, 12);
    for (int offset = 0; offset < ImageMap::Size; ++offset)
        QCOMPARE(document.image().at(offset), expected.at(offset));
    QCOMPARE(document.band().name, QStringLiteral("VHF"));
    // The read is one step that Undo takes back.
    QCOMPARE(document.undoStack().count(), 1);
    QVERIFY(window.popup().isVisible());
    QCOMPARE(window.popup().message(), QStringLiteral("Read Data OK"));
    // The read is also kept, as the radio sent it, among the backups.
    const QStringList backups = QDir(dataFolder + QStringLiteral("/backups")).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    // The backup name must match the ZR515- prefix, eight digits, a dash, six digits and .rdat,
    // and its bytes must be the received image encoded without the repair.
    QVERIFY2(QRegularExpression(QStringLiteral("^ZR515-\\d{8}-\\d{6}\\.rdat$")).match(backups.first()).hasMatch(),
             qPrintable(backups.first()));
    QFile backup(dataFolder + QStringLiteral("/backups/") + backups.first());
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), EncodeDataFile(radioMemory(), document.software()));
    auto *grid = window.editors().editorAs<FormChannelInformation>(EditorKind::ChannelInformation);
    QVERIFY(grid);
    auto *table = grid->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel"));
    // Row 0, column 1 of the channel grid shows channel 0's receive frequency.
    QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("145.02500"));

    // Write back a changed configuration: the radio keeps its last page.
    document.edit([] { return QStringLiteral("test edit"); }, EditScope::whole(), [](RadioImage &image) {
        // The edit changes channel 1's receive frequency and byte 0x300.
        SetRxBytes(image, 1, EncodeFrequency(QStringLiteral("146.00000")));
        image.set(0x300, 0x00);
    });
    pressWhenShown("CommandWrite");
    // The write is reached through the toolbar button found by its Chinese caption rather than
    // through the menu.
    window.menus().toolButton(QStringLiteral("写频"))->trigger();
    QVERIFY(state.transferSucceeded);
    QCOMPARE(window.popup().message(), QStringLiteral("Write Data OK"));

    radio.stop();  // saves its memory
    const DataFileResult saved = ReadDataFile(radioFile);
    QCOMPARE(saved.status, DataFileStatus::Ok);
    // Bytes below WritableSize must match the document; from WritableSize on the saved memory must
    // still equal the original image.
    for (int offset = 0; offset < ImageMap::WritableSize; ++offset)
        QCOMPARE(saved.contents.image.at(offset), document.image().at(offset));
    for (int offset = ImageMap::WritableSize; offset < ImageMap::Size; ++offset)
        QCOMPARE(saved.contents.image.at(offset), radioMemory().at(offset));
}

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
