/*
 * Drives the FormProcess dialog as a user would: it finds controls by object name, clicks buttons
 * and types keys, then checks the texts, visibility and enabled state that each language and
 * direction give. AppState carries the direction, port and saved entries into the dialog and takes
 * the results back out. Transfers go to a VirtualRadioProcess through its port path. Data files
 * are written before a transfer and read back once the radio stops. Ports that do not exist or are
 * refused are checked through the one message the ScriptedPrompter records.
 */
#include "tests/support/RefusedPort.h"
#include "tests/support/VirtualRadioProcess.h"

#include "link/FormProcess.h"
#include "link/ProgrammingProtocol.h"
#include "model/AppState.h"
#include "platform/Language.h"
#include "platform/PortAccess.h"
#include "platform/testing/ScriptedPrompter.h"
#include "storage/DataFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

namespace {
// Finds a child widget by object name. When there is none it logs the name and returns null, so a
// misspelt name shows in the output.
template <typename T>
T *control(QWidget &form, const char *name)
{
    T *w = form.findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// Types each character as a key press carrying that text (also non-ASCII).
void typeText(QWidget *widget, const QString &text)
{
    // Each event has Key_unknown and carries the character only as text, so the line edit's
    // handling of typed text decides what is kept.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Byte i is i*13 + salt cut to eight bits. For example, byte 20 with salt 5 is 265, stored as 9.
RadioImage patternImage(int salt)
{
    RadioImage image;
    for (int i = 0; i < ImageMap::Size; ++i)
        image.set(i, static_cast<uint8_t>(i * 13 + salt));
    // The two band bytes are the same for every salt, so the dialog's image and the radio's memory
    // agree on band.
    image.set(ImageMap::BandFamily, 0x33);
    image.set(ImageMap::BandCode, 0x73);
    return image;
}
} // namespace

class TestFormProcess : public QObject
{
    Q_OBJECT

private slots:
    // Puts English back after each test, since captions, portCannotOpen and portRefused may
    // install Chinese.
    void cleanup() { InstallLanguage(true); }
    void captions_data();
    void captions();
    void directionSetAfterConstruction();
    void passwordBoxes();
    void newPasswordCheck();
    void savedEntriesRoundTrip();
    void readThroughVirtualRadio();
    void writeSendsNewPassword();
    void portCannotOpen();
    void portRefused_data();
    void portRefused();
    void cancelMidTransfer();
};

void TestFormProcess::captions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("cancel");
    // startedTitle is the caption after the transfer button is pressed. For writing it differs
    // from the title shown before.
    QTest::addColumn<QString>("startedTitle");

    QTest::newRow("read, English") << true << true << "Read data from radio" << "Read"
                                   << "Password:" << "&Cancel" << "Read data from radio";
    QTest::newRow("write, English") << true << false << "Write data from radio" << "Write"
                                    << "Password:" << "&Cancel" << "Write data into radio";
    QTest::newRow("read, Chinese") << false << true << "从对讲机读取数据" << "读取" << "密码:"
                                   << "取消(&C)" << "从对讲机读取数据";
    QTest::newRow("write, Chinese") << false << false << "向对讲机写入数据" << "写入" << "密码:"
                                    << "取消(&C)" << "往对讲机写入数据";
}

void TestFormProcess::captions()
{
    QFETCH(bool, english);
    QFETCH(bool, read);
    InstallLanguage(english);
    VirtualRadioProcess radio;
    // --silent gives a radio that does not answer, so the transfer started below is still pending
    // while the started title is checked.
    QVERIFY(radio.start({QStringLiteral("--silent")}));
    AppState state;
    state.isReadTransfer = read;
    state.comPort = radio.path();
    ScriptedPrompter prompter;
    FormProcess form(state, RadioImage{}, prompter);
    form.show();

    QTEST(form.windowTitle(), "title");
    // Only the button for the chosen direction is clicked, since the other one is hidden.
    QTEST(control<QPushButton>(form, read ? "CommandRead" : "CommandWrite")->text(), "button");
    QTEST(control<QLabel>(form, "LabelPassword")->text(), "password");
    QTEST(control<QPushButton>(form, "CommandCancel")->text(), "cancel");
    // Before any transfer the progress label shows this same text in both languages.
    QCOMPARE(control<QLabel>(form, "LabelProcess")->text(), QStringLiteral("完成进度:0%"));
    QCOMPARE(control<QLabel>(form, "LabelNewPassword")->text(),
             english ? QStringLiteral("New Password:") : QStringLiteral("新密码:"));
    QCOMPARE(control<QPushButton>(form, "CommandRead")->isVisible(), read);
    QCOMPARE(control<QPushButton>(form, "CommandWrite")->isVisible(), !read);
    // The new-password row is shown only when writing.
    for (const char *name : {"TextNewPassword", "LabelNewPassword", "CheckNewPassword"})
        QCOMPARE(form.findChild<QWidget *>(QLatin1String(name))->isVisible(), !read);
    // TextShow is disabled before the start and hidden after it.
    QVERIFY(!control<QLineEdit>(form, "TextShow")->isEnabled());
    QVERIFY(state.processWindowOpen);

    // Pressing the button starts the transfer under its own title.
    QTest::mouseClick(control<QPushButton>(form, read ? "CommandRead" : "CommandWrite"), Qt::LeftButton);
    QTEST(form.windowTitle(), "startedTitle");
    QVERIFY(!control<QLineEdit>(form, "TextShow")->isVisible());
    QVERIFY(!control<QLineEdit>(form, "TextPassword")->isEnabled());
    // Closes the dialog while the transfer to the silent radio is still waiting.
    form.reject();
}

void TestFormProcess::directionSetAfterConstruction()
{
    AppState state;
    ScriptedPrompter prompter;
    FormProcess form(state, RadioImage{}, prompter);
    // The direction is set after construction but before show, and the dialog still follows it.
    state.isReadTransfer = true;
    form.show();
    QVERIFY(control<QPushButton>(form, "CommandRead")->isVisible());
    QVERIFY(!control<QPushButton>(form, "CommandWrite")->isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Read data from radio"));
}

void TestFormProcess::passwordBoxes()
{
    AppState state;
    ScriptedPrompter prompter;
    FormProcess form(state, RadioImage{}, prompter);
    form.show();
    for (const char *name : {"TextPassword", "TextNewPassword"}) {
        QLineEdit *box = control<QLineEdit>(form, name);
        // Enabled by hand, since TextNewPassword starts disabled until its check box is ticked.
        box->setEnabled(true);
        box->clear();
        typeText(box, QStringLiteral("a中é1"));
        // The Chinese character is dropped, while é and the digit are kept.
        QCOMPARE(box->text(), QStringLiteral("aé1"));
        typeText(box, QStringLiteral("234567"));
        // Only three of the six digits fit after the three characters already there, so a box
        // holds at most six characters.
        QCOMPARE(box->text(), QStringLiteral("aé1234"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QCOMPARE(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('*'));
        // Pasted text goes through the same filter.
        box->clear();
        // insert() sends no key events, so the filter also applies to text put in without typing.
        box->insert(QStringLiteral("读x频y"));
        QCOMPARE(box->text(), QStringLiteral("xy"));
    }
}

void TestFormProcess::newPasswordCheck()
{
    AppState state;
    ScriptedPrompter prompter;
    FormProcess form(state, RadioImage{}, prompter);
    form.show();
    QCheckBox *check = control<QCheckBox>(form, "CheckNewPassword");
    QLineEdit *box = control<QLineEdit>(form, "TextNewPassword");
    QVERIFY(!check->isChecked());
    QVERIFY(!box->isEnabled());
    // Records the disabled base colour while unchecked, so it can be shown that the enabled box no
    // longer uses it.
    const QColor greyed = box->palette().color(QPalette::Disabled, QPalette::Base);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(box->isEnabled());
    // Once enabled, the box takes the form's normal base colour.
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base),
             form.palette().color(QPalette::Active, QPalette::Base));
    QVERIFY(box->palette().color(QPalette::Active, QPalette::Base) != greyed);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!box->isEnabled());
}

void TestFormProcess::savedEntriesRoundTrip()
{
    AppState state;
    state.isReadTransfer = false;
    state.savedPassword = QStringLiteral("123");
    state.savedNewPassword = QStringLiteral("abc");
    state.savedNewPasswordChecked = true;
    ScriptedPrompter prompter;
    {
        FormProcess form(state, RadioImage{}, prompter);
        form.show();
        QCOMPARE(control<QLineEdit>(form, "TextPassword")->text(), QStringLiteral("123"));
        QCOMPARE(control<QLineEdit>(form, "TextNewPassword")->text(), QStringLiteral("abc"));
        QVERIFY(control<QCheckBox>(form, "CheckNewPassword")->isChecked());
        QVERIFY(control<QLineEdit>(form, "TextNewPassword")->isEnabled());
        control<QLineEdit>(form, "TextPassword")->setText(QStringLiteral("999"));
        control<QLineEdit>(form, "TextNewPassword")->setText(QStringLiteral("xyz"));
        // Unticks the box, so savedNewPasswordChecked must come back false.
        QTest::mouseClick(control<QCheckBox>(form, "CheckNewPassword"), Qt::LeftButton);
        // Cancel hides the dialog and leaves the edited entries and flags in state, and the
        // transfer is not marked as succeeded.
        QTest::mouseClick(control<QPushButton>(form, "CommandCancel"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
    QCOMPARE(state.savedPassword, QStringLiteral("999"));
    QCOMPARE(state.savedNewPassword, QStringLiteral("xyz"));
    QVERIFY(!state.savedNewPasswordChecked);
    QVERIFY(!state.processWindowOpen);
    QVERIFY(!state.transferSucceeded);
}

void TestFormProcess::readThroughVirtualRadio()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.rdat"));
    const RadioImage memory = patternImage(5);
    // The radio holds patternImage(5) and the dialog starts with patternImage(2), so a matching
    // readImage must have come from the radio.
    QVERIFY(WriteDataFile(file, memory, SoftwareData{}).isEmpty());
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file}));

