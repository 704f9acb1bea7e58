/*
 * Drives the channel grid window through real mouse clicks and key presses, then checks what it
 * shows and the bytes it leaves in the document's radio image. Each test builds a Grid, which may
 * alter its initial image before open() loads that image into the fake host's document and shows
 * the window. Cells are then reached by one-based channel row and model column. An edit is judged
 * by cell text, by raw record bytes read through the fixture helpers, and by the count of undo
 * steps. Prompts, help topics, channel edit requests and closed editors are read back from the
 * fake host.
 */
#include "editors/ChannelTableModel.h"
#include "editors/FormChannelInformation.h"
#include "model/AppState.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "tests/support/ChannelFixture.h"
#include "tests/support/FakeEditorHost.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zr515;
using fixture::bytesAt;
using fixture::recordBytes;

namespace {
using Model = ChannelTableModel;

// Gives lower-case byte pairs joined by single spaces, which is the form the expected literals
// use; four bytes come out as, for example, "00 25 50 14".
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// The grid window over a fresh copy of the fixture image, shown and active,
// with the band and language of the test.
struct Grid
{
    // Installs the language and sets state.isEnglish to match, both before open() builds the form.
    // The band is only stored here and is used when open() loads the document.
    explicit Grid(bool english = true, const BandState &band = {}) : band(band)
    {
        InstallLanguage(english);
        state.isEnglish = english;
    }

    // The document takes `initial` for `band`, then the window opens on it.
    FormChannelInformation &open()
    {
        // Copies initial into the document, so any change to initial must come before this call.
        // After this, changes reach the grid only through the document.
        fixture::load(host.doc, initial, band);
        // The form is given state and host, which outlive it because form is the last member and
        // so is destroyed first; window() relies on this when reset() clears channelWindowOpen.
        form = std::make_unique<FormChannelInformation>(state, host);
        form->show();
        form->activateWindow();
        // Keyboard tests send keys to the focus widget, so activation matters. A window that never
        // activates only logs a warning, and the test goes on.
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("grid window did not become active");
        return *form;
    }

    // Found by object name; every helper below goes through this view and its model.
    QTableView *view() const { return form->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel")); }
    // Rows here are one-based channel numbers, so row 4 is model row 3. Columns are the model's
    // own, with column 0 holding the channel number.
    QModelIndex index(int row, int column) const { return view()->model()->index(row - 1, column); }
    QString cell(int row, int column) const { return index(row, column).data().toString(); }
    // One entry per model column, in the same order as the pipe-separated strings of the data
    // rows.
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int column = 0; column < Model::ColumnCount; ++column)
            texts << cell(row, column);
        return texts;
    }

