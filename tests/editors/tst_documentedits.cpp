/*
 * Drives the channel grid, the channel edit window and the copy, option and key dialogs through
 * simulated clicks and keys, all over one document held by a fake host, and checks the document's
 * image and undo stack. Windows builds the common starting point. editActions lists one lambda per
 * kind of edit, and data rows pick a lambda by index. Each test builds its own Windows, so no
 * document, undo history or focus carries over from one row to the next. The paste test fills the
 * same box in up to six ways, each on a fresh Windows, and compares the texts the box ends up
 * showing.
 */
#include "editors/FormChannelCopy.h"
#include "editors/FormChannelEdit.h"
#include "editors/FormChannelInformation.h"
#include "editors/FormFrequencyCopy.h"
#include "editors/FormKeySetting.h"
#include "editors/FormOption.h"
#include "editors/FormQtDqtCopy.h"
#include "model/AppState.h"
#include "platform/Language.h"
#include "tests/support/ChannelFixture.h"
#include "tests/support/FakeEditorHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace zr515;
using fixture::recordBytes;

namespace {
// The grid and the channel edit window open side by side over one document,
// as the main window shows them.
struct Windows
{
    // Order matters here. The language goes in before any window is built, so captions come out in
    // English. The image is loaded before the grid reads it. selectedRow is set to 1 before the
    // edit window exists, and that is the row undoAndRedoEveryEdit reads back through
    // state.selectedRow.
    Windows()
    {
        InstallLanguage(true);
        state.isEnglish = true;
        fixture::load(host.doc, fixture::channelImage());
        grid = std::make_unique<FormChannelInformation>(state, host);
        grid->show();
        state.selectedRow = 1;
        edit = std::make_unique<FormChannelEdit>(state, host);
        edit->show();
        // Function setup and key setting put out-of-range bytes right when
        // they first show them; that is where every test starts.
        FormOption(state, host).close();
        FormKeySetting(state, host).close();
        // Focus goes back to the grid so the first click lands in an active window. A failure here
        // only warns, because click() checks activation again and fails there.
        grid->activateWindow();
        if (!QTest::qWaitForWindowActive(grid.get()))
            qWarning("grid window did not become active");
    }

