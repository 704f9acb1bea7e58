/*
 * Tests the three copy dialogs (whole channel, TX frequency, encode tone) against a fake editor
 * host, checking captions, help topics, key filtering, value normalisation and exactly what each
 * dialog writes into the document's image. Each test loads the image built by copyImage into the
 * host's document, opens a dialog on channel 3, and drives its widgets with QTest key and mouse
 * events. It then compares image bytes and the undo stack count with expected values. The byte
 * helpers render regions as spaced lowercase hex, and changedOffsets and onlyChangedWithin show
 * that nothing outside the target field moved. The UI language is global state, so init reinstalls
 * English before every test and a test needing Chinese switches after that.
 */
#include "editors/FormChannelCopy.h"
#include "editors/FormFrequencyCopy.h"
#include "editors/FormQtDqtCopy.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "tests/support/ChannelFixture.h"
#include "tests/support/FakeEditorHost.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace zr515;

namespace {
// Every dialog opened through openDialog and most direct constructions use this channel, whose RX
// and decode tone match the proposals passed to the dialogs.
constexpr int SourceChannel = 3;

// Channel 3 is fully used (every byte recognisable, +14 included) and in the
// scan list; channel 9 is used and in the scan list too; the rest is empty.
RadioImage copyImage()
{
    RadioImage image;
    // 0xFF is the empty state: later tests expect a cleared TX to read "ff ff ff ff" and the None
    // tone to read "ff ff".
    image.bytes().fill(0xFF);
    // The fill leaves the scan bitmap all ones, so both bytes are cleared first and only the
    // SetScanAdd calls below set bits; two bytes cover the 16 channels offered by the channel
    // combo.
    image.set(ImageMap::ScanBitmap, 0x00);
    image.set(ImageMap::ScanBitmap + 1, 0x00);
    const auto fill = [&image](int channel, const char *rx, const char *tx, uint8_t marker) {
        // Callers use 1-based channel numbers while the codec helpers take a 0-based index.
        const int n = channel - 1;
        SetRxBytes(image, n, EncodeFrequency(QString::fromLatin1(rx)));
        SetTxBytes(image, n, EncodeFrequency(QString::fromLatin1(tx)));
        SetDecodeTone(image, n, {0x13, 0x20});  // D023N
        SetEncodeTone(image, n, {0x9E, 0x02});  // 67.0
        // Bytes 12 to 15 get fixed values that differ from the 0xFF fill, so a copy that skipped
        // any of them would show up when whole records are compared.
        image.set(ChannelOffset(n) + 12, 0x08);
        image.set(ChannelOffset(n) + 13, 0xB0);
        // The marker differs per channel (0x5A, 0x33, 0xC4), so a copy between two filled channels
        // changes at least this byte and cannot pass by accident.
        image.set(ChannelOffset(n) + 14, marker);
        image.set(ChannelOffset(n) + 15, 0xF7);
        SetScanAdd(image, n, true);
    };
    fill(SourceChannel, "438.50000", "439.00000", 0x5A);
    fill(9, "401.00000", "402.00000", 0x33);
    // Channel 16 is filled as well, with TX below RX and its scan bit set, and serves as a copy
    // source in the channelCopy rows.
    fill(16, "469.00000", "468.00000", 0xC4);
    return image;
}

// Makes `image` the document's data for `band`; returns the image as loaded.
RadioImage load(FakeEditorHost &host, const RadioImage &image = copyImage(), const BandState &band = {})
{
    // The default arguments are evaluated on each call, so every load gets a fresh copyImage and a
    // default band.
    fixture::load(host.doc, image, band);
    return host.doc.image();
}

int steps(FakeEditorHost &host)
{
    // Each stored edit is expected to push exactly one undo step, so this count says how many
    // writes a dialog made; a write that changes nothing is expected to push none.
    return host.doc.undoStack().count();
}

QByteArray bytesAt(const RadioImage &image, int offset, int count)
{
    // toHex(' ') yields lowercase pairs separated by spaces, which is why expected values are
    // written as "00 00 85 43" or "ff ff".
    return QByteArray(reinterpret_cast<const char *>(image.data()) + offset, count).toHex(' ');
}

QByteArray record(const RadioImage &image, int channel)
{
    // Returns the whole record of a 1-based channel, for comparing a copy target with its source.
    return bytesAt(image, ChannelOffset(channel - 1), ImageMap::ChannelRecordSize);
}

QByteArray txBytes(const RadioImage &image, int channel)
{
    return bytesAt(image, ChannelOffset(channel - 1) + ChannelField::Tx, 4);
}

QByteArray encodeBytes(const RadioImage &image, int channel)
{
    return bytesAt(image, ChannelOffset(channel - 1) + ChannelField::EncodeToneLow, 2);
}

// The offsets of every byte that differs between two images.
QList<int> changedOffsets(const RadioImage &before, const RadioImage &after)
{
    QList<int> offsets;
    // Compares every byte of the image, scan bitmap included, so a stray write anywhere is
    // reported.
    for (int i = 0; i < ImageMap::Size; ++i) {
        if (before.at(i) != after.at(i))
            offsets << i;
    }
    return offsets;
}

// True when every changed byte lies in [first, first + count).
bool onlyChangedWithin(const RadioImage &before, const RadioImage &after, int first, int count)
{
    const QList<int> offsets = changedOffsets(before, after);
    // all_of is true on an empty list, so an image with no changes passes; tests that need a
    // change check the stored bytes separately.
    return std::all_of(offsets.cbegin(), offsets.cend(),
                       [=](int offset) { return offset >= first && offset < first + count; });
}

template <typename T> T *child(QWidget &parent, const char *name)
{
    // findChild searches recursively by object name; when nothing matches, the warning names the
    // missing control and the null pointer is returned.
    T *widget = parent.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

std::unique_ptr<QDialog> openDialog(const QString &kind, FakeEditorHost &host)
{
    std::unique_ptr<QDialog> dialog;
    // Any kind other than "channel" or "frequency" opens the tone dialog, which is how the "qtdqt"
    // rows reach it.
    if (kind == QLatin1String("channel"))
        dialog = std::make_unique<FormChannelCopy>(host, SourceChannel);
    else if (kind == QLatin1String("frequency"))
        dialog = std::make_unique<FormFrequencyCopy>(host, SourceChannel, "438.50000");
    else
        dialog = std::make_unique<FormQtDqtCopy>(host, SourceChannel, "D023N");
    dialog->show();
    return dialog;
}

// Focus and selection checks need an active window, because a widget in an inactive window does
// not hold application focus.
void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}
} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestCopyDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Reinstalling English before every test keeps a Chinese switch in one test from leaking into
    // the next.
    void init() { InstallLanguage(true); }
    void cleanupTestCase() { InstallLanguage(true); }

    void captions_data();
    void captions();
    void helpButtons_data();
    void helpButtons();

    void channelCopy_data();
    void channelCopy();
    void channelCopyStaysOpenForSeveralTargets();

    void frequencyCopyProposesRx();
    void frequencyCopyNormalises_data();
    void frequencyCopyNormalises();
    void frequencyCopyWarningInChinese();
    void frequencyCopyEmptyClearsTxOnly();
    void frequencyCopyKeysAndCancel();

    void qtDqtCopyProposesDecode();
    void qtDqtCopyKeyRules();
    void qtDqtCopyTyped_data();
    void qtDqtCopyTyped();
    void qtDqtCopyNormalisesOnFocusLoss();
    void qtDqtCopyNone_data();
    void qtDqtCopyNone();
    void qtDqtCopyCancel();
};