    // Clicks the centre of the cell's visual rectangle on the viewport, so the view handles it as
    // a user click.
    void click(int row, int column)
    {
        const QRect rect = view()->visualRect(index(row, column));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // Combo i is the editor for model column i + 3: decode is Combo1_0, encode Combo1_1, power
    // Combo1_2, spacing Combo1_3 and scan Combo1_4.
    QLineEdit *text1() const { return openEditor<QLineEdit>(QStringLiteral("Text1")); }
    QComboBox *combo1(int i) const { return openEditor<QComboBox>(QStringLiteral("Combo1_%1").arg(i)); }
    // The visible in-place editor, if any.
    QWidget *anyEditor() const
    {
        // Searches the view's children for a visible editor by name; hidden widgets with the same
        // names are skipped.
        for (QWidget *w : view()->findChildren<QWidget *>())
            if (w->isVisible() && (w->objectName() == QLatin1String("Text1") || w->objectName().startsWith(QLatin1String("Combo1_"))))
                return w;
        return nullptr;
    }

    template<typename T>
    T *openEditor(const QString &name) const
    {
        // Several children may share the name, so the first visible one is returned; nullptr means
        // no such editor is open.
        for (T *w : view()->findChildren<T *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    // Types into the open frequency editor and presses Enter.
    void typeFrequency(const QString &text)
    {
        // On failure, QVERIFY in a void helper returns only from the helper, though the failure is
        // still recorded for the running test.
        QLineEdit *edit = text1();
        QVERIFY(edit);
        // Select-all then Backspace empties the box first. The typed text therefore replaces the
        // old value, and an empty text commits an empty frequency, as clearingRx uses.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Return commits the value; newChannelTypedInGrid checks that it also moves the current
        // cell on.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void key(int key, Qt::KeyboardModifiers modifiers)
    {
        // Shortcuts go to whatever has focus, as a real key press would; the view is the fallback
        // when nothing has focus.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : view(), Qt::Key(key), modifiers);
    }

    const RadioImage &image() const { return host.doc.image(); }
    // Each committed edit, insert or delete adds one entry, so the count tells how many undoable
    // steps a test made.
    int steps() { return host.doc.undoStack().count(); }

    // Each Grid starts from a fresh fixture copy, which tests may change before open().
    RadioImage initial = fixture::channelImage();
    BandState band;
    AppState state;
    FakeEditorHost host;
    // Declared last so it is destroyed before host and state, which it refers to.
    std::unique_ptr<FormChannelInformation> form;
};

// Used where a VHF value must be accepted. Under the default band, 145 clamps to 400.00000 with a
// warning (see frequencyCommit); here 145.025 is kept as typed.
BandState vhf()
{
    return BandState{QStringLiteral("VHF"), 136, 174, 174};
}
} // namespace

// Each test function with a _data partner runs once per row added there. Rows and columns are
// one-based channel numbers and model columns, as in Grid.
class TestChannelInformation : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and puts English back, so a Chinese row leaves no language set
    // for what follows.
    void cleanup() { InstallLanguage(true); }

    void window_data();
    void window();
    void rowsFromImage_data();
    void rowsFromImage();
    void newChannelTypedInGrid();
    void clickRedirects_data();
    void clickRedirects();
    void enterWalk_data();
    void enterWalk();
    void frequencyCommit_data();
    void frequencyCommit();
    void frequencyKeyFilter_data();
    void frequencyKeyFilter();
    void toneEntry_data();
    void toneEntry();
    void optionLists_data();
    void optionLists();
    void clearingRx();
    void freshDataCommitsPendingEdit_data();
    void freshDataCommitsPendingEdit();
    void insertDelete_data();
    void insertDelete();
    void copyShortcuts_data();
    void copyShortcuts();
    void reloadsWhenOthersChange();
    void keyboardAlone();
};

void TestChannelInformation::window_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("English") << true << "Channel Information"
                             << QStringList{"CH", "Rx Frequency", "Tx Frequency", "CTCSS/DCS Decode",
                                            "CTCSS/DCS Encode", "Tx Power", "Channel Spacing", "Scan Add", "More"}
                             << QStringList{"Channel Edit", "&Help", "&Close"};
    QTest::newRow("Chinese") << false << QString::fromUtf8("信道信息")
                             << QString::fromUtf8("信道|接收频率|发射频率|解码|编码|发射功率|宽/窄带|扫描添加|更多").split('|')
                             << QString::fromUtf8("信道编辑|帮助(&H)|关闭(&C)").split('|');
}

void TestChannelInformation::window()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, buttons);

    Grid grid(english);
    // Preset to 7 to show that opening the window resets the selection to row 1.
    grid.state.selectedRow = 7;
    FormChannelInformation &form = grid.open();
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.property("helpTopic").toString(), QStringLiteral("chinfo.htm"));
    QVERIFY(grid.state.channelWindowOpen);
    QCOMPARE(grid.state.selectedRow, 1);
    // The window menu command id is a fixed constant of the form.
    QCOMPARE(FormChannelInformation::WindowMenuCommand, 1000);

    QTableView *view = grid.view();
    for (int column = 0; column < Model::ColumnCount; ++column) {
        QCOMPARE(view->model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        // Never narrower than the twips width; columns 6 and 7 are the wide ones.
        QVERIFY(view->columnWidth(column) >= (column == 0 ? 33 : column == 6 || column == 7 ? 80 : 66));
    }
    // The rows fit without a vertical scroll bar.
    QVERIFY(!view->verticalScrollBar()->isVisible());

    const QStringList names{"CommandChannelEdit", "CommandHelp", "CommandClose"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(form.findChild<QPushButton *>(names.at(i))->text(), buttons.at(i));

    // Each button is checked through the fake host. Channel Edit raises the request count, Help
    // passes the window's help topic, and Close closes the editor and clears channelWindowOpen.
    form.findChild<QPushButton *>("CommandChannelEdit")->click();
    QCOMPARE(grid.host.channelEditRequests, 1);
    form.findChild<QPushButton *>("CommandHelp")->click();
    QCOMPARE(grid.host.helpTopics, QStringList{"chinfo.htm"});
    form.findChild<QPushButton *>("CommandClose")->click();
    QCOMPARE(grid.host.closedEditors.size(), 1);
    QVERIFY(!grid.state.channelWindowOpen);

    // Set again by hand, so that destroying the form alone is shown to clear the flag.
    grid.state.channelWindowOpen = true;
    grid.form.reset();
    QVERIFY(!grid.state.channelWindowOpen);
}

void TestChannelInformation::rowsFromImage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");

    const auto row = [](const char *texts) { return QString::fromUtf8(texts).split('|'); };
    // Columns are channel, RX, TX, decode, encode, power, spacing, scan and More. An empty channel
    // shows only its number and ">>".
    QTest::newRow("full channel") << true << 1
                                  << row("1|438.50000|438.50000|67.0|D023N|High|25K(Wide)|Add|>>");
    QTest::newRow("no tones, low, narrow") << true << 2
                                           << row("2|446.00625|446.00625|None|None|Low|12.5K(Narrow)|Delete|>>");
    QTest::newRow("no TX") << true << 3 << row("3|460.12500||D754I|None|High|25K(Wide)|Add|>>");
    QTest::newRow("empty") << true << 4 << row("4||||||||>>");
    // Channel 5's RX lies outside 50-520, so its row shows as empty, like channel 4.
    QTest::newRow("RX out of 50-520") << true << 5 << row("5||||||||>>");
    QTest::newRow("Chinese lists") << false << 2
                                   << row("2|446.00625|446.00625|无|无|低|12.5K(窄带)|删除|>>");
    QTest::newRow("Chinese wide") << false << 1 << row("1|438.50000|438.50000|67.0|D023N|高|25K(宽带)|添加|>>");
}

