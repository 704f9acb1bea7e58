/*
 * Checks the function setup window, which reads setting bytes of the document, shows them in lists
 * and check boxes, and writes picks back. The image from optionImage holds a valid, non-default
 * value in each setting and 0x77 elsewhere, so changedOffsets shows exactly which bytes a step
 * touched. Opening the window, or a read from the radio, replaces each out-of-range byte with a
 * fixed value and pushes no undo step. Each user pick is an undo step of its own. Further tests
 * cover how the VOX level depends on the VOX box, the list entries, the captions in both
 * languages, and opening and closing.
 */
#include "editors/FormOption.h"
#include "model/AppState.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "tests/support/FakeEditorHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zr515;

namespace {
// Every setting valid and different from its default; the neighbouring bytes
// without a control hold markers that must survive.
RadioImage optionImage()
{
    RadioImage image;
    // 0x77 marks every byte that no setting claims, so changedOffsets reports any of them that a
    // step alters.
    image.bytes().fill(0x77);
    image.set(ImageMap::TimeOutTimer, 8);  // 120 s
    image.set(ImageMap::TotWarning, 2);
    image.set(ImageMap::SquelchLevel, 5);
    image.set(ImageMap::VoicePrompt, 2);
    image.set(ImageMap::VoxFunction, 1);
    image.set(ImageMap::VoxLevel, 4);
    image.set(ImageMap::BatterySave, 1);
    image.set(ImageMap::ScrambleEnable, 1);
    image.set(ImageMap::Option302, 1);
    image.set(ImageMap::KeyPf1, 4);
    return image;
}

// Makes `image` the document's data; returns it.
RadioImage load(FakeEditorHost &host, const RadioImage &image = optionImage())
{
    host.doc.reset(image, {}, {}, QStringLiteral("new.rdat"));
    return image;
}

QList<int> changedOffsets(const RadioImage &before, const RadioImage &after)
{
    // Offsets are collected in ascending order, so tests can compare against exact lists such as
    // {} or {304}.
    QList<int> offsets;
    for (int i = 0; i < ImageMap::Size; ++i) {
        if (before.at(i) != after.at(i))
            offsets << i;
    }
    return offsets;
}

// What a control shows: a list's current entry, a check box's state, a caption.
QString shown(QWidget *widget)
{
    // Check boxes read as "checked" or "unchecked", so the data table can hold them as text
    // alongside list entries. Any other widget gives an empty string.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return {};
}

QString caption(QWidget *widget)
{
    // QCheckBox and QPushButton are both QAbstractButton, so their own text is returned. A group
    // box has no text of that kind and gives its title instead.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    return {};
}

// Clicks a check box on its box, where the user would.
void clickCheck(QCheckBox *check)
{
    // A real mouse press and release go through the box's event handling, unlike setChecked, so
    // the window reacts as it would to a user.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

template <typename T> T *child(QWidget &parent, const QString &name)
{
    T *widget = parent.findChild<T *>(name);
    // A missing name only warns, naming the widget looked for, and returns nullptr.
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}
} // namespace

class TestOption : public QObject
{
    Q_OBJECT

private slots:
    void init() { InstallLanguage(true); }
    void cleanupTestCase() { InstallLanguage(true); }

    void decodeReplacesOutOfRange_data();
    void decodeReplacesOutOfRange();
    void decodeAfterReadWritesOnlyReplacements();
    void voxLevelFollowsVoxFunction();
    void picksWriteBytes_data();
    void picksWriteBytes();
    void pickingByKeyboard();
    void lists_data();
    void lists();
    void captions_data();
    void captions();
    void lifecycle();
};

void TestOption::decodeReplacesOutOfRange_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("control");  // empty: no control shows the byte
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("after");

