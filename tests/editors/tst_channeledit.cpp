/*
 * Drives the channel edit window FormChannelEdit with real key presses and mouse clicks. It checks
 * what the window shows, the bytes it writes into the document's image, the undo steps it adds and
 * the messages it raises through a FakeEditorHost. The Edit helper loads a fresh copy of the
 * channel fixture, sets the language and the selected row, and opens the window. Its shown() lists
 * the text of every control, so one string list describes a whole row. Later slots also open the
 * FormChannelInformation grid on the same AppState and host, to check that each window follows the
 * other's edits and selection at once. cleanup reinstalls English so that a Chinese row does not
 * carry over to the next slot.
 */
#include "editors/ChannelTableModel.h"
#include "editors/FormChannelEdit.h"
#include "editors/FormChannelInformation.h"
#include "model/AppState.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "tests/support/ChannelFixture.h"
#include "tests/support/FakeEditorHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace zr515;
using fixture::bytesAt;
using fixture::recordBytes;

namespace {
// Lower-case hex with single spaces between bytes, as the expected strings are written.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// The channel edit window over a fresh copy of the fixture image.
struct Edit
{
    // The language is installed before open() builds the window, so captions and list entries come
    // in that language. The row is the 1-based channel number the window starts on.
    explicit Edit(int row = 1, bool english = true)
    {
        InstallLanguage(english);
        state.isEnglish = english;
        fixture::load(host.doc, fixture::channelImage());
        state.selectedRow = row;
    }

    const RadioImage &image() const { return host.doc.image(); }
    // Each committed change adds one entry to the undo stack, so this counts edits.
    int steps() { return host.doc.undoStack().count(); }

    FormChannelEdit &open()
    {
        // The window must be active for focus and key clicks to reach its controls; if it does not
        // become active, only a warning is printed.
        form = std::make_unique<FormChannelEdit>(state, host);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("edit window did not become active");
        return *form;
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        // A wrong name stops the test run at once rather than dereferencing a null pointer later.
        T *found = form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *text(const char *name) const { return control<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(name); }

    // Everything the window shows, one control per entry, in layout order.
    QStringList shown() const
    {
        QStringList texts;
        texts << combo("ComboChannel")->currentText() << text("TextRxFreq")->text() << text("TextTxFreq")->text();
        for (const char *name : {"ComboDecode", "ComboEncode", "ComboTxPower", "ComboSpace", "ComboBusyLock",
                                 "ComboScrambleType"})
            texts << combo(name)->currentText();
        for (const char *name : {"CheckScanAdd", "CheckScramble"})
            texts << (check(name)->isChecked() ? "on" : "off");
        return texts;
    }

    void commitText(const char *name, const QString &typed)
    {
        QLineEdit *edit = text(name);
        edit->setFocus();
        // Selecting all, then Backspace, empties the box, so the typed text replaces the old
        // value; with an empty string the box is committed empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Picks an entry from a list the way a user does: open it, choose, close.
    void pick(const char *name, const QString &entry)
    {
        QComboBox *box = combo(name);
        const int index = box->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        // The popup is opened and Return is pressed in its list, so the combo box emits the
        // signals a real choice does, not only a change of index.
        box->showPopup();
        QAbstractItemView *list = box->view();
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    AppState state;
    FakeEditorHost host;
    std::unique_ptr<FormChannelEdit> form;
};

// Entries are separated by '|' and read as UTF-8.
QStringList split(const char *texts)
{
    return QString::fromUtf8(texts).split('|');
}
} // namespace

class TestChannelEdit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InstallLanguage(true); }