    AppState state;
    state.isReadTransfer = true;
    state.comPort = radio.path();
    ScriptedPrompter prompter;
    FormProcess form(state, patternImage(2), prompter);
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "CommandRead"), Qt::LeftButton);
    // The dialog closes itself when the read ends, and 15 s bounds the whole transfer.
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 15000);

    // Accepted is the result of a successful read.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.resultText(), QStringLiteral("Read Data OK"));
    QCOMPARE(form.readImage(), memory);
    QVERIFY(state.transferSucceeded);
    // A finished read clears isReadTransfer and marks the window as closed.
    QVERIFY(!state.isReadTransfer);
    QVERIFY(!state.processWindowOpen);
    QCOMPARE(control<QProgressBar>(form, "ProgressBar1")->value(),
             control<QProgressBar>(form, "ProgressBar1")->maximum());
    QCOMPARE(control<QLabel>(form, "LabelProcess")->text(), QStringLiteral("Complete:100%"));
    QVERIFY(prompter.messages.isEmpty());
}

void TestFormProcess::writeSendsNewPassword()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.rdat"));
    const QString saved = dir.filePath(QStringLiteral("after.rdat"));
    QVERIFY(WriteDataFile(file, patternImage(9), SoftwareData{}).isEmpty());
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file, QStringLiteral("--save"), saved}));

    AppState state;
    const RadioImage before = patternImage(1);
    state.isReadTransfer = false;
    state.comPort = radio.path();
    // The new password is filled and ticked from state, so the write carries it.
    state.savedNewPassword = QStringLiteral("42");
    state.savedNewPasswordChecked = true;
    ScriptedPrompter prompter;
    FormProcess form(state, before, prompter);
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "CommandWrite"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 15000);
    QCOMPARE(form.resultText(), QStringLiteral("Write Data OK"));
    QVERIFY(state.transferSucceeded);
    // Writing sends the dialog's image without altering it.
    QCOMPARE(form.protocol().image(), before);

    radio.stop();
    const DataFileResult result = ReadDataFile(saved);
    QCOMPARE(result.status, DataFileStatus::Ok);
    // The six bytes at ImageMap::Password in the saved memory: the two digits, then 0xFF in the
    // other four.
    const QByteArray password(reinterpret_cast<const char *>(result.contents.image.data()) + ImageMap::Password, 6);
    QCOMPARE(password, QByteArray("42\xFF\xFF\xFF\xFF"));
}