void TestChannelInformation::rowsFromImage()
{
    QFETCH(bool, english);
    QFETCH(int, row);
    QFETCH(QStringList, texts);

    Grid grid(english);
    grid.open();
    QCOMPARE(grid.rowTexts(row), texts);
    // Loading the grid takes channels that do not exist out of the scan list,
    // as a repair of the data that is no undo step.
    QVERIFY(!GetScanAdd(grid.image(), 4));
    // GetScanAdd takes a zero-based index: 4 is the out-of-range channel 5, and 0 is channel 1.
    QVERIFY(GetScanAdd(grid.image(), 0));
    QCOMPARE(grid.steps(), 0);
    // Cells are centred; the decode column is the one checked.
    QCOMPARE(grid.index(row, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
}

void TestChannelInformation::newChannelTypedInGrid()
{
    Grid grid(true, vhf());
    grid.open();
    const RadioImage before = grid.image();

    // Channel 4 is empty in the fixture, so its RX cell starts a new channel. selectedColumn
    // follows the model column, which is 1 for RX.
    grid.click(4, Model::ColumnRx);
    QVERIFY(grid.text1());
    QCOMPARE(grid.state.selectedRow, 4);
    QCOMPARE(grid.state.selectedColumn, 1);
    grid.typeFrequency("145.025");

    // One RX entry fills a whole new record. TX gets the same bytes as RX, the four bytes from the
    // decode tone field are all 0xFF, option A gets the bytes shown, and the channel joins the
    // scan list at zero-based index 3.
    QCOMPARE(hex(bytesAt(grid.image(), 4, ChannelField::Rx, 4)), QByteArray("00 25 50 14"));
    QCOMPARE(hex(bytesAt(grid.image(), 4, ChannelField::Tx, 4)), QByteArray("00 25 50 14"));
    QCOMPARE(hex(bytesAt(grid.image(), 4, ChannelField::DecodeToneLow, 4)), QByteArray("ff ff ff ff"));
    QCOMPARE(hex(bytesAt(grid.image(), 4, ChannelField::OptionA, 4)), QByteArray("00 b0 ff f7"));
    QVERIFY(GetScanAdd(grid.image(), 3));
    // All of that is a single undo step.
    QCOMPARE(grid.steps(), 1);
    QCOMPARE(grid.rowTexts(4), QString("4|145.02500|145.02500|None|None|High|25K(Wide)|Add|>>").split('|'));
    // Only channel 4 changed; its neighbours and the last channel compare equal record by record.
    for (int channel : {1, 2, 3, 5, 16})
        QCOMPARE(recordBytes(grid.image(), channel), recordBytes(before, channel));
    // An in-band value raises no prompt.
    QVERIFY(grid.host.scriptedPrompter.messages.isEmpty());

    // Enter moved on to the TX cell without opening it; the next Enter does.
    QVERIFY(!grid.anyEditor());
    QCOMPARE(grid.view()->currentIndex(), grid.index(4, Model::ColumnTx));
    QVERIFY(grid.view()->hasFocus());
    QTest::keyClick(grid.view(), Qt::Key_Return);
    QVERIFY(grid.text1());
    QCOMPARE(grid.text1()->text(), QStringLiteral("145.02500"));
    QCOMPARE(grid.state.selectedColumn, 2);
}

void TestChannelInformation::clickRedirects_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("selectedColumn");
    QTest::addColumn<QString>("editorText");

    // A click on a cell that cannot be edited yet opens the frequency it depends on. An empty
    // row's other cells go to RX, and encode without a TX goes to TX.
    QTest::newRow("decode of an empty row edits RX") << 4 << 3 << "Text1" << 1 << "";
    QTest::newRow("scan of an empty row edits RX") << 16 << 7 << "Text1" << 1 << "";
    QTest::newRow("encode without TX edits TX") << 3 << 4 << "Text1" << 2 << "";
    // Decode needs only RX, so channel 3, which has no TX, still opens its tone combo.
    QTest::newRow("decode without TX is fine") << 3 << 3 << "Combo1_0" << 3 << "D754I";
    QTest::newRow("encode") << 1 << 4 << "Combo1_1" << 4 << "D023N";
    QTest::newRow("power") << 2 << 5 << "Combo1_2" << 5 << "Low";
    QTest::newRow("spacing") << 2 << 6 << "Combo1_3" << 6 << "12.5K(Narrow)";
    QTest::newRow("scan") << 2 << 7 << "Combo1_4" << 7 << "Delete";
    QTest::newRow("TX") << 1 << 2 << "Text1" << 2 << "438.50000";
}

void TestChannelInformation::clickRedirects()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, editor);
    QFETCH(int, selectedColumn);
    QFETCH(QString, editorText);

    Grid grid;
    grid.open();
    grid.click(row, column);
    QWidget *open = grid.anyEditor();
    QVERIFY(open);
    QCOMPARE(open->objectName(), editor);
    // The editor takes focus at once, so keys go to it without a second click.
    QVERIFY(open->hasFocus());
    QCOMPARE(grid.state.selectedRow, row);
    QCOMPARE(grid.state.selectedColumn, selectedColumn);
    // After a redirect, the current index, the selected column and the editor all agree on the
    // cell actually edited.
    QCOMPARE(grid.view()->currentIndex(), grid.index(row, selectedColumn));
    // The editor lies over the cell it edits.
    QCOMPARE(open->geometry(), grid.view()->visualRect(grid.index(row, selectedColumn)));
    if (auto *edit = qobject_cast<QLineEdit *>(open)) {
        QCOMPARE(edit->text(), editorText);
        // The whole text is selected, so the first key typed replaces it.
        QCOMPARE(edit->selectedText(), editorText);
    } else {
        QCOMPARE(qobject_cast<QComboBox *>(open)->currentText(), editorText);
    }
}