void TestCopyDialogs::captions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("dialog");
    // An ampersand in an expected button text marks the mnemonic key, so it is part of the text
    // compared.
    QTest::addColumn<QString>("control");  // empty: the window caption
    QTest::addColumn<QString>("text");

    QTest::newRow("channel caption en") << true << "channel" << "" << "Copy Channel";
    // The run of spaces inside the expected label text is part of the label and must match
    // exactly.
    QTest::newRow("channel label en") << true << "channel" << "LabelChannelCopy"
                                      << "Channel               To Channel";
    QTest::newRow("channel copy en") << true << "channel" << "CommandCopy" << "C&opy";
    QTest::newRow("channel close en") << true << "channel" << "CommandCancel" << "&Close";
    QTest::newRow("channel caption zh") << false << "channel" << "" << "信道复制";
    QTest::newRow("channel label zh") << false << "channel" << "LabelChannelCopy"
                                      << "信道                   到信道";
    QTest::newRow("channel copy zh") << false << "channel" << "CommandCopy" << "复制(&O)";
    QTest::newRow("channel close zh") << false << "channel" << "CommandCancel" << "关闭(&C)";
    QTest::newRow("channel help zh") << false << "channel" << "CommandHelp" << "帮助(&H)";

    QTest::newRow("frequency caption en") << true << "frequency" << "" << "Frequency Copy";
    QTest::newRow("frequency rx en") << true << "frequency" << "LabelRxFreq" << "Receive";
    QTest::newRow("frequency tx en") << true << "frequency" << "LabelTxFreq" << "Transmit";
    QTest::newRow("frequency cancel en") << true << "frequency" << "CommandCancel" << "&Cancel";
    QTest::newRow("frequency caption zh") << false << "frequency" << "" << "频率复制";
    QTest::newRow("frequency rx zh") << false << "frequency" << "LabelRxFreq" << "接收频率";
    QTest::newRow("frequency tx zh") << false << "frequency" << "LabelTxFreq" << "发射频率";
    QTest::newRow("frequency ok zh") << false << "frequency" << "CommandOK" << "确定(&O)";
    QTest::newRow("frequency cancel zh") << false << "frequency" << "CommandCancel" << "取消(&C)";

    QTest::newRow("qtdqt caption en") << true << "qtdqt" << "" << "QT/DQT Copy";
    QTest::newRow("qtdqt decode en") << true << "qtdqt" << "LabelDecode" << "Decode";
    QTest::newRow("qtdqt encode en") << true << "qtdqt" << "LabelEncode" << "Encode";
    QTest::newRow("qtdqt ok en") << true << "qtdqt" << "CommandOK" << "&OK";
    QTest::newRow("qtdqt caption zh") << false << "qtdqt" << "" << "亚音复制";
    QTest::newRow("qtdqt decode zh") << false << "qtdqt" << "LabelDecode" << "接收亚音频";
    QTest::newRow("qtdqt encode zh") << false << "qtdqt" << "LabelEncode" << "发射亚音频";
    QTest::newRow("qtdqt cancel zh") << false << "qtdqt" << "CommandCancel" << "取消(&C)";
}