void TestFormProcess::portCannotOpen()
{
    InstallLanguage(false);
    AppState state;
    state.isReadTransfer = true;
    // A path that does not exist, so opening fails before anything is sent.
    state.comPort = QStringLiteral("/dev/zr515-no-such-port");
    ScriptedPrompter prompter;
    FormProcess form(state, RadioImage{}, prompter);
    form.show();
    QPushButton *read = control<QPushButton>(form, "CommandRead");
    QTest::mouseClick(read, Qt::LeftButton);
    // Chinese is installed, so the one prompt is the Chinese text for choosing another port, with
    // the caption ZR515.
    QCOMPARE(prompter.texts(), QStringList{QStringLiteral("请重新选择端口！")});
    QCOMPARE(prompter.messages.at(0).caption, QStringLiteral("ZR515"));
    // The title stays; the buttons come back for another try.
    QCOMPARE(form.windowTitle(), QStringLiteral("从对讲机读取数据"));
    // QTRY, because the buttons may come back after the click has returned.
    QTRY_VERIFY(read->isEnabled());
    QVERIFY(control<QLineEdit>(form, "TextPassword")->isEnabled());
    QVERIFY(form.isVisible());
}

void TestFormProcess::portRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text"); // %1: the port, %2: the group owning it

    const QString inUseEn = QStringLiteral("The serial port %1 is in use by another program.\n"
                                           "Close that program, then try again.");
    const QString inUseZh = QStringLiteral("串口 %1 正被其他程序占用。\n请关闭该程序，然后重试。");
    QTest::newRow("held, English") << int(RefusedPort::Held) << true << inUseEn;
    QTest::newRow("held, Chinese") << int(RefusedPort::Held) << false << inUseZh;
    QTest::newRow("no permission, English")
        << int(RefusedPort::NoPermission) << true
        << "You have no permission to use the serial port %1.\n"
           "Add your user to the group \"%2\" (for example: sudo usermod -aG %2 $USER), "
           "then log out and log in again.";
    QTest::newRow("no permission, Chinese")
        << int(RefusedPort::NoPermission) << false
        << "您没有使用串口 %1 的权限。\n"
           "请将您的用户加入 \"%2\" 组（例如：sudo usermod -aG %2 $USER），然后注销并重新登录。";
}