void TestChannelInformation::enterWalk_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("nextColumn");
    QTest::addColumn<bool>("keypad");

    // Enter moves right along a row. Spacing wraps to the next row's RX, except on channel 16,
    // where it moves to scan; scan moves to More.
    QTest::newRow("RX to TX") << 5 << 1 << 5 << 2 << false;
    QTest::newRow("RX to TX, keypad Enter") << 5 << 1 << 5 << 2 << true;
    QTest::newRow("TX to decode") << 5 << 2 << 5 << 3 << false;
    QTest::newRow("decode to encode") << 5 << 3 << 5 << 4 << false;
    QTest::newRow("power to spacing") << 5 << 5 << 5 << 6 << false;
    QTest::newRow("spacing to next RX") << 5 << 6 << 6 << 1 << false;
    QTest::newRow("spacing to next RX, keypad Enter") << 5 << 6 << 6 << 1 << true;
    QTest::newRow("last spacing to scan") << 16 << 6 << 16 << 7 << false;
    QTest::newRow("scan to More") << 5 << 7 << 5 << 8 << false;
}

void TestChannelInformation::enterWalk()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, nextRow);
    QFETCH(int, nextColumn);
    QFETCH(bool, keypad);
    const Qt::Key enter = keypad ? Qt::Key_Enter : Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;

    Grid grid;
    // Channels 5, 6 and 16 are filled before open(), so every cell on the walk is editable and the
    // wrap from row 5 reaches a used row 6.
    fixture::useChannel(grid.initial, 5, "440.00000");
    fixture::useChannel(grid.initial, 6, "441.00000");
    fixture::useChannel(grid.initial, 16, "442.00000");
    grid.open();
    const RadioImage before = grid.image();
    grid.click(row, column);
    QWidget *editor = grid.anyEditor();
    QVERIFY(editor);
    // Enter is sent to the editor itself. Keypad Enter carries the keypad modifier and is expected
    // to act the same as Return.
    QTest::keyClick(editor, enter, modifiers);

    QVERIFY(!grid.anyEditor());
    // Enter on an unchanged value commits it as it was: nothing to undo.
    QCOMPARE(grid.image(), before);
    QCOMPARE(grid.steps(), 0);
    QCOMPARE(grid.view()->currentIndex(), grid.index(nextRow, nextColumn));

    // The next Enter acts like a click on the new cell.
    QTest::keyClick(grid.view(), enter, modifiers);
    // Enter on More opens no editor; it asks the host for the channel edit window instead.
    if (nextColumn == Model::ColumnMore) {
        QCOMPARE(grid.host.channelEditRequests, 1);
    } else {
        QVERIFY(grid.anyEditor());
        QCOMPARE(grid.state.selectedColumn, nextColumn);
        QCOMPARE(grid.state.selectedRow, nextRow);
    }
}

