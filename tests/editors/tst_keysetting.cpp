/*
 * Checks the key setting window, which shows the document's PF1 key byte as one of three list
 * entries and writes the user's pick back to that byte. Each test loads a fresh image through a
 * fake host, opens the window, and reads both the list and the byte. Opening the window, or a read
 * from the radio, replaces an unknown byte with 0xFF and pushes no undo step. A pick pushes
 * exactly one step. init puts English back before every test, because chineseTexts switches the
 * language.
 */
#include "editors/FormKeySetting.h"
#include "model/AppState.h"
#include "model/Document.h"
#include "platform/Language.h"
#include "tests/support/FakeEditorHost.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zr515;

namespace {
// Gives the document an image whose PF1 byte is `key`; returns that image.
RadioImage load(FakeEditorHost &host, uint8_t key)
{
    RadioImage image;
    // Every byte starts as 0x77, so onlyKeyByteChanged catches a write to any byte other than PF1.
    image.bytes().fill(0x77);
    image.set(ImageMap::KeyPf1, key);
    host.doc.reset(image, {}, {}, QStringLiteral("new.rdat"));
    return image;
}

// A read from the radio brings `key` while the window is open.
void readKey(FakeEditorHost &host, uint8_t key)
{
    // Starts from the document's current image, so only PF1 differs from what is loaded. The
    // result is then handed over as if read from the radio.
    RadioImage image = host.doc.image();
    image.set(ImageMap::KeyPf1, key);
    host.doc.applyRead(image);
}

QComboBox *keyList(QWidget &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("ComboKeySet"));
}

// The image must differ from `before` in byte 285 at most.
bool onlyKeyByteChanged(const RadioImage &before, const RadioImage &after)
{
    for (int i = 0; i < ImageMap::Size; ++i) {
        if (i != ImageMap::KeyPf1 && before.at(i) != after.at(i))
            return false;
    }
    return true;
}
} // namespace

class TestKeySetting : public QObject
{
    Q_OBJECT

private slots:
    void init() { InstallLanguage(true); }
    // English is restored after the last test too, because chineseTexts leaves Chinese installed.
    void cleanupTestCase() { InstallLanguage(true); }

    void decode_data();
    void decode();
    void pick_data();
    void pick();
    void pickByKeyboard();
    void decodeAfterRead();
    void chineseTexts();
    void lifecycle();
};

void TestKeySetting::decode_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("after");

    // Only 0xFF, 4 and 6 are kept, showing None, Monitor and Scan. Any other byte, such as 0, 1, 5
    // or 7, shows None and is rewritten as 0xFF, so None is stored as 0xFF in every row.
    QTest::newRow("none") << 0xFF << "None" << 0xFF;
    QTest::newRow("monitor") << 4 << "Monitor" << 4;
    QTest::newRow("scan") << 6 << "Scan" << 6;
    QTest::newRow("0") << 0 << "None" << 0xFF;
    QTest::newRow("5") << 5 << "None" << 0xFF;
    QTest::newRow("7") << 7 << "None" << 0xFF;
    QTest::newRow("1") << 1 << "None" << 0xFF;
}

void TestKeySetting::decode()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, after);

    AppState state;
    FakeEditorHost host;
    const RadioImage before = load(host, static_cast<uint8_t>(stored));
    FormKeySetting window(state, host);

    QCOMPARE(keyList(window)->currentText(), shown);
    // The byte is read right after the constructor, so the repair happens while the window opens,
    // not on a pick.
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), after);
    QVERIFY(onlyKeyByteChanged(before, host.doc.image()));
    // The repair belongs to the data as it came in: no undo step.
    QCOMPARE(host.doc.undoStack().count(), 0);
}

void TestKeySetting::pick_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");

    // Index 0 is None, 1 is Monitor and 2 is Scan. Picking them writes 0xFF, 4 and 6, each as a
    // single undo step.
    QTest::newRow("monitor to none") << 4 << 0 << 0xFF;  // not 0
    QTest::newRow("scan to none") << 6 << 0 << 0xFF;
    QTest::newRow("none to monitor") << 0xFF << 1 << 4;
    QTest::newRow("none to scan") << 0xFF << 2 << 6;
    QTest::newRow("scan to monitor") << 6 << 1 << 4;
    QTest::newRow("monitor to scan") << 4 << 2 << 6;
}