    void window_data();
    void window();
    void showsChannel_data();
    void showsChannel();
    void emptyChannel();
    void newChannel();
    void frequencyCommit_data();
    void frequencyCommit();
    void settings_data();
    void settings();
    void toneTyped_data();
    void toneTyped();
    void selectsChannel();
    void stepsWithGrid();
    void reloadsAfterInsert();
};

void TestChannelEdit::window_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("English") << true << "Channel Edit"
                             << split("Channel|Rx Frequency|Tx Frequency|CTCSS/DCS Decode|CTCSS/DCS Encode|"
                                      "Tx Power|Channel Spacing|Busy Channel Lock-out|Scramble Type|"
                                      "Scan Add|Scramble On|&Help|&Close");
    QTest::newRow("Chinese") << false << QString::fromUtf8("信道信息")
                             << split("信道|接收频率|发射频率|CTCSS/DCS解码|CTCSS/DCS编码|发射功率|宽/窄带|繁忙锁定|"
                                      "扰频组别|扫描添加|扰频开启|帮助(&H)|关闭(&C)");
}

void TestChannelEdit::window()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);

    Edit edit(1, english);
    FormChannelEdit &form = edit.open();
    // The help topic is a widget property, and opening the window sets channelEditWindowOpen.
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.property("helpTopic").toString(), QStringLiteral("chEdit.htm"));
    QVERIFY(edit.state.channelEditWindowOpen);
    QVERIFY(form.findChild<QWidget *>("FrameChannel")->isAncestorOf(edit.combo("ComboChannel")));

    QStringList shown;
    for (const char *name : {"LabelChannel", "LabelRxFreq", "LabelTxFreq", "LabelDecode", "LabelEncode",
                             "LabelTxPower", "LabelSpace", "LabelBusyLock", "LabelScrambleType"}) {
        auto *label = edit.control<QLabel>(name);
        shown << label->text();
        // A screen reader names each control by its caption.
        QCOMPARE(label->buddy()->accessibleName(), label->text());
    }
    shown << edit.check("CheckScanAdd")->text() << edit.check("CheckScramble")->text()
          << edit.control<QPushButton>("CommandHelp")->text() << edit.control<QPushButton>("CommandClose")->text();
    QCOMPARE(shown, captions);

    edit.control<QPushButton>("CommandHelp")->click();
    QCOMPARE(edit.host.helpTopics, QStringList{"chEdit.htm"});
    // Close hands the window to the host and clears the open flag.
    edit.control<QPushButton>("CommandClose")->click();
    QCOMPARE(edit.host.closedEditors.size(), 1);
    QVERIFY(!edit.state.channelEditWindowOpen);
    // The flag is set again and the window destroyed, to show that destroying the window also
    // clears it.
    edit.state.channelEditWindowOpen = true;
    edit.form.reset();
    QVERIFY(!edit.state.channelEditWindowOpen);
}

void TestChannelEdit::showsChannel_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("encodeEnabled");

    // Row 3 has no TX: the TX text and encode box are empty and encode has no entries, but the TX
    // text box stays enabled so a TX frequency can be typed.
    QTest::newRow("full channel") << true << 1
                                  << split("1|438.50000|438.50000|67.0|D023N|High|25K(Wide)|None|1|on|off") << true;
    QTest::newRow("carrier, scramble type 3")
        << true << 2 << split("2|446.00625|446.00625|None|None|Low|12.5K(Narrow)|Carrier|3|off|on") << true;
    QTest::newRow("no TX") << true << 3 << split("3|460.12500||D754I||High|25K(Wide)|None|1|on|off") << false;
    QTest::newRow("Chinese lists") << false << 2
                                   << split("2|446.00625|446.00625|无|无|低|12.5K(窄带)|载波|3|off|on") << true;
}

void TestChannelEdit::showsChannel()
{
    QFETCH(bool, english);
    QFETCH(int, row);
    QFETCH(QStringList, shown);
    QFETCH(bool, encodeEnabled);

    Edit edit(row, english);
    edit.open();
    QCOMPARE(edit.shown(), shown);
    QCOMPARE(edit.combo("ComboEncode")->isEnabled(), encodeEnabled);
    // Decode always lists 283 entries; encode has the same list only when the channel has a TX
    // frequency.
    QCOMPARE(edit.combo("ComboEncode")->count(), encodeEnabled ? 283 : 0);
    QCOMPARE(edit.combo("ComboDecode")->count(), 283);
    QCOMPARE(edit.combo("ComboScrambleType")->count(), 8);
    QVERIFY(edit.text("TextTxFreq")->isEnabled());
    // No undo step: loading values into controls must not write back.
    QCOMPARE(edit.steps(), 0);  // showing a channel changes nothing
}