void TestCopyDialogs::captions()
{
    QFETCH(bool, english);
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, text);

    InstallLanguage(english);
    FakeEditorHost host;
    load(host);
    const auto window = openDialog(dialog, host);
    // An empty control column checks the window title and skips the widget lookup.
    if (control.isEmpty()) {
        QCOMPARE(window->windowTitle(), text);
        return;
    }
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The named control is either a label or a push button; anything else would make the button
    // cast return null.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
}

void TestCopyDialogs::helpButtons_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("topic");
    QTest::newRow("channel") << "channel" << "chcopy.htm";
    QTest::newRow("frequency") << "frequency" << "freqcopy.htm";
    QTest::newRow("qtdqt") << "qtdqt" << "qtdqtcopy.htm";
}

void TestCopyDialogs::helpButtons()
{
    QFETCH(QString, dialog);
    QFETCH(QString, topic);

    FakeEditorHost host;
    const RadioImage before = load(host);
    const auto window = openDialog(dialog, host);
    // The host records each help topic asked for, so exactly one entry proves that one click made
    // one request.
    QTest::mouseClick(child<QPushButton>(*window, "CommandHelp"), Qt::LeftButton);
    QCOMPARE(host.helpTopics, QStringList{topic});
    // Help must leave the dialog open and neither write to the image nor push an undo step.
    QVERIFY(window->isVisible());
    QCOMPARE(host.doc.image(), before);
    QCOMPARE(steps(host), 0);
}