    QTableView *view() const { return grid->findChild<QTableView *>(QStringLiteral("MSHFlexGridChannel")); }
    // Rows count from 1, as the grid numbers them, but the model counts from 0, so cell(1, 1)
    // reads model index (0, 1). Going by the action labels, columns 1, 2 and 3 hold RX, TX and
    // tone.
    QString cell(int row, int column) const { return view()->model()->index(row - 1, column).data().toString(); }
    void click(int row, int column)
    {
        // Each click reactivates the grid, because the edit window or a dialog may hold focus from
        // the step before. A failed QVERIFY returns from this helper only, but the failure is
        // already recorded.
        grid->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(grid.get()));
        const QRect rect = view()->visualRect(view()->model()->index(row - 1, column));
        // The click goes to the centre of the cell's rectangle, in viewport coordinates. This is
        // where a user would click to open the cell's editor.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    QLineEdit *text1() const
    {
        // Several line edits named Text1 can exist under the view, and only a visible one is taken
        // as the open editor. nullptr means none is showing, so callers must check the result.
        for (auto *w : view()->findChildren<QLineEdit *>(QStringLiteral("Text1")))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    // Types into the grid's frequency editor of (row, column) and presses Enter.
    void typeInCell(int row, int column, const QString &text)
    {
        click(row, column);
        QLineEdit *editor = text1();
        QVERIFY(editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    template<typename T> T *control(const char *name) const
    {
        // Searches only under the channel edit window, never the grid or a dialog. Returns nullptr
        // when no child has that name and type.
        return edit->findChild<T *>(QLatin1String(name));
    }
    // Types into a box of the channel edit window and presses Enter.
    void typeInEdit(const char *name, const QString &text)
    {
        edit->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(edit.get()));
        QWidget *box = control<QWidget>(name);
        // The box is either a plain line edit or an editable combo box. For a combo box, its inner
        // line edit takes the keys.
        auto *line = qobject_cast<QLineEdit *>(box);
        if (!line)
            line = qobject_cast<QComboBox *>(box)->lineEdit();
        line->setFocus();
        // Select all followed by Backspace clears the old text through key events, so the new text
        // replaces it rather than being appended. Return then commits it the way a user would.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

    // Both windows and every dialog an action opens refer to these two members. Members are
    // destroyed in reverse order (edit, grid, host, state), so the windows go before the host and
    // state they use.
    AppState state;
    FakeEditorHost host;
    std::unique_ptr<FormChannelInformation> grid;
    std::unique_ptr<FormChannelEdit> edit;
};

using Action = std::function<void(Windows &)>;

// Types text key by key, also characters that have no key of their own (as
// an input method delivers them).
void typeText(QWidget *widget, const QString &text)
{
    // In "频率 439", the first two characters take the second branch, and the space and digits take
    // the first.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Every kind of edit a user can make, each through the window that makes it.
QList<QPair<QString, Action>> editActions()
{
    // Data rows refer to these entries by index, and the list is rebuilt on each call. The order
    // must therefore stay the same between undoAndRedoEveryEdit_data and undoAndRedoEveryEdit.
    // Every action has to change the image, or the undo test fails at once.
    return {
        {QStringLiteral("grid RX cell"), [](Windows &w) { w.typeInCell(2, 1, QStringLiteral("445.5")); }},
        {QStringLiteral("grid TX cell"), [](Windows &w) { w.typeInCell(3, 2, QStringLiteral("465")); }},
        {QStringLiteral("grid new channel"), [](Windows &w) { w.typeInCell(7, 1, QStringLiteral("450")); }},
        {QStringLiteral("grid tone cell"),
         [](Windows &w) {
             // Clicking column 3 opens a combo editor. The last visible Combo1_0 found is used,
             // and selectAll makes the typed code replace the tone shown.
             w.click(1, 3);
             QComboBox *combo = nullptr;
             for (auto *c : w.view()->findChildren<QComboBox *>(QStringLiteral("Combo1_0")))
                 if (c->isVisible())
                     combo = c;
             QVERIFY(combo);
             combo->lineEdit()->selectAll();
             QTest::keyClicks(combo->lineEdit(), QStringLiteral("D754I"));
             QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
         }},
        {QStringLiteral("insert"),
         [](Windows &w) {
             w.click(2, 1);
             QTest::keyClick(w.text1(), Qt::Key_Escape);
             QTest::keyClick(w.view(), Qt::Key_I, Qt::ControlModifier);
         }},
        {QStringLiteral("delete"),
         [](Windows &w) {
             w.click(1, 1);
             // As with insert, the editor is dismissed first so that Ctrl+D goes to the view.
             QTest::keyClick(w.text1(), Qt::Key_Escape);
             QTest::keyClick(w.view(), Qt::Key_D, Qt::ControlModifier);
         }},
        {QStringLiteral("edit window RX"), [](Windows &w) { w.typeInEdit("TextRxFreq", QStringLiteral("433.3")); }},
        {QStringLiteral("edit window decode"), [](Windows &w) { w.typeInEdit("ComboDecode", QStringLiteral("88.8")); }},
        {QStringLiteral("edit window busy lock-out"),
         [](Windows &w) { w.control<QComboBox>("ComboBusyLock")->setCurrentIndex(2); }},
        {QStringLiteral("edit window scramble"), [](Windows &w) { w.control<QCheckBox>("CheckScramble")->click(); }},
        {QStringLiteral("channel copy"),
         [](Windows &w) {
             // The dialogs in these actions are built on the stack, never shown, and driven
             // through their buttons alone.
             FormChannelCopy dialog(w.host, 1);
             dialog.findChild<QComboBox *>(QStringLiteral("ComboChannelTo"))->setCurrentIndex(9);
             dialog.findChild<QPushButton *>(QStringLiteral("CommandCopy"))->click();
         }},
        {QStringLiteral("frequency copy"),
         [](Windows &w) {
             // The dialog is given 1 and the text that row 1's RX cell currently shows.
             FormFrequencyCopy dialog(w.host, 1, w.cell(1, 1));
             auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("TextTxFreq"));
             box->selectAll();
             QTest::keyClicks(box, QStringLiteral("439.1"));
             dialog.findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
         }},
        {QStringLiteral("QT/DQT copy"),
         [](Windows &w) {
             FormQtDqtCopy dialog(w.host, 1, w.cell(1, 3));
             auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("ComboEncode"));
             combo->setCurrentIndex(5);
             dialog.findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
         }},
        {QStringLiteral("function setup"),
         [](Windows &w) {
             // The Windows constructor already opened this window once and made its repairs, so
             // only the picks below should change bytes.
             FormOption option(w.state, w.host);
             option.findChild<QComboBox *>(QStringLiteral("ComboSQ"))->setCurrentIndex(1);
             option.findChild<QCheckBox *>(QStringLiteral("CheckVox"))->click();
         }},
        {QStringLiteral("key setting"),
         [](Windows &w) {
             FormKeySetting key(w.state, w.host);
             key.findChild<QComboBox *>(QStringLiteral("ComboKeySet"))->setCurrentIndex(2);
         }},
    };
}
} // namespace

// The editors over the one document: every edit is an undo step that undo
// takes back to the byte, every window shows every change at once, a value
// half typed never reaches another image, and pasting obeys the typing rules.
class TestDocumentEdits : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoEveryEdit_data();
    void undoAndRedoEveryEdit();
    void editShowsInTheOtherWindowAtOnce();
    void staleToneTextDoesNotMakeANewChannelWrong();
    void pastedEqualsTyped_data();
    void pastedEqualsTyped();
};

// One row per entry of editActions, named by the entry's label and carrying only its index.
void TestDocumentEdits::undoAndRedoEveryEdit_data()
{
    QTest::addColumn<int>("action");
    const auto actions = editActions();
    for (int i = 0; i < actions.size(); ++i)
        QTest::newRow(qPrintable(actions.at(i).first)) << i;
}

void TestDocumentEdits::undoAndRedoEveryEdit()
{
    QFETCH(int, action);
    Windows w;
    // Captured after Windows is complete, so the bytes repaired when the option and key windows
    // first opened are part of the start. Undoing every step should then stop exactly here.
    const RadioImage start = w.host.doc.image();
    editActions().at(action).second(w);
    const RadioImage edited = w.host.doc.image();
    QVERIFY2(edited != start, "the edit changed nothing");
    QUndoStack &stack = w.host.doc.undoStack();
    // An action may push more than one step, so undo and redo below run until the stack is
    // exhausted rather than for a fixed count.
    const int steps = stack.count();
    QVERIFY(steps >= 1);

    while (stack.canUndo())
        stack.undo();
    QCOMPARE(w.host.doc.image(), start);
    // The grid and the edit window show the start again, without waiting.
    for (int row = 1; row <= ImageMap::ChannelCount; ++row) {
        const DecodedFrequency rx = DecodeRx(start, row - 1);
        QCOMPARE(w.cell(row, 1), rx.valid ? rx.text : QString());
    }
    // The edit window is checked on the row held in state.selectedRow, which Windows set to 1.
    const DecodedFrequency rx1 = DecodeRx(start, w.state.selectedRow - 1);
    QCOMPARE(w.control<QLineEdit>("TextRxFreq")->text(), rx1.valid ? rx1.text : QString());

    while (stack.canRedo())
        stack.redo();
    QCOMPARE(w.host.doc.image(), edited);
}

void TestDocumentEdits::editShowsInTheOtherWindowAtOnce()
{
    Windows w;
    // The grid's commit shows in the edit window (on channel 1) ...
    w.typeInCell(1, 1, QStringLiteral("441.25"));
    // The window shows "441.25000", not the typed "441.25", so it displays the committed value
    // with five decimals rather than echoing the keystrokes.
    QCOMPARE(w.control<QLineEdit>("TextRxFreq")->text(), QStringLiteral("441.25000"));
    // ... the edit window's in the grid ...
    w.typeInEdit("TextTxFreq", QStringLiteral("442"));
    QCOMPARE(w.cell(1, 2), QStringLiteral("442.00000"));
    // ... and a copy dialog's in both.
    FormFrequencyCopy dialog(w.host, 1, w.cell(1, 1));
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("TextTxFreq"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("443"));
    dialog.findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
    QCOMPARE(w.cell(1, 2), QStringLiteral("443.00000"));
    QCOMPARE(w.control<QLineEdit>("TextTxFreq")->text(), QStringLiteral("443.00000"));
}

void TestDocumentEdits::staleToneTextDoesNotMakeANewChannelWrong()
{
    Windows w;
    // Leaves "88.8" typed in the decode box while channel 1 is shown. The rest of the test makes
    // sure this text neither survives the switch nor reaches channel 6.
    w.typeInEdit("ComboDecode", QStringLiteral("88.8"));
    // Channel 6 is empty: its decode box shows nothing, whatever was typed before.
    w.control<QComboBox>("ComboChannel")->setCurrentIndex(5);
    QCOMPARE(w.control<QComboBox>("ComboDecode")->currentText(), QString());
    w.typeInEdit("TextRxFreq", QStringLiteral("438.5"));
    // The whole 16-byte record is compared, so any trace of the 88.8 typed on channel 1 would fail
    // this check.
    QCOMPARE(recordBytes(w.host.doc.image(), 6).toHex(' '),
             QByteArray("00 00 85 43 00 00 85 43 ff ff ff ff 00 b0 ff f8"));
    // Index 5 is channel 6, as with the combo index above. The new channel must come out with scan
    // add set.
    QVERIFY(GetScanAdd(w.host.doc.image(), 5));
}

void TestDocumentEdits::pastedEqualsTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");
    // The inputs are: extra decimal places, letters inside a number, non-ASCII text before a
    // number, a lower-case code shaped like the D754I tone from editActions, and twenty digits to
    // overrun any length limit.
    const QStringList inputs{QStringLiteral("438.1234567"), QStringLiteral("4a3b8.5"), QString::fromUtf8("频率 439"),
                             QStringLiteral("d023n"), QStringLiteral("12345678901234567890")};
    // Five boxes times five inputs give 25 rows, each named "box: input".
    for (const char *box : {"grid RX", "edit RX", "edit decode", "frequency copy", "QT/DQT copy"})
        for (const QString &input : inputs)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(box), input)))
                << QString::fromLatin1(box) << input;
}