    // Rows pair each literal offset with the control that shows it: 304 TOT, 305 TOT warning, 308
    // squelch, 303 voice, 313 VOX, 314 VOX level, 309 battery save, 300 scramble, and 302 with no
    // control. TOT keeps 1 to 40, shown as fifteen times the byte (1 shows 15, 40 shows 600). The
    // bytes 0, 41 and 0xFF become 12, shown as 180.
    QTest::newRow("TOT 0") << 304 << 0 << "ComboTOT" << "180" << 12;
    QTest::newRow("TOT 1") << 304 << 1 << "ComboTOT" << "15" << 1;
    QTest::newRow("TOT 40") << 304 << 40 << "ComboTOT" << "600" << 40;
    QTest::newRow("TOT 41") << 304 << 41 << "ComboTOT" << "180" << 12;
    QTest::newRow("TOT FF") << 304 << 0xFF << "ComboTOT" << "180" << 12;
    // TOT warning keeps 0 to 10 and repairs 11 to 0, shown as Off. Squelch and VOX level both keep
    // 0 to 9 and repair 10 to 3.
    QTest::newRow("TOT warning 10") << 305 << 10 << "ComboTOTWarning" << "10" << 10;
    QTest::newRow("TOT warning 11") << 305 << 11 << "ComboTOTWarning" << "Off" << 0;
    QTest::newRow("squelch 0") << 308 << 0 << "ComboSQ" << "0" << 0;
    QTest::newRow("squelch 9") << 308 << 9 << "ComboSQ" << "9" << 9;
    QTest::newRow("squelch 10") << 308 << 10 << "ComboSQ" << "3" << 3;
    // Voice 3 is out of range and becomes 1, shown as Chinese. VOX accepts only 0 and 1 and
    // repairs 2 and 0xFF to 0. Battery save treats any nonzero byte as on and stores 1.
    QTest::newRow("voice 0") << 303 << 0 << "ComboVoice" << "Off" << 0;
    QTest::newRow("voice 2") << 303 << 2 << "ComboVoice" << "English" << 2;
    QTest::newRow("voice 3") << 303 << 3 << "ComboVoice" << "Chinese" << 1;
    QTest::newRow("VOX 0") << 313 << 0 << "CheckVox" << "unchecked" << 0;
    QTest::newRow("VOX 2") << 313 << 2 << "CheckVox" << "unchecked" << 0;
    QTest::newRow("VOX FF") << 313 << 0xFF << "CheckVox" << "unchecked" << 0;
    QTest::newRow("VOX level 0") << 314 << 0 << "ComboVoxLevel" << "Off" << 0;
    QTest::newRow("VOX level 9") << 314 << 9 << "ComboVoxLevel" << "9" << 9;
    QTest::newRow("VOX level 10") << 314 << 10 << "ComboVoxLevel" << "3" << 3;
    QTest::newRow("battery save 0") << 309 << 0 << "CheckSave" << "unchecked" << 0;
    QTest::newRow("battery save 2") << 309 << 2 << "CheckSave" << "checked" << 1;
    QTest::newRow("battery save FF") << 309 << 0xFF << "CheckSave" << "checked" << 1;
    // Scramble 0xFF is repaired to 0, unlike battery save. Byte 302 holds 0 after opening in all
    // three of its rows.
    QTest::newRow("scramble 0") << 300 << 0 << "CheckScramble" << "unchecked" << 0;
    QTest::newRow("scramble FF") << 300 << 0xFF << "CheckScramble" << "unchecked" << 0;
    QTest::newRow("byte 302 0") << 302 << 0 << "" << "" << 0;
    QTest::newRow("byte 302 FF") << 302 << 0xFF << "" << "" << 0;
    QTest::newRow("byte 302 2") << 302 << 2 << "" << "" << 0;
}

void TestOption::decodeReplacesOutOfRange()
{
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(int, after);

    AppState state;
    RadioImage image = optionImage();
    image.set(offset, static_cast<uint8_t>(stored));
    FakeEditorHost host;
    const RadioImage before = load(host, image);
    FormOption window(state, host);

    if (!control.isEmpty())
        QCOMPARE(::shown(child<QWidget>(window, control)), shown);
    QCOMPARE(int(host.doc.image().at(offset)), after);
    // Opening changes nothing but a byte that was out of range, and that
    // repair is no undo step.
    QCOMPARE(changedOffsets(before, host.doc.image()),
             stored == after ? QList<int>{} : QList<int>{offset});
    QCOMPARE(host.doc.undoStack().count(), 0);
}