void TestCopyDialogs::channelCopy_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("sourceScan");
    QTest::addColumn<bool>("targetScanBefore");

    // Channel 9 is bit 0 of the second scan byte.
    QTest::newRow("3 to 9 adds to scan") << 3 << 9 << true << false;
    // The scan flags of source and target are set opposite, so only a copy that carries the
    // source's bit over can pass.
    QTest::newRow("3 to 9 removes from scan") << 3 << 9 << false << true;
    QTest::newRow("3 to 1") << 3 << 1 << true << false;
    QTest::newRow("16 to 8") << 16 << 8 << true << false;
    QTest::newRow("9 to 16 removes from scan") << 9 << 16 << false << true;
    // Both scan flags are true here, and on a self-copy the later SetScanAdd call on the same
    // channel decides the bit.
    QTest::newRow("onto itself") << 3 << 3 << true << true;
}

void TestCopyDialogs::channelCopy()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, sourceScan);
    QFETCH(bool, targetScanBefore);

    RadioImage image = copyImage();
    // Scan bits are adjusted in the image before loading, so the document starts from the row's
    // scan state.
    SetScanAdd(image, source - 1, sourceScan);
    SetScanAdd(image, target - 1, targetScanBefore);
    FakeEditorHost host;
    const RadioImage before = load(host, image);
    FormChannelCopy dialog(host, source);
    dialog.show();

    auto *from = child<QLineEdit>(dialog, "TextChannelFrom");
    auto *to = child<QComboBox>(dialog, "ComboChannelTo");
    QCOMPARE(from->text(), QString::number(source));
    // The source field shows the channel number but is disabled, so only the target can be picked.
    QVERIFY(!from->isEnabled());
    QCOMPARE(to->count(), 16);
    QCOMPARE(to->itemText(15), QStringLiteral("16"));
    // The target combo starts on the source channel; index i holds channel i + 1.
    QCOMPARE(to->currentIndex(), source - 1);

    to->setCurrentIndex(target - 1);
    QTest::mouseClick(child<QPushButton>(dialog, "CommandCopy"), Qt::LeftButton);

    // Copy does not close this dialog, so several targets can be filled in one session.
    QVERIFY(dialog.isVisible());
    if (source == target) {
        // Nothing changes, so there is nothing to undo.
        QCOMPARE(host.doc.image(), before);
        QCOMPARE(steps(host), 0);
        return;
    }
    // The target record must equal the source record taken from the image before the copy.
    QCOMPARE(record(host.doc.image(), target), record(before, source));
    QCOMPARE(GetScanAdd(host.doc.image(), target - 1), sourceScan);
    QCOMPARE(steps(host), 1);
    // Nothing but the target record and its scan bit changes.
    for (const int offset : changedOffsets(before, host.doc.image())) {
        const int first = ChannelOffset(target - 1);
        const bool inTarget = offset >= first && offset < first + ImageMap::ChannelRecordSize;
        // Channel n's scan bit lies in byte (n - 1) / 8 of the bitmap; for example, target 9 and
        // target 16 both map to the second byte.
        const bool scanByte = offset == ImageMap::ScanBitmap + (target - 1) / 8;
        QVERIFY2(inTarget || scanByte, qPrintable(QString::number(offset)));
    }
}