void TestChannelInformation::frequencyCommit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");

    // Under the default band, out-of-range values clamp to 400.00000 or 470.00000 and raise one
    // warning, and a lone "." gives 400.00000. The bytes are the first four of the RX or TX field.
    const QString warning = "Frequency is out of range!";
    QTest::newRow("RX in band") << true << 4 << 1 << "439.125" << "439.12500" << QByteArray("00 25 91 43") << "";
    QTest::newRow("RX dot") << true << 4 << 1 << "." << "400.00000" << QByteArray("00 00 00 40") << warning;
    QTest::newRow("RX above") << true << 1 << 1 << "471" << "470.00000" << QByteArray("00 00 00 47") << warning;
    QTest::newRow("RX below") << true << 1 << 1 << "145" << "400.00000" << QByteArray("00 00 00 40") << warning;
    QTest::newRow("TX above limit") << true << 1 << 2 << "480" << "470.00000" << QByteArray("00 00 00 47") << warning;
    // Channel 3 has no TX, so this row also creates one; 450.5 is padded to five decimals.
    QTest::newRow("TX short") << true << 3 << 2 << "450.5" << "450.50000" << QByteArray("00 00 05 45") << "";
    QTest::newRow("Chinese warning") << false << 1 << 1 << "." << "400.00000" << QByteArray("00 00 00 40")
                                     << QString::fromUtf8("频率超出范围！");
}

void TestChannelInformation::frequencyCommit()
{
    QFETCH(bool, english);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);

    Grid grid(english);
    grid.open();
    grid.click(row, column);
    // selectedColumn equals the clicked column because no data row clicks a cell that redirects.
    QCOMPARE(grid.state.selectedColumn, column);
    grid.typeFrequency(typed);

    // The RX column maps to the Rx field; the only other column used here, TX, maps to Tx.
    const int field = column == Model::ColumnRx ? ChannelField::Rx : ChannelField::Tx;
    QCOMPARE(hex(bytesAt(grid.image(), row, field, 4)), bytes);
    QCOMPARE(grid.cell(row, column), shown);
    const auto &messages = grid.host.scriptedPrompter.messages;
    if (warning.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        // Exactly one warning box appears, with the fixed caption, a warning icon and only an OK
        // button.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).text, warning);
        QCOMPARE(messages.at(0).caption, QStringLiteral("ZR515"));
        QCOMPARE(messages.at(0).icon, PromptIcon::Warning);
        QCOMPARE(messages.at(0).buttons, PromptButtons::Ok);
    }
    // A TX entered on a channel without one gets an encode tone of "None".
    if (column == Model::ColumnTx)
        QVERIFY(!grid.cell(row, Model::ColumnEncode).isEmpty());
}

void TestChannelInformation::frequencyKeyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // Digits and a single dot pass. From "4a3x9.1.2-5", the a, the x, the second dot and the - are
    // dropped, leaving "439.125".
    QTest::newRow("letters and a second dot dropped") << "4a3x9.1.2-5" << "439.125";
    // Thirteen digits give the first nine.
    QTest::newRow("nine characters at most") << "1234567890123" << "123456789";
}

void TestChannelInformation::frequencyKeyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);

    Grid grid;
    grid.open();
    grid.click(4, Model::ColumnRx);
    // Channel 4 is empty, so the box starts with no text and the filtered keys make up the whole
    // text.
    QTest::keyClicks(grid.text1(), keys);
    QCOMPARE(grid.text1()->text(), text);
    // Backspace still works in a full box.
    QTest::keyClick(grid.text1(), Qt::Key_Backspace);
    QCOMPARE(grid.text1()->text(), text.chopped(1));
}

void TestChannelInformation::toneEntry_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");

    // Each row gives the keys typed, the text shown afterwards and the two tone bytes stored;
    // decode is column 3 and encode column 4.
    QTest::newRow("CTCSS gets a decimal") << 3 << "88" << "88.0" << QByteArray("70 03");
    QTest::newRow("between list entries") << 3 << "88.8" << "88.8" << QByteArray("78 03");
    QTest::newRow("lower case DCS") << 3 << "d23" << "D230N" << QByteArray("98 20");
    QTest::newRow("inverted DCS") << 4 << "d023i" << "D023I" << QByteArray("13 a0");
    QTest::newRow("digits above 7") << 4 << "D0891" << "D077N" << QByteArray("3f 20");
    // Typed values outside the list's range clamp to its ends, 254.1 and 67.0.
    QTest::newRow("clamped high") << 3 << "300" << "254.1" << QByteArray("ed 09");
    QTest::newRow("clamped low") << 3 << "30" << "67.0" << QByteArray("9e 02");
    // Only five characters are kept, "12345", which then clamps high to 254.1.
    QTest::newRow("five characters at most") << 3 << "123456" << "254.1" << QByteArray("ed 09");
    QTest::newRow("other keys dropped") << 4 << "x1+0z0" << "100.0" << QByteArray("e8 03");
    // Text that is not a tone falls back to the lowest entry, 67.0.
    QTest::newRow("not a number") << 3 << "N" << "67.0" << QByteArray("9e 02");
}