void TestDocumentEdits::pastedEqualsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, input);

    // Fills the box once by typing and once by each way of pasting; returns what it shows.
    const auto fill = [&](int way) -> QString {
        // Each way gets a fresh Windows, so every way starts from the same document. What is
        // compared is the text the box shows, not the document.
        Windows w;
        std::unique_ptr<QDialog> dialog;
        QLineEdit *line = nullptr;
        if (box == QLatin1String("grid RX")) {
            w.click(1, 1);
            line = w.text1();
        } else if (box == QLatin1String("edit RX")) {
            line = w.control<QLineEdit>("TextRxFreq");
        } else if (box == QLatin1String("edit decode")) {
            line = w.control<QComboBox>("ComboDecode")->lineEdit();
        } else if (box == QLatin1String("frequency copy")) {
            dialog = std::make_unique<FormFrequencyCopy>(w.host, 1, w.cell(1, 1));
            line = dialog->findChild<QLineEdit *>(QStringLiteral("TextTxFreq"));
        } else {
            dialog = std::make_unique<FormQtDqtCopy>(w.host, 1, w.cell(1, 3));
            line = dialog->findChild<QComboBox *>(QStringLiteral("ComboEncode"))->lineEdit();
        }
        if (!line)
            return QStringLiteral("<no box>");
        // Only a dialog needs showing here, because Windows has already shown the grid and the
        // edit window.
        if (dialog)
            dialog->show();
        line->setFocus();
        // clear() empties the box without key events, so each way starts from empty text whatever
        // the channel held.
        line->clear();
        switch (way) {
        case 0:
            typeText(line, input);
            break;
        case 1:  // Ctrl+V
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            break;
        case 2:  // Shift+Insert
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case 3:  // the context menu's Paste
            QGuiApplication::clipboard()->setText(input);
            line->paste();
            break;
        case 4: {  // drag and drop, as an input method or another program delivers text
            // One QMimeData serves both the enter event and the drop, and it lives until the case
            // ends. The enter comes first so the box can accept the drag before the drop arrives.
            QMimeData data;
            data.setText(input);
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &drop);
            break;
        }
        case 5:  // the middle button pastes the selection
            // Selection is a separate clipboard from the one Ctrl+V uses. The middle click at (4,
            // 4) pastes from it.
            QGuiApplication::clipboard()->setText(input, QClipboard::Selection);
            QTest::mouseClick(line, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
            break;
        default:
            break;
        }
        return line->text();
    };

    const QString typed = fill(0);
    // Ways 1 to 4 must each show exactly what typing showed. Way 5 runs only where the platform
    // has a selection clipboard, because elsewhere setText with QClipboard::Selection does
    // nothing.
    for (int way = 1; way <= 4; ++way)
        QCOMPARE(fill(way), typed);
    if (QGuiApplication::clipboard()->supportsSelection())
        QCOMPARE(fill(5), typed);
}

QTEST_MAIN(TestDocumentEdits)
#include "tst_documentedits.moc"