void TestOption::decodeAfterReadWritesOnlyReplacements()
{
    AppState state;
    FakeEditorHost host;
    load(host);
    FormOption window(state, host);
    window.show();
    // The user has changed a few settings before the read.
    child<QComboBox>(window, "ComboTOT")->setCurrentIndex(0);
    child<QComboBox>(window, "ComboSQ")->setCurrentIndex(9);
    clickCheck(child<QCheckBox>(window, "CheckVox"));
    QCOMPARE(int(host.doc.image().at(ImageMap::VoxFunction)), 0);

    // A read brings new bytes, some of them out of range; the open window
    // shows them at once.
    RadioImage read = optionImage();
    read.set(ImageMap::TimeOutTimer, 20);
    read.set(ImageMap::TotWarning, 0x33);
    read.set(ImageMap::SquelchLevel, 1);
    read.set(ImageMap::VoxFunction, 1);
    read.set(ImageMap::VoxLevel, 0xFF);
    read.set(ImageMap::BatterySave, 0x80);
    read.set(ImageMap::ScrambleEnable, 0);
    read.set(ImageMap::Option302, 7);
    // applyRead brings in the whole image, so the earlier picks are gone. TOT becomes 20, shown as
    // 300, and VOX comes back on.
    host.doc.applyRead(read);

    // Only the four out-of-range bytes differ from what was read. Warning 0x33 becomes 0, VOX
    // level 0xFF becomes 3, battery save 0x80 becomes 1, and byte 302's 7 becomes 0. TOT 20,
    // squelch 1 and scramble 0 stay as read.
    RadioImage expected = read;
    expected.set(ImageMap::TotWarning, 0);
    expected.set(ImageMap::VoxLevel, 3);
    expected.set(ImageMap::BatterySave, 1);
    expected.set(ImageMap::Option302, 0);
    QCOMPARE(changedOffsets(expected, host.doc.image()), QList<int>{});
    QCOMPARE(child<QComboBox>(window, "ComboTOT")->currentText(), QStringLiteral("300"));
    QCOMPARE(child<QComboBox>(window, "ComboTOTWarning")->currentText(), QStringLiteral("Off"));
    QCOMPARE(child<QComboBox>(window, "ComboSQ")->currentText(), QStringLiteral("1"));
    // VOX is on again after the read, so the level list must be enabled.
    QVERIFY(child<QCheckBox>(window, "CheckVox")->isChecked());
    QVERIFY(child<QComboBox>(window, "ComboVoxLevel")->isEnabled());
    QCOMPARE(child<QComboBox>(window, "ComboVoxLevel")->currentText(), QStringLiteral("3"));
    QVERIFY(child<QCheckBox>(window, "CheckSave")->isChecked());
    QVERIFY(!child<QCheckBox>(window, "CheckScramble")->isChecked());
}

void TestOption::voxLevelFollowsVoxFunction()
{
    AppState state;
    RadioImage image = optionImage();
    image.set(ImageMap::VoxFunction, 2);
    image.set(ImageMap::VoxLevel, 5);
    FakeEditorHost host;
    load(host, image);
    FormOption window(state, host);
    window.show();
    auto *vox = child<QCheckBox>(window, "CheckVox");
    auto *level = child<QComboBox>(window, "ComboVoxLevel");

    // Off after the decode, but the decoded level is still shown.
    QVERIFY(!vox->isChecked());
    QVERIFY(!level->isEnabled());
    QCOMPARE(level->currentText(), QStringLiteral("5"));
    // The VOX byte 2 was repaired to 0 on opening. The level byte keeps its 5 even though its list
    // is disabled.
    QCOMPARE(int(host.doc.image().at(ImageMap::VoxFunction)), 0);

    // Turning VOX on writes 1 and enables the level list without touching the level byte.
    clickCheck(vox);
    QVERIFY(vox->isChecked());
    QVERIFY(level->isEnabled());
    QCOMPARE(int(host.doc.image().at(ImageMap::VoxFunction)), 1);
    QCOMPARE(int(host.doc.image().at(ImageMap::VoxLevel)), 5);

    clickCheck(vox);
    QVERIFY(!level->isEnabled());
    QCOMPARE(int(host.doc.image().at(ImageMap::VoxFunction)), 0);
}