void TestChannelInformation::toneEntry()
{
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);

    Grid grid;
    grid.open();
    grid.click(1, column);
    // Decode uses Combo1_0 and encode uses Combo1_1.
    QComboBox *combo = grid.combo1(column - 3);
    QVERIFY(combo);
    // Tone combos are editable, unlike the option lists, and hold 283 entries.
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 283);
    // The whole cell text is selected, so typing replaces it.
    QTest::keyClicks(combo, keys);
    QTest::keyClick(combo, Qt::Key_Return);

    const int field = column == Model::ColumnDecode ? ChannelField::DecodeToneLow : ChannelField::EncodeToneLow;
    QCOMPARE(hex(bytesAt(grid.image(), 1, field, 2)), bytes);
    QCOMPARE(grid.cell(1, column), shown);
    // Return commits and moves to the next column.
    QCOMPARE(grid.view()->currentIndex(), grid.index(1, column + 1));
}

void TestChannelInformation::optionLists_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("optionB");
    QTest::addColumn<bool>("scan");

    // Channel 1: option byte B 0x30 (high, wide), in the scan list.
    QTest::newRow("power low") << 1 << 5 << 0 << "Low" << 0x10 << true;
    // Starting from 0x30, low gives 0x10 and narrow gives 0x20, so power and spacing each own one
    // bit. Entry 0 is Low, narrow or Add; entry 1 is High or Delete.
    QTest::newRow("spacing narrow") << 1 << 6 << 0 << "12.5K(Narrow)" << 0x20 << true;
    QTest::newRow("scan delete") << 1 << 7 << 1 << "Delete" << 0x30 << false;
    QTest::newRow("unchanged entry") << 1 << 5 << 1 << "High" << 0x30 << true;
    // Channel 2: 0x80 (scramble on, low, narrow); the other bits stay.
    QTest::newRow("power high keeps scramble") << 2 << 5 << 1 << "High" << 0xA0 << false;
    // Scan add changes only the scan list, not option B.
    QTest::newRow("scan add") << 2 << 7 << 0 << "Add" << 0x80 << true;
}

void TestChannelInformation::optionLists()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(int, optionB);
    QFETCH(bool, scan);

    Grid grid;
    grid.open();
    const RadioImage before = grid.image();
    grid.click(row, column);
    QComboBox *combo = grid.combo1(column - 3);
    QVERIFY(combo);
    // Option lists are picked from, not typed in.
    QVERIFY(!combo->isEditable());
    // The entry is set directly, and Return commits it.
    combo->setCurrentIndex(entry);
    QTest::keyClick(combo, Qt::Key_Return);

    // ChannelOffset and GetScanAdd take zero-based channel indexes, hence row - 1.
    QCOMPARE(int(grid.image().at(ChannelOffset(row - 1) + ChannelField::OptionB)), optionB);
    QCOMPARE(GetScanAdd(grid.image(), row - 1), scan);
    QCOMPARE(grid.cell(row, column), shown);
    // A pick is one step; picking the entry shown already is none.
    QCOMPARE(grid.steps(), grid.image() == before ? 0 : 1);
}

void TestChannelInformation::clearingRx()
{
    Grid grid;
    grid.open();
    grid.click(1, Model::ColumnRx);
    // An empty RX deletes the channel: all 16 record bytes become 0xFF, and it leaves the scan
    // list.
    grid.typeFrequency("");

    QCOMPARE(recordBytes(grid.image(), 1), QByteArray(16, char(0xFF)));
    QVERIFY(!GetScanAdd(grid.image(), 0));
    // The scan cell keeps its text until the grid is next rebuilt.
    QCOMPARE(grid.rowTexts(1), QString("1|||||||Add|>>").split(QLatin1Char('|')));
    // Rebuilding the grid from the image clears the old scan text.
    grid.form->AnalyseChannelInformation();
    QCOMPARE(grid.cell(1, Model::ColumnScan), QString());

    // Clearing TX blanks the encode tone too.
    grid.click(2, Model::ColumnTx);
    // Channel 2 keeps its RX, so the channel stays and only TX is cleared.
    grid.typeFrequency("");
    // Eight bytes from the TX field come back as 0xFF. The decode tone, which needs only RX, still
    // shows "None".
    QCOMPARE(hex(bytesAt(grid.image(), 2, ChannelField::Tx, 8)), QByteArray("ff ff ff ff ff ff ff ff"));
    QCOMPARE(grid.cell(2, Model::ColumnEncode), QString());
    QCOMPARE(grid.cell(2, Model::ColumnDecode), QStringLiteral("None"));
}

void TestChannelInformation::freshDataCommitsPendingEdit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("frequency") << 1 << "445" << "445.00000";
    QTest::newRow("tone") << 3 << "D25" << "D250N";
}