void TestCopyDialogs::channelCopyStaysOpenForSeveralTargets()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormChannelCopy dialog(host, SourceChannel);
    dialog.show();
    auto *to = child<QComboBox>(dialog, "ComboChannelTo");
    auto *copy = child<QPushButton>(dialog, "CommandCopy");

    // The combo starts on "3", so two Down keys reach "5" and two more reach "7".
    QTest::keyClick(to, Qt::Key_Down);
    QTest::keyClick(to, Qt::Key_Down);
    QCOMPARE(to->currentText(), QStringLiteral("5"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QTest::keyClick(to, Qt::Key_Down);
    QTest::keyClick(to, Qt::Key_Down);
    QTest::mouseClick(copy, Qt::LeftButton);

    QVERIFY(dialog.isVisible());
    QCOMPARE(record(host.doc.image(), 5), record(before, SourceChannel));
    QCOMPARE(record(host.doc.image(), 7), record(before, SourceChannel));
    // Channel n is bit (n - 1) % 8 of this byte, so channels 3, 5 and 7 give 0x04 + 0x10 + 0x40 =
    // 0x54.
    QCOMPARE(host.doc.image().at(ImageMap::ScanBitmap), uint8_t(0x54));  // channels 3, 5, 7
    QCOMPARE(steps(host), 2);  // one step per copy

    // The same Cancel control is captioned Close in this dialog, and it hides the dialog.
    QTest::mouseClick(child<QPushButton>(dialog, "CommandCancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestCopyDialogs::frequencyCopyProposesRx()
{
    FakeEditorHost host;
    load(host);
    FormFrequencyCopy dialog(host, SourceChannel, "438.50000");
    showActive(dialog);

    auto *rx = child<QLineEdit>(dialog, "TextRxFreq");
    auto *tx = child<QLineEdit>(dialog, "TextTxFreq");
    QCOMPARE(rx->text(), QStringLiteral("438.50000"));
    QVERIFY(!rx->isEnabled());
    // TX is proposed as the RX value, fully selected with the cursor at the start, so typing
    // replaces it.
    QCOMPARE(tx->text(), QStringLiteral("438.50000"));
    QCOMPARE(tx->selectedText(), tx->text());
    QCOMPARE(tx->cursorPosition(), 0);
    QCOMPARE(QApplication::focusWidget(), tx);

    // Return accepts the proposal unchanged, which still writes because channel 3's TX was
    // 439.00000.
    QTest::keyClick(tx, Qt::Key_Return);

    QCOMPARE(txBytes(host.doc.image(), SourceChannel), QByteArray("00 00 85 43"));
    // Only TX is written; the encode tone keeps the bytes copyImage stored.
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), QByteArray("9e 02"));
    QCOMPARE(steps(host), 1);
    QVERIFY(host.scriptedPrompter.messages.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestCopyDialogs::frequencyCopyNormalises_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");

    // Out-of-range input is clamped to the nearest limit and a warning is shown; the text box then
    // shows the clamped value with five decimals.
    QTest::newRow("above the band") << 400 << 470 << 470 << "600" << true << "470.00000"
                                    << QByteArray("00 00 00 47");
    // A lone point is stored as the band's low limit, with a warning.
    QTest::newRow("point alone") << 400 << 470 << 470 << "." << true << "400.00000"
                                 << QByteArray("00 00 00 40");
    QTest::newRow("below the band") << 400 << 470 << 470 << "350" << true << "400.00000"
                                    << QByteArray("00 00 00 40");
    QTest::newRow("VHF whole MHz") << 136 << 174 << 174 << "145" << false << "145.00000"
                                   << QByteArray("00 00 50 14");
    // A 12.5 kHz step within the band is kept as typed and padded to five decimals.
    QTest::newRow("VHF 12.5 kHz step") << 136 << 174 << 174 << "145.0125" << false
                                       << "145.01250" << QByteArray("50 12 50 14");
    QTest::newRow("band edge") << 400 << 470 << 470 << "470" << false << "470.00000"
                               << QByteArray("00 00 00 47");
    // TX is limited by the upper limit, not by the nominal band edge.
    QTest::newRow("above band edge within limit") << 400 << 470 << 520 << "500" << false
                                                  << "500.00000" << QByteArray("00 00 00 50");
    QTest::newRow("above the upper limit") << 400 << 470 << 520 << "521" << true << "520.00000"
                                           << QByteArray("00 00 00 52");
}

void TestCopyDialogs::frequencyCopyNormalises()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, upperLimit);
    QFETCH(QString, typed);
    QFETCH(bool, warning);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);

    FakeEditorHost host;
    // The band name follows the low limit, VHF for 136 and UHF otherwise.
    const BandState band{low == 136 ? QStringLiteral("VHF") : QStringLiteral("UHF"), low, high, upperLimit};
    const RadioImage before = load(host, copyImage(), band);
    // Checks that loading applied the row's band before the dialog reads its limits.
    QCOMPARE(host.doc.band(), band);
    FormFrequencyCopy dialog(host, SourceChannel, "438.50000");
    dialog.show();
    auto *tx = child<QLineEdit>(dialog, "TextTxFreq");

    // A point is refused while the proposal holds one, even selected, so the
    // proposal is deleted first.
    QTest::keyClick(tx, Qt::Key_Backspace);
    QTest::keyClicks(tx, typed);
    // The text is still raw before Return; normalisation happens on accept.
    QCOMPARE(tx->text(), typed);
    QTest::keyClick(tx, Qt::Key_Return);

    if (warning) {
        QCOMPARE(host.scriptedPrompter.messages.size(), 1);
        const ScriptedPrompter::Message &message = host.scriptedPrompter.messages.first();
        QCOMPARE(message.icon, PromptIcon::Warning);
        QCOMPARE(message.buttons, PromptButtons::Ok);
        QCOMPARE(message.caption, QStringLiteral("ZR515"));
        QCOMPARE(message.text, QStringLiteral("Frequency is out of range!"));
    } else {
        QVERIFY(host.scriptedPrompter.messages.isEmpty());
    }
    QCOMPARE(tx->text(), shown);
    QCOMPARE(txBytes(host.doc.image(), SourceChannel), bytes);
    QCOMPARE(steps(host), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Nothing but the four TX bytes of the source channel may change.
    QVERIFY(onlyChangedWithin(before, host.doc.image(),
                              ChannelOffset(SourceChannel - 1) + ChannelField::Tx, 4));
}

void TestCopyDialogs::frequencyCopyWarningInChinese()
{
    InstallLanguage(false);
    FakeEditorHost host;
    load(host);
    FormFrequencyCopy dialog(host, SourceChannel, "438.50000");
    dialog.show();
    auto *tx = child<QLineEdit>(dialog, "TextTxFreq");
    // The proposal is selected, so the typed digits replace it and "999" goes to the out-of-range
    // path.
    QTest::keyClicks(tx, "999");
    QTest::mouseClick(child<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);

    QCOMPARE(host.scriptedPrompter.texts(), QStringList{"频率超出范围！"});
    QCOMPARE(host.scriptedPrompter.messages.first().caption, QStringLiteral("ZR515"));
    // The stored value matches the 470 clamp seen in the UHF rows for the default band.
    QCOMPARE(txBytes(host.doc.image(), SourceChannel), QByteArray("00 00 00 47"));
}

void TestCopyDialogs::frequencyCopyEmptyClearsTxOnly()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormFrequencyCopy dialog(host, SourceChannel, "438.50000");
    dialog.show();
    auto *tx = child<QLineEdit>(dialog, "TextTxFreq");
    QTest::keyClick(tx, Qt::Key_Backspace);  // deletes the selected proposal
    QCOMPARE(tx->text(), QString());
    QTest::mouseClick(child<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);

    // Empty input clears TX to the same 0xFF bytes an empty field holds, without a warning.
    QCOMPARE(txBytes(host.doc.image(), SourceChannel), QByteArray("ff ff ff ff"));
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), QByteArray("9e 02"));
    // All four TX bytes differ from 0xFF before the clear, so exactly four changed offsets means
    // nothing else moved.
    QCOMPARE(changedOffsets(before, host.doc.image()).size(), 4);
    QVERIFY(host.scriptedPrompter.messages.isEmpty());
    QCOMPARE(steps(host), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCopyDialogs::frequencyCopyKeysAndCancel()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormFrequencyCopy dialog(host, SourceChannel, "438.50000");
    dialog.show();
    auto *tx = child<QLineEdit>(dialog, "TextTxFreq");

    // Letters and a second point are swallowed.
    QTest::keyClicks(tx, "4a3..5x");
    // The first "4" replaces the selected proposal; "a", the second point and "x" are dropped,
    // giving "43.5".
    QCOMPARE(tx->text(), QStringLiteral("43.5"));
    // Nine characters at most while nothing is selected; Backspace still works.
    QTest::keyClicks(tx, "1234567");
    // Four characters plus seven typed would make eleven, so only "12345" fits the nine-character
    // cap and "6" and "7" are dropped.
    QCOMPARE(tx->text(), QStringLiteral("43.512345"));
    QTest::keyClick(tx, Qt::Key_Backspace);
    QCOMPARE(tx->text(), QStringLiteral("43.51234"));

    QTest::mouseClick(child<QPushButton>(dialog, "CommandCancel"), Qt::LeftButton);
    // Cancel rejects the dialog and stores nothing, whatever was typed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(host.doc.image(), before);
    QCOMPARE(steps(host), 0);
}