void TestChannelEdit::emptyChannel()
{
    // Channel 5 holds 600 MHz and a scan bit: it counts as empty.
    Edit edit(5);
    edit.open();
    // An empty channel shows its number, 8 blank texts and two unchecked boxes.
    const QStringList empty = QStringList{"5"} + QStringList(8, QString()) + QStringList{"off", "off"};
    QCOMPARE(edit.shown(), empty);
    // Only RX is enabled, so typing a frequency is how an empty channel is taken into use.
    QVERIFY(edit.text("TextRxFreq")->isEnabled());
    for (const char *name : {"TextTxFreq", "ComboDecode", "ComboEncode", "ComboTxPower", "ComboSpace",
                             "ComboBusyLock", "ComboScrambleType", "CheckScanAdd", "CheckScramble"})
        QVERIFY2(!edit.control(name)->isEnabled(), name);
    QCOMPARE(edit.combo("ComboTxPower")->count(), 0);
    // GetScanAdd takes a 0-based index, so 4 here is channel 5; bytesAt and recordBytes take the
    // 1-based channel number.
    QVERIFY(!GetScanAdd(edit.image(), 4));
}

void TestChannelEdit::newChannel()
{
    Edit edit(4);
    edit.open();
    const RadioImage before = edit.image();
    // One RX entry fills the whole record: TX equal to RX, default tone and option bytes, scan add
    // on and scramble on.
    edit.commitText("TextRxFreq", "438.5");

    QCOMPARE(hex(bytesAt(edit.image(), 4, ChannelField::Rx, 4)), QByteArray("00 00 85 43"));
    QCOMPARE(hex(bytesAt(edit.image(), 4, ChannelField::Tx, 4)), QByteArray("00 00 85 43"));
    QCOMPARE(hex(bytesAt(edit.image(), 4, ChannelField::DecodeToneLow, 8)),
             QByteArray("ff ff ff ff 00 b0 ff f8"));
    QVERIFY(GetScanAdd(edit.image(), 3));
    // The whole new record counts as one undo step.
    QCOMPARE(edit.steps(), 1);
    QCOMPARE(edit.shown(), split("4|438.50000|438.50000|None|None|High|25K(Wide)|None|1|on|on"));
    for (const char *name : {"TextTxFreq", "ComboDecode", "ComboEncode", "ComboTxPower", "CheckScramble"})
        QVERIFY2(edit.control(name)->isEnabled(), name);
    // The neighbouring channels and the last channel, 16, must be untouched, so the write stays
    // inside channel 4's record.
    for (int channel : {1, 2, 3, 5, 16})
        QCOMPARE(recordBytes(edit.image(), channel), recordBytes(before, channel));
    QVERIFY(edit.host.scriptedPrompter.messages.isEmpty());
}

void TestChannelEdit::frequencyCommit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("encode");
    QTest::addColumn<QString>("warning");

    const QString warning = "Frequency is out of range!";
    // "." commits as the band's lowest frequency, 400, with a warning; on an empty channel TX
    // follows RX.
    QTest::newRow("RX dot") << true << 4 << "TextRxFreq" << "." << "400.00000" << "400.00000" << "None" << warning;
    // 471 is clamped to 470 with a warning, while TX keeps 438.5 and the encode tone D023N.
    QTest::newRow("RX above, TX kept") << true << 1 << "TextRxFreq" << "471" << "470.00000" << "438.50000"
                                       << "D023N" << warning;
    QTest::newRow("TX for a channel without") << true << 3 << "TextTxFreq" << "450.5" << "460.12500"
                                              << "450.50000" << "None" << "";
    QTest::newRow("TX above limit") << true << 1 << "TextTxFreq" << "480" << "438.50000" << "470.00000"
                                    << "D023N" << warning;
    // Clearing TX also clears the encode tone, which shows blank.
    QTest::newRow("TX cleared") << true << 1 << "TextTxFreq" << "" << "438.50000" << "" << "" << "";
    // Clearing RX empties the whole channel.
    QTest::newRow("RX cleared") << true << 1 << "TextRxFreq" << "" << "" << "" << "" << "";
    QTest::newRow("Chinese warning") << false << 4 << "TextRxFreq" << "." << "400.00000" << "400.00000"
                                     << QString::fromUtf8("无") << QString::fromUtf8("频率超出范围！");
}