void TestOption::picksWriteBytes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pick");  // list index, or the number of clicks on a check box
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");

    // ComboTOT index i writes i + 1: index 39 writes 40 (600 s), index 0 writes 1, and index 11
    // writes 12. Every other list writes its index as the byte.
    QTest::newRow("TOT 600") << "ComboTOT" << 39 << 304 << 40;
    QTest::newRow("TOT 15") << "ComboTOT" << 0 << 304 << 1;
    QTest::newRow("TOT 180") << "ComboTOT" << 11 << 304 << 12;
    QTest::newRow("TOT warning off") << "ComboTOTWarning" << 0 << 305 << 0;
    QTest::newRow("TOT warning 10") << "ComboTOTWarning" << 10 << 305 << 10;
    QTest::newRow("squelch 0") << "ComboSQ" << 0 << 308 << 0;
    QTest::newRow("squelch 9") << "ComboSQ" << 9 << 308 << 9;
    QTest::newRow("voice off") << "ComboVoice" << 0 << 303 << 0;
    QTest::newRow("voice Chinese") << "ComboVoice" << 1 << 303 << 1;
    QTest::newRow("VOX level off") << "ComboVoxLevel" << 0 << 314 << 0;
    QTest::newRow("VOX level 9") << "ComboVoxLevel" << 9 << 314 << 9;
    // optionImage has VOX, battery save and scramble all on, so one click writes 0 and a second
    // click writes 1 again.
    QTest::newRow("VOX off") << "CheckVox" << 1 << 313 << 0;
    QTest::newRow("VOX on again") << "CheckVox" << 2 << 313 << 1;
    QTest::newRow("battery save off") << "CheckSave" << 1 << 309 << 0;
    QTest::newRow("battery save on again") << "CheckSave" << 2 << 309 << 1;
    QTest::newRow("scramble off") << "CheckScramble" << 1 << 300 << 0;
    QTest::newRow("scramble on again") << "CheckScramble" << 2 << 300 << 1;
}

void TestOption::picksWriteBytes()
{
    QFETCH(QString, control);
    QFETCH(int, pick);
    QFETCH(int, offset);
    QFETCH(int, value);

    AppState state;
    FakeEditorHost host;
    const RadioImage before = load(host);
    FormOption window(state, host);
    window.show();

    QWidget *widget = child<QWidget>(window, control);
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(pick);
    } else {
        for (int i = 0; i < pick; ++i)
            clickCheck(qobject_cast<QCheckBox *>(widget));
    }

    QCOMPARE(int(host.doc.image().at(offset)), value);
    const QList<int> changed = changedOffsets(before, host.doc.image());
    // Two clicks that return the byte to its loaded value leave no offset changed, yet still count
    // as two undo steps. In every other row, only the picked offset may change.
    QVERIFY(changed.isEmpty() || changed == QList<int>{offset});
    // Every pick is a step of its own.
    QCOMPARE(host.doc.undoStack().count(), qobject_cast<QComboBox *>(widget) ? 1 : pick);
}

void TestOption::pickingByKeyboard()
{
    AppState state;
    FakeEditorHost host;
    load(host);
    FormOption window(state, host);
    window.show();
    auto *tot = child<QComboBox>(window, "ComboTOT");
    // End, Up and Home change the current entry and write the byte on each key. End gives 600 and
    // byte 40, Up gives byte 39, and Home on the voice list gives 0.
    QVERIFY(!tot->isEditable());

    QTest::keyClick(tot, Qt::Key_End);
    QCOMPARE(tot->currentText(), QStringLiteral("600"));
    QCOMPARE(int(host.doc.image().at(ImageMap::TimeOutTimer)), 40);
    QTest::keyClick(tot, Qt::Key_Up);
    QCOMPARE(int(host.doc.image().at(ImageMap::TimeOutTimer)), 39);

    auto *voice = child<QComboBox>(window, "ComboVoice");
    QTest::keyClick(voice, Qt::Key_Home);
    QCOMPARE(int(host.doc.image().at(ImageMap::VoicePrompt)), 0);
}

void TestOption::lists_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    // Numeric entries read the same in both languages, so each gets one row per language with an "
    // en" or " zh" suffix. TOT index 2 is 45, fifteen times 3. Entries made of words get their own
    // rows after the loop.
    for (const bool english : {true, false}) {
        const QByteArray lang = english ? " en" : " zh";
        QTest::newRow("TOT first" + lang) << english << "ComboTOT" << 40 << 0 << "15";
        QTest::newRow("TOT 45" + lang) << english << "ComboTOT" << 40 << 2 << "45";
        QTest::newRow("TOT last" + lang) << english << "ComboTOT" << 40 << 39 << "600";
        QTest::newRow("TOT warning last" + lang) << english << "ComboTOTWarning" << 11 << 10 << "10";
        QTest::newRow("squelch first" + lang) << english << "ComboSQ" << 10 << 0 << "0";
        QTest::newRow("squelch last" + lang) << english << "ComboSQ" << 10 << 9 << "9";
        QTest::newRow("VOX level last" + lang) << english << "ComboVoxLevel" << 10 << 9 << "9";
    }
    QTest::newRow("TOT warning off en") << true << "ComboTOTWarning" << 11 << 0 << "Off";
    QTest::newRow("TOT warning off zh") << false << "ComboTOTWarning" << 11 << 0 << "关";
    QTest::newRow("voice off en") << true << "ComboVoice" << 3 << 0 << "Off";
    QTest::newRow("voice Chinese en") << true << "ComboVoice" << 3 << 1 << "Chinese";
    QTest::newRow("voice English en") << true << "ComboVoice" << 3 << 2 << "English";
    QTest::newRow("voice off zh") << false << "ComboVoice" << 3 << 0 << "关";
    QTest::newRow("voice Chinese zh") << false << "ComboVoice" << 3 << 1 << "中文";
    QTest::newRow("voice English zh") << false << "ComboVoice" << 3 << 2 << "英文";
    QTest::newRow("VOX level off en") << true << "ComboVoxLevel" << 10 << 0 << "Off";
    QTest::newRow("VOX level off zh") << false << "ComboVoxLevel" << 10 << 0 << "关";
}