void TestChannelInformation::freshDataCommitsPendingEdit()
{
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    Grid grid;
    grid.open();
    grid.form->FreshData();  // nothing open: nothing happens
    QCOMPARE(grid.steps(), 0);

    // FreshData commits the open editor's text: the editor closes, the cell updates, and one undo
    // step is made.
    grid.click(2, column);
    QWidget *editor = grid.anyEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor, keys);
    grid.form->FreshData();
    QVERIFY(!grid.anyEditor());
    QCOMPARE(grid.cell(2, column), shown);
    QCOMPARE(grid.steps(), 1);
    // A commit without Enter does not move on.
    QCOMPARE(grid.view()->currentIndex(), grid.index(2, column));
    // Enter on the view right after such a commit opens no editor.
    QTest::keyClick(grid.view(), Qt::Key_Return);
    QVERIFY(!grid.anyEditor());

    // Clicking another cell commits as well.
    grid.click(1, Model::ColumnRx);
    // "2" replaces the selected RX text. Leaving for the power cell commits it, clamps it to
    // 400.00000 with one warning, and then opens the power combo.
    QTest::keyClicks(grid.text1(), "2");
    grid.click(1, Model::ColumnPower);
    QCOMPARE(grid.cell(1, Model::ColumnRx), QStringLiteral("400.00000"));
    QCOMPARE(grid.host.scriptedPrompter.messages.size(), 1);
    QVERIFY(grid.combo1(2));
}

void TestChannelInformation::insertDelete_data()
{
    QTest::addColumn<bool>("clickFirst");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("lastUsed");
    QTest::addColumn<QString>("result");  // channels 1..4 after the key, by RX

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // The expected RX of channels 1 to 4 when they stay as they were; channel 4 is empty in the
    // fixture.
    const QString untouched = "438.50000|446.00625|460.12500|";
    // Insert puts an empty channel at the selected row and moves the rest down. Delete removes
    // that channel and moves the rest up, leaving channel 4 empty.
    QTest::newRow("Ctrl+I at 2") << true << 2 << int(Qt::Key_I) << ctrl << false << "438.50000||446.00625|460.12500";
    QTest::newRow("Shift+F9 at 1") << true << 1 << int(Qt::Key_F9) << shift << false << "|438.50000|446.00625|460.12500";
    QTest::newRow("Ctrl+D at 2") << true << 2 << int(Qt::Key_D) << ctrl << false << "438.50000|460.12500||";
    QTest::newRow("Shift+F10 at 1") << true << 1 << int(Qt::Key_F10) << shift << false << "446.00625|460.12500||";
    // With channel 16 in use, on channel 16, before any click, with an extra modifier, or with no
    // modifier, channels 1 to 4 keep their RX.
    QTest::newRow("insert with 16 used") << true << 2 << int(Qt::Key_I) << ctrl << true << untouched;
    QTest::newRow("delete on 16") << true << 16 << int(Qt::Key_D) << ctrl << false << untouched;
    QTest::newRow("before the first click") << false << 2 << int(Qt::Key_D) << ctrl << false << untouched;
    QTest::newRow("Ctrl+Shift+D") << true << 2 << int(Qt::Key_D) << (ctrl | shift) << false << untouched;
    QTest::newRow("Ctrl+F10") << true << 2 << int(Qt::Key_F10) << ctrl << false << untouched;
    QTest::newRow("plain F9") << true << 2 << int(Qt::Key_F9) << 0 << false << untouched;
}

void TestChannelInformation::insertDelete()
{
    QFETCH(bool, clickFirst);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, lastUsed);
    QFETCH(QString, result);

    Grid grid;
    if (lastUsed)
        fixture::useChannel(grid.initial, 16, "469.00000");
    grid.open();
    int moved = 0;
    // Counts channelsChanged signals so that a change to the image can be matched with a
    // notification.
    QObject::connect(&grid.host.doc, &Document::channelsChanged, [&moved] { ++moved; });
    if (clickFirst) {
        // Clicking More selects the row; focus is then put back on the view so the shortcut
        // reaches the grid.
        grid.click(row, Model::ColumnMore);
        grid.view()->setFocus();
    } else {
        // Sets selectedRow without a click, to show that the shortcuts need a click first.
        grid.state.selectedRow = row;
    }
    const RadioImage before = grid.image();
    grid.key(key, Qt::KeyboardModifiers(modifiers));

    QStringList rx;
    for (int channel = 1; channel <= 4; ++channel)
        rx << grid.cell(channel, Model::ColumnRx);
    QCOMPARE(rx.join('|'), result);
    const bool changed = grid.image() != before;
    // A notification is sent exactly when the image changed.
    QCOMPARE(moved > 0, changed);
    // An insert or a delete is one undo step.
    QCOMPARE(grid.steps(), changed ? 1 : 0);
    // The channel that has become empty is out of the scan list.
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        if (IsChannelEmpty(grid.image(), n))
            QVERIFY(!GetScanAdd(grid.image(), n));
}