void TestChannelEdit::frequencyCommit()
{
    QFETCH(bool, english);
    QFETCH(int, row);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, encode);
    QFETCH(QString, warning);

    Edit edit(row, english);
    edit.open();
    edit.commitText(box.toLatin1().constData(), typed);

    QCOMPARE(edit.text("TextRxFreq")->text(), rx);
    QCOMPARE(edit.text("TextTxFreq")->text(), tx);
    QCOMPARE(edit.combo("ComboEncode")->currentText(), encode);
    // Each commit, including a clamped one, is exactly one undo step.
    QCOMPARE(edit.steps(), 1);
    // What is shown is what is stored.
    const DecodedFrequency stored = DecodeRx(edit.image(), row - 1);
    QCOMPARE(stored.valid ? stored.text : QString(), rx);
    if (typed.isEmpty() && box == "TextRxFreq")
        QCOMPARE(recordBytes(edit.image(), row), QByteArray(16, char(0xFF)));
    if (tx.isEmpty())
        QCOMPARE(hex(bytesAt(edit.image(), row, ChannelField::EncodeToneLow, 2)), QByteArray("ff ff"));

    const auto &messages = edit.host.scriptedPrompter.messages;
    // A warning is raised through the host's prompter, once, with caption ZR515, a warning icon
    // and an OK button.
    QCOMPARE(messages.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(messages.at(0).text, warning);
        QCOMPARE(messages.at(0).caption, QStringLiteral("ZR515"));
        QCOMPARE(messages.at(0).icon, PromptIcon::Warning);
        QCOMPARE(messages.at(0).buttons, PromptButtons::Ok);
    }
}

void TestChannelEdit::settings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");  // list entry to pick, or "toggle" for a check box
    // The field is a ChannelField byte offset inside the channel's record, passed as an int.
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("bytes");

    using namespace ChannelField;
    QTest::newRow("decode D017I") << 1 << "ComboDecode" << "D017I" << DecodeToneLow << QByteArray("0f a0");
    QTest::newRow("decode D017N") << 1 << "ComboDecode" << "D017N" << DecodeToneLow << QByteArray("0f 20");
    QTest::newRow("encode None") << 1 << "ComboEncode" << "None" << EncodeToneLow << QByteArray("ff ff");
    QTest::newRow("encode 254.1") << 2 << "ComboEncode" << "254.1" << EncodeToneLow << QByteArray("ed 09");
    QTest::newRow("power low") << 1 << "ComboTxPower" << "Low" << OptionB << QByteArray("10");
    QTest::newRow("spacing narrow") << 1 << "ComboSpace" << "12.5K(Narrow)" << OptionB << QByteArray("20");
    // Channel 2 has scramble on, and choosing wide spacing keeps that bit in OptionB.
    QTest::newRow("spacing wide keeps scramble")
        << 2 << "ComboSpace" << "25K(Wide)" << OptionB << QByteArray("90");
    QTest::newRow("busy QT/DQT") << 1 << "ComboBusyLock" << "QT/DQT" << OptionA << QByteArray("10");
    QTest::newRow("busy none") << 2 << "ComboBusyLock" << "None" << OptionA << QByteArray("00");
    QTest::newRow("scramble type 8") << 1 << "ComboScrambleType" << "8" << OptionC << QByteArray("ff");
    QTest::newRow("scramble on") << 1 << "CheckScramble" << "toggle" << OptionB << QByteArray("b0");
    // On channel 2 the toggle turns scramble off.
    QTest::newRow("scramble off") << 2 << "CheckScramble" << "toggle" << OptionB << QByteArray("00");
}