void TestCopyDialogs::qtDqtCopyProposesDecode()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    showActive(dialog);

    auto *decode = child<QLineEdit>(dialog, "TextDecode");
    auto *encode = child<QComboBox>(dialog, "ComboEncode");
    QCOMPARE(decode->text(), QStringLiteral("D023N"));
    QVERIFY(!decode->isEnabled());
    QVERIFY(encode->isEditable());
    // The editable combo holds 283 entries, with the localised None at index 0.
    QCOMPARE(encode->count(), 283);
    QCOMPARE(encode->itemText(0), QStringLiteral("None"));
    QCOMPARE(encode->currentText(), QStringLiteral("D023N"));
    // The encode tone is proposed as the decode tone, selected with the cursor at the start, as in
    // the frequency dialog.
    QCOMPARE(encode->lineEdit()->selectedText(), QStringLiteral("D023N"));
    QCOMPARE(encode->lineEdit()->cursorPosition(), 0);

    QTest::mouseClick(child<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);

    // OK stores the proposal, so encode now equals the decode tone D023N.
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), QByteArray("13 20"));
    QVERIFY(onlyChangedWithin(before, host.doc.image(),
                              ChannelOffset(SourceChannel - 1) + ChannelField::EncodeToneLow, 2));
    QCOMPARE(steps(host), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestCopyDialogs::qtDqtCopyKeyRules()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    dialog.show();
    auto *encode = child<QComboBox>(dialog, "ComboEncode");

    // Lower case is refused, not converted, even over a selection.
    QTest::keyClicks(encode, "d");
    // The selection survives the refused key, so the proposal is unchanged.
    QCOMPARE(encode->currentText(), QStringLiteral("D023N"));
    // End drops the selection, so the following keys meet a full box with nothing selected.
    QTest::keyClick(encode, Qt::Key_End);
    QVERIFY(!encode->lineEdit()->hasSelectedText());
    // Full box, nothing selected: digits are dropped, Backspace deletes.
    QTest::keyClicks(encode, "5");
    QCOMPARE(encode->currentText(), QStringLiteral("D023N"));
    QTest::keyClick(encode, Qt::Key_Backspace);
    QCOMPARE(encode->currentText(), QStringLiteral("D023"));
    QTest::keyClicks(encode, "ix#");
    QCOMPARE(encode->currentText(), QStringLiteral("D023"));
    QTest::keyClicks(encode, "I");
    QCOMPARE(encode->currentText(), QStringLiteral("D023I"));
    // Typing alone stores nothing.
    QCOMPARE(host.doc.image(), before);
    QCOMPARE(steps(host), 0);
}