void TestKeySetting::pick()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(int, value);

    AppState state;
    FakeEditorHost host;
    const RadioImage before = load(host, static_cast<uint8_t>(stored));
    FormKeySetting window(state, host);
    keyList(window)->setCurrentIndex(index);

    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), value);
    QVERIFY(onlyKeyByteChanged(before, host.doc.image()));
    QCOMPARE(host.doc.undoStack().count(), 1);
}

void TestKeySetting::pickByKeyboard()
{
    AppState state;
    FakeEditorHost host;
    load(host, 0xFF);
    FormKeySetting window(state, host);
    window.show();
    QComboBox *list = keyList(window);
    // The list is not editable, so keys move the current entry, and each move writes the byte at
    // once. Down from None gives 4, Down again gives 6, and Home goes back to 0xFF.
    QVERIFY(!list->isEditable());

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Monitor"));
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), 4);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), 6);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), 0xFF);
}

void TestKeySetting::decodeAfterRead()
{
    AppState state;
    FakeEditorHost host;
    load(host, 4);
    FormKeySetting window(state, host);

    // The open window shows what was read at once.
    readKey(host, 6);
    QCOMPARE(keyList(window)->currentText(), QStringLiteral("Scan"));
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), 6);

    readKey(host, 9);
    QCOMPARE(keyList(window)->currentText(), QStringLiteral("None"));
    QCOMPARE(int(host.doc.image().at(ImageMap::KeyPf1)), 0xFF);
}

void TestKeySetting::chineseTexts()
{
    InstallLanguage(false);
    AppState state;
    FakeEditorHost host;
    load(host, 6);
    FormKeySetting window(state, host);

    QCOMPARE(window.windowTitle(), QStringLiteral("键设定"));
    QComboBox *list = keyList(window);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("无"));
    QCOMPARE(list->itemText(1), QStringLiteral("监听"));
    QCOMPARE(list->itemText(2), QStringLiteral("扫描"));
    QCOMPARE(list->currentText(), QStringLiteral("扫描"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelPF1"))->text(), QStringLiteral("PF1"));
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(),
             QStringLiteral("关闭(&C)"));
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("CommandHelp"))->text(),
             QStringLiteral("帮助(&H)"));
}

void TestKeySetting::lifecycle()
{
    // Checked at compile time. The function setup window uses 1001, so the two windows have
    // different menu commands.
    static_assert(FormKeySetting::WindowMenuCommand == 1002);
    AppState state;
    FakeEditorHost host;
    load(host, 4);
    auto window = std::make_unique<FormKeySetting>(state, host);
    // The constructor alone sets keyWindowOpen; the window does not have to be shown.
    QVERIFY(state.keyWindowOpen);
    QCOMPARE(window->windowTitle(), QStringLiteral("Key Setting"));
    QCOMPARE(window->size(), QSize(425, 193));
    QCOMPARE(window->property("helpTopic").toString(), QStringLiteral("keyassign.htm"));
    window->show();

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CommandHelp")),
                      Qt::LeftButton);
    // Help goes through the host, which records each topic it is asked for.
    QCOMPARE(host.helpTopics, QStringList{"keyassign.htm"});

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CommandClose")),
                      Qt::LeftButton);
    // Close hands the window to the host's closedEditors list and clears the flag. The object
    // itself lives on until reset below.
    QCOMPARE(host.closedEditors, QList<QWidget *>{window.get()});
    QVERIFY(!state.keyWindowOpen);

    // Setting the flag again shows that the destructor clears it as well, for a window that goes
    // away without Close.
    state.keyWindowOpen = true;
    window.reset();
    QVERIFY(!state.keyWindowOpen);
}

QTEST_MAIN(TestKeySetting)
#include "tst_keysetting.moc"