void TestChannelEdit::settings()
{
    QFETCH(int, row);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(int, field);
    QFETCH(QByteArray, bytes);

    Edit edit(row);
    edit.open();
    const QByteArray name = control.toLatin1();
    if (entry == "toggle")
        QTest::keyClick(edit.check(name.constData()), Qt::Key_Space);
    else
        edit.pick(name.constData(), entry);

    // The number of bytes to compare is the number of spaces in the expected string plus one.
    QCOMPARE(hex(bytesAt(edit.image(), row, field, bytes.count(' ') + 1)), bytes);
    // Every setting, busy channel lock-out included, is one undo step.
    QCOMPARE(edit.steps(), 1);
}

void TestChannelEdit::toneTyped_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");

    // Typed DCS text is completed to a full code: "d23" becomes D230N.
    QTest::newRow("short DCS") << "d23" << "D230N" << QByteArray("98 20");
    QTest::newRow("no length limit here") << "100.04" << "100.0" << QByteArray("e8 03");
    QTest::newRow("CTCSS below range") << "66.9" << "67.0" << QByteArray("9e 02");
    // Text that is not a number leaves the stored 67.0 in place, as does a CTCSS value below
    // range, so these rows add no step.
    QTest::newRow("not a number") << "N" << "67.0" << QByteArray("9e 02");
}

void TestChannelEdit::toneTyped()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);

    Edit edit(1);
    edit.open();
    const QByteArray stored = hex(bytesAt(edit.image(), 1, ChannelField::DecodeToneLow, 2));
    QComboBox *decode = edit.combo("ComboDecode");
    decode->setFocus();
    // Decode is an editable combo box, so its line edit is selected and typed into like a text
    // box.
    decode->lineEdit()->selectAll();
    QTest::keyClicks(decode, keys);
    QTest::keyClick(decode, Qt::Key_Return);
    QCOMPARE(decode->currentText(), shown);
    QCOMPARE(hex(bytesAt(edit.image(), 1, ChannelField::DecodeToneLow, 2)), bytes);
    // A tone equal to the stored one changes nothing: no step.
    QCOMPARE(edit.steps(), bytes == stored ? 0 : 1);

    // Leaving the box after typing commits too; passing through without typing does not.
    const int steps = edit.steps();
    // Encode is typed into but never confirmed with Return; moving focus away must commit it.
    QComboBox *encode = edit.combo("ComboEncode");
    encode->setFocus();
    encode->lineEdit()->selectAll();
    QTest::keyClicks(encode, "d25");
    // Moving focus to another control commits the typed "d25" as D250N.
    edit.text("TextRxFreq")->setFocus();
    QCOMPARE(encode->currentText(), QStringLiteral("D250N"));
    QCOMPARE(hex(bytesAt(edit.image(), 1, ChannelField::EncodeToneLow, 2)), QByteArray("a8 20"));
    QCOMPARE(edit.steps(), steps + 1);
    // Passing focus on again without typing adds no step.
    edit.text("TextTxFreq")->setFocus();
    QCOMPARE(edit.steps(), steps + 1);
}

void TestChannelEdit::selectsChannel()
{
    Edit edit(1);
    edit.open();
    // Picking a channel sets selectedRow and reloads the window; channel 9 is empty, so RX shows
    // blank.
    edit.pick("ComboChannel", "9");
    QCOMPARE(edit.state.selectedRow, 9);
    QCOMPARE(edit.text("TextRxFreq")->text(), QString());
    edit.pick("ComboChannel", "2");
    QCOMPARE(edit.state.selectedRow, 2);
    QCOMPARE(edit.text("TextRxFreq")->text(), QStringLiteral("446.00625"));
    // Switching channels adds no undo steps.
    QCOMPARE(edit.steps(), 0);

    // Option bits with both busy lock-out bits set read as none. Another
    // window writes them; this one shows them at once.
    QCOMPARE(edit.combo("ComboBusyLock")->currentText(), QStringLiteral("Carrier"));
    // EditScope::channel takes a 0-based index, so channel(1) and ChannelOffset(1) are channel 2,
    // the one shown.
    edit.host.doc.edit([] { return QStringLiteral("busy"); }, EditScope::channel(1), [](RadioImage &image) {
        image.set(ChannelOffset(1) + ChannelField::OptionA, 0x18);
    });
    // The window follows an edit made through the document without being reopened.
    QCOMPARE(edit.combo("ComboBusyLock")->currentText(), QStringLiteral("None"));
}