void TestCopyDialogs::qtDqtCopyTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("88") << "88" << "88.0" << QByteArray("70 03");
    QTest::newRow("100") << "100" << "100.0" << QByteArray("e8 03");
    QTest::newRow("between list entries") << "88.8" << "88.8" << QByteArray("78 03");
    // Values below or above the tone range snap to the nearest end of the range, as in the 30 to
    // 67.0 and 254.2 to 254.1 rows.
    QTest::newRow("below CTCSS range") << "30" << "67.0" << QByteArray("9e 02");
    QTest::newRow("above CTCSS range") << "254.2" << "254.1" << QByteArray("ed 09");
    // A short DCS entry is padded to a full code, so "D7" becomes "D700N".
    QTest::newRow("short DCS") << "D7" << "D700N" << QByteArray("c0 21");
    QTest::newRow("inverted DCS") << "D023I" << "D023I" << QByteArray("13 a0");
    QTest::newRow("DCS digit above 7") << "D0891" << "D077N" << QByteArray("3f 20");
}

void TestCopyDialogs::qtDqtCopyTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);

    FakeEditorHost host;
    const RadioImage before = load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    dialog.show();
    auto *encode = child<QComboBox>(dialog, "ComboEncode");
    // The proposal is selected, so the typed text replaces it.
    QTest::keyClicks(encode, typed);
    QCOMPARE(encode->currentText(), typed);
    QTest::keyClick(encode, Qt::Key_Return);

    QCOMPARE(encode->currentText(), shown);
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), bytes);
    // A tone equal to the one stored already changes nothing: no step.
    QCOMPARE(steps(host), bytes == encodeBytes(before, SourceChannel) ? 0 : 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(encode->count(), 283);  // Enter adds nothing to the list
}