void TestChannelInformation::copyShortcuts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("dialog");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // Each copy dialog has two shortcuts. The expected value is the class name of the modal that
    // opens, or empty when none opens.
    QTest::newRow("Ctrl+E") << 1 << int(Qt::Key_E) << ctrl << "zr515::FormChannelCopy";
    QTest::newRow("Shift+F3") << 1 << int(Qt::Key_F3) << shift << "zr515::FormChannelCopy";
    QTest::newRow("Ctrl+F") << 2 << int(Qt::Key_F) << ctrl << "zr515::FormFrequencyCopy";
    QTest::newRow("Shift+F4") << 3 << int(Qt::Key_F4) << shift << "zr515::FormFrequencyCopy";
    QTest::newRow("Ctrl+Q") << 1 << int(Qt::Key_Q) << ctrl << "zr515::FormQtDqtCopy";
    QTest::newRow("Shift+F5") << 2 << int(Qt::Key_F5) << shift << "zr515::FormQtDqtCopy";
    // Channel and frequency copy need a used row, and QT/DQT copy needs a TX.
    QTest::newRow("channel copy of an empty row") << 4 << int(Qt::Key_E) << ctrl << "";
    QTest::newRow("frequency copy of an empty row") << 4 << int(Qt::Key_F4) << shift << "";
    QTest::newRow("QT/DQT copy without TX") << 3 << int(Qt::Key_Q) << ctrl << "";
    QTest::newRow("Alt+F3") << 1 << int(Qt::Key_F3) << int(Qt::AltModifier) << "";
}

void TestChannelInformation::copyShortcuts()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, dialog);

    Grid grid;
    grid.open();
    grid.click(row, Model::ColumnMore);
    grid.view()->setFocus();

    QStringList opened;
    // A zero-interval timer keeps firing inside the modal dialog's own event loop. It records the
    // dialog's class and rejects it, so the blocking key press returns.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened << QString::fromLatin1(modal->metaObject()->className());
            modal->reject();
        }
    });
    // Started before the key because the dialog blocks key() until it closes.
    closer.start();
    grid.key(key, Qt::KeyboardModifiers(modifiers));
    closer.stop();

    QCOMPARE(opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
}

void TestChannelInformation::reloadsWhenOthersChange()
{
    Grid grid;
    grid.open();
    QCOMPARE(grid.cell(2, Model::ColumnPower), QStringLiteral("Low"));
    // Other windows change channels 2 and 7; the grid shows it at once.
    grid.host.doc.edit([] { return QStringLiteral("power"); }, EditScope::channel(1),
                       [](RadioImage &image) { SetTxPower(image, 1, 1); });
    // The edits use zero-based index 1 for channel 2, in both the scope and SetTxPower. useChannel
    // under scope 6 takes the one-based 7.
    QCOMPARE(grid.cell(2, Model::ColumnPower), QStringLiteral("High"));
    grid.host.doc.edit([] { return QStringLiteral("new channel"); }, EditScope::channel(6),
                       [](RadioImage &image) { fixture::useChannel(image, 7, "450.00000"); });
    QCOMPARE(grid.cell(7, Model::ColumnRx), QStringLiteral("450.00000"));

    // F11 opens the channel edit window once a cell has been clicked.
    grid.key(Qt::Key_F11, Qt::NoModifier);
    // Before any click, F11 does nothing.
    QCOMPARE(grid.host.channelEditRequests, 0);
    grid.click(7, Model::ColumnRx);
    QVERIFY(grid.text1());
    // With the RX editor open and focused, F11 still reaches the window.
    grid.key(Qt::Key_F11, Qt::NoModifier);
    QCOMPARE(grid.host.channelEditRequests, 1);
}

// Without a mouse: arrows move the current cell, F2 opens its editor.
void TestChannelInformation::keyboardAlone()
{
    Grid grid;
    grid.open();
    QTableView *view = grid.view();
    view->setFocus();
    // The view starts on channel 1's RX cell.
    QCOMPARE(view->currentIndex(), grid.index(1, Model::ColumnRx));
    QTest::keyClick(view, Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    // Down and then four Rights give row 2 and column 1 + 4 = 5, the power column.
    QCOMPARE(view->currentIndex(), grid.index(2, Model::ColumnPower));
    // F2 opens the current cell's editor and sets the selected row.
    QTest::keyClick(view, Qt::Key_F2);
    QComboBox *power = grid.combo1(2);
    QVERIFY(power);
    QCOMPARE(grid.state.selectedRow, 2);
    // Down moves from Low to High, and Return commits it; option B goes from 0x80 to 0xA0, as in
    // optionLists.
    QTest::keyClick(power, Qt::Key_Down);
    QTest::keyClick(power, Qt::Key_Return);
    QCOMPARE(grid.cell(2, Model::ColumnPower), QStringLiteral("High"));
    QCOMPARE(int(grid.image().at(ChannelOffset(1) + ChannelField::OptionB)), 0xA0);

    // The grid is a table to assistive technology, with named column headers.
    QCOMPARE(view->accessibleName(), QStringLiteral("Channel Information"));
    QCOMPARE(view->model()->headerData(Model::ColumnRx, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Rx Frequency"));
}

// Builds main with an application object and runs every private slot. The moc include follows
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestChannelInformation)
#include "tst_channelinformation.moc"