void TestOption::lists()
{
    QFETCH(bool, english);
    QFETCH(QString, control);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, text);

    // The lists are read without showing the window, so they must already be filled when it is
    // built. That is why the language goes in first.
    InstallLanguage(english);
    AppState state;
    FakeEditorHost host;
    load(host);
    FormOption window(state, host);
    auto *combo = child<QComboBox>(window, control);
    QCOMPARE(combo->count(), count);
    QCOMPARE(combo->itemText(index), text);
}

void TestOption::captions_data()
{
    QTest::addColumn<QString>("control");  // empty: the window caption
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // An empty control name means the window title. The Close and Help captions carry & before
    // their access keys.
    QTest::newRow("window") << "" << "Function Setup" << "功能设定";
    QTest::newRow("TOT") << "LabelTOT" << "Time Out Timer(TOT)[s]" << "超时定时器(TOT)[秒]";
    QTest::newRow("TOT warning") << "LabelTOTWarning" << "TOT Warning Time[s]" << "超时定时器预警[秒]";
    QTest::newRow("squelch") << "LabelSQ" << "Squelch Level" << "静噪等级";
    QTest::newRow("voice") << "LabelVoice" << "Voice Prompt" << "提示音";
    QTest::newRow("VOX frame") << "FrameVox" << "VOX Setting" << "声控设置";
    QTest::newRow("VOX") << "CheckVox" << "VOX Function" << "声控功能";
    QTest::newRow("VOX level") << "LabelVoxLevel" << "VOX Level" << "声控等级";
    QTest::newRow("battery save") << "CheckSave" << "Battry Save" << "省电";
    QTest::newRow("scramble") << "CheckScramble" << "Scramble Enable" << "扰频激活";
    QTest::newRow("close") << "CommandClose" << "&Close" << "关闭(&C)";
    QTest::newRow("help") << "CommandHelp" << "&Help" << "帮助(&H)";
}

void TestOption::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    // Each row checks both languages, building a separate window after each InstallLanguage. init
    // switches back to English before the next row.
    for (const bool inEnglish : {true, false}) {
        InstallLanguage(inEnglish);
        AppState state;
        FakeEditorHost host;
        load(host);
        FormOption window(state, host);
        const QString text = control.isEmpty() ? window.windowTitle()
                                               : caption(child<QWidget>(window, control));
        QCOMPARE(text, inEnglish ? english : chinese);
    }
}

void TestOption::lifecycle()
{
    // Checked at compile time. The key setting window uses 1002, so the two menu commands stay
    // apart.
    static_assert(FormOption::WindowMenuCommand == 1001);
    AppState state;
    FakeEditorHost host;
    load(host);
    auto window = std::make_unique<FormOption>(state, host);
    // The constructor alone sets the flag, before the window is shown.
    QVERIFY(state.optionWindowOpen);
    QCOMPARE(window->size(), QSize(615, 230));
    QCOMPARE(window->property("helpTopic").toString(), QStringLiteral("optfeatures.htm"));
    window->show();

    QTest::mouseClick(child<QPushButton>(*window, "CommandHelp"), Qt::LeftButton);
    QCOMPARE(host.helpTopics, QStringList{"optfeatures.htm"});

    QTest::mouseClick(child<QPushButton>(*window, "CommandClose"), Qt::LeftButton);
    // Close hands this window to the host, but the object survives until reset, which lets the
    // destructor check below run.
    QCOMPARE(host.closedEditors, QList<QWidget *>{window.get()});
    QVERIFY(!state.optionWindowOpen);

    // Closed by other means (the window's close box), the flag still drops.
    state.optionWindowOpen = true;
    window.reset();
    QVERIFY(!state.optionWindowOpen);
}

QTEST_MAIN(TestOption)
#include "tst_option.moc"