void TestCopyDialogs::qtDqtCopyNormalisesOnFocusLoss()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    // The window must be active so that moving focus delivers a focus-out event to the combo.
    showActive(dialog);
    auto *encode = child<QComboBox>(dialog, "ComboEncode");
    QTest::keyClicks(encode, "88");

    // Moving focus away normalises the typed text in place, so "88" shows as "88.0" before
    // anything is stored.
    child<QPushButton>(dialog, "CommandCancel")->setFocus(Qt::TabFocusReason);
    QCOMPARE(encode->currentText(), QStringLiteral("88.0"));
    QCOMPARE(host.doc.image(), before);  // leaving the box stores nothing
    QCOMPARE(steps(host), 0);
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(child<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);
    // OK then stores the normalised value, the same bytes the "88" typed row expects.
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), QByteArray("70 03"));
}

void TestCopyDialogs::qtDqtCopyNone_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("none");
    QTest::newRow("English") << true << "None";
    QTest::newRow("Chinese") << false << "无";
}

void TestCopyDialogs::qtDqtCopyNone()
{
    QFETCH(bool, english);
    QFETCH(QString, none);

    // The None entry follows the installed language, and picking it must store the empty tone in
    // either language.
    InstallLanguage(english);
    FakeEditorHost host;
    load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    dialog.show();
    auto *encode = child<QComboBox>(dialog, "ComboEncode");
    QCOMPARE(encode->itemText(0), none);
    encode->setCurrentIndex(0);
    QCOMPARE(encode->currentText(), none);
    QTest::keyClick(encode, Qt::Key_Return);

    QCOMPARE(encode->currentText(), none);
    // None clears the encode tone to 0xFF bytes, and the box keeps showing the None text after
    // Return.
    QCOMPARE(encodeBytes(host.doc.image(), SourceChannel), QByteArray("ff ff"));
    QCOMPARE(steps(host), 1);
}

void TestCopyDialogs::qtDqtCopyCancel()
{
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormQtDqtCopy dialog(host, SourceChannel, "D023N");
    dialog.show();
    auto *encode = child<QComboBox>(dialog, "ComboEncode");
    QTest::keyClicks(encode, "88");
    // Cancel after typing must leave the image and the undo stack untouched.
    QTest::mouseClick(child<QPushButton>(dialog, "CommandCancel"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(host.doc.image(), before);
    QCOMPARE(steps(host), 0);
}

// QTEST_MAIN creates the QApplication the widgets need and runs every test slot; the moc include
// supplies the code for Q_OBJECT, since the class is declared in this .cpp file.
QTEST_MAIN(TestCopyDialogs)
#include "tst_copydialogs.moc"