// The grid and the edit window open together on one image, as in the program.
void TestChannelEdit::stepsWithGrid()
{
    Edit edit(1);
    FormChannelInformation grid(edit.state, edit.host);
    grid.show();
    edit.open();
    auto *view = grid.findChild<QTableView *>("MSHFlexGridChannel");
    // The row is the 1-based channel number and is turned into a 0-based model row.
    const auto cell = [view](int row, int column) { return view->model()->index(row - 1, column).data().toString(); };
    const auto click = [view](int row, int column) {
        // The edit window took focus, so the grid window is activated first for the click to reach
        // it.
        view->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view->window()));
        const QRect rect = view->visualRect(view->model()->index(row - 1, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };

    // A click on another row of the grid reloads the edit window at once.
    click(2, ChannelTableModel::ColumnMore);
    QCOMPARE(edit.state.selectedRow, 2);
    QCOMPARE(edit.text("TextRxFreq")->text(), QStringLiteral("446.00625"));
    // The new power is written to channel 2's OptionB; channel 1's byte stays as it was.
    edit.pick("ComboTxPower", "High");
    QCOMPARE(int(edit.image().at(ChannelOffset(1) + ChannelField::OptionB)), 0xA0);
    QCOMPARE(int(edit.image().at(ChannelOffset(0) + ChannelField::OptionB)), 0x30);

    // Edit window -> grid: the grid shows the change at once.
    QCOMPARE(cell(2, ChannelTableModel::ColumnPower), QStringLiteral("High"));
    QCOMPARE(edit.steps(), 1);

    // Grid -> edit window, at once as well; a channel made in the grid has
    // scramble type 8.
    click(6, ChannelTableModel::ColumnRx);
    // Clicking the RX cell opens an in-cell line editor named Text1.
    auto *text1 = view->findChild<QLineEdit *>("Text1");
    QVERIFY(text1);
    QTest::keyClicks(text1, "445");
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(edit.state.selectedRow, 6);
    // The grid's commit adds the second undo step and moves the selection to channel 6.
    QCOMPARE(edit.steps(), 2);
    QCOMPARE(edit.shown(), split("6|445.00000|445.00000|None|None|High|25K(Wide)|None|8|on|on"));
}

void TestChannelEdit::reloadsAfterInsert()
{
    Edit edit(2);
    FormChannelInformation grid(edit.state, edit.host);
    grid.show();
    edit.state.selectedRow = 2;
    edit.state.selectedColumn = 1;
    edit.open();
    QCOMPARE(edit.text("TextRxFreq")->text(), QStringLiteral("446.00625"));

    // Insert at channel 2: the edit window must not go on showing (and then
    // writing) the channel that has moved away.
    QTest::keyClick(&grid, Qt::Key_I, Qt::ControlModifier);
    // After the insert, channel 2 is the new empty channel, so RX is blank and TX is disabled.
    QCOMPARE(edit.text("TextRxFreq")->text(), QString());
    QVERIFY(!edit.text("TextTxFreq")->isEnabled());
    edit.commitText("TextRxFreq", "440");
    // A channel made in the edit window gets scramble type 1, while one made in the grid gets 8.
    QCOMPARE(edit.combo("ComboScrambleType")->currentText(), QStringLiteral("1"));
    QCOMPARE(hex(bytesAt(edit.image(), 2, ChannelField::OptionA, 4)), QByteArray("00 b0 ff f8"));
    // DecodeRx takes a 0-based index, so 2 is channel 3, which now holds the old channel 2's
    // 446.00625.
    QCOMPARE(DecodeRx(edit.image(), 2).text, QStringLiteral("446.00625"));
}

// QTEST_MAIN rather than the GUI-less form, since this test shows windows and sends them input.
QTEST_MAIN(TestChannelEdit)
#include "tst_channeledit.moc"