void TestFormProcess::portRefused()
{
    QFETCH(int, kind);
    QFETCH(bool, english);
    QFETCH(QString, text);
    if (kind == RefusedPort::NoPermission && !RefusedPort::permissionsApply())
        QSKIP("running as root: the system grants root every device, so none is refused for permission");
    RefusedPort refused(static_cast<RefusedPort::Kind>(kind));
    QVERIFY(!refused.path.isEmpty());
    InstallLanguage(english);
    AppState state;
    state.isReadTransfer = true;
    state.comPort = refused.path;
    RadioImage before;
    // One marked byte lets the compare below show that the image passed in was not replaced.
    before.set(100, 0x5A);
    ScriptedPrompter prompter;
    FormProcess form(state, before, prompter);
    form.show();

    QTest::mouseClick(control<QPushButton>(form, "CommandRead"), Qt::LeftButton);
    // Fills %1 with the port path and %2 with the group PortAccessGroup reports for that path.
    text.replace(QLatin1String("%1"), refused.path).replace(QLatin1String("%2"), PortAccessGroup(refused.path));
    QCOMPARE(prompter.texts(), QStringList{text});
    QCOMPARE(prompter.messages.at(0).icon, PromptIcon::Error);
    // After the refusal the read button becomes usable again for another try.
    QTRY_VERIFY(control<QPushButton>(form, "CommandRead")->isEnabled());
    QCOMPARE(form.readImage(), before);
    QVERIFY(!state.transferSucceeded);
}

void TestFormProcess::cancelMidTransfer()
{
    VirtualRadioProcess radio;
    // With --pace the read lasts long enough for progress to rise above zero before Cancel is
    // clicked.
    QVERIFY(radio.start({QStringLiteral("--pace")}));
    AppState state;
    const RadioImage before = patternImage(3);
    state.isReadTransfer = true;
    state.comPort = radio.path();
    ScriptedPrompter prompter;
    FormProcess form(state, before, prompter);
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "CommandRead"), Qt::LeftButton);
    QTRY_VERIFY(control<QProgressBar>(form, "ProgressBar1")->value() > 0);
    QTest::mouseClick(control<QPushButton>(form, "CommandCancel"), Qt::LeftButton);

    // Cancel closes the dialog at once and stops the protocol. The image, the flags and the empty
    // result text stay as they were before the transfer.
    QVERIFY(!form.isVisible());
    QVERIFY(!form.protocol().isBusy());
    QCOMPARE(form.readImage(), before);
    QVERIFY(!state.transferSucceeded);
    QVERIFY(!state.isReadTransfer);
    QVERIFY(form.resultText().isEmpty());
    QTest::qWait(1500);  // no time-out or prompt comes later
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_MAIN(TestFormProcess)
#include "tst_formprocess.moc"
