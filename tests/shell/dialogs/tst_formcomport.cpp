/*
 * Drives FormComPort against a FakePortProber that scripts which ports exist, which fail to open
 * as busy, which are held by another program, and which are forbidden. The tests check the combo
 * list and its selection, the note label that explains missing ports, how OK and Cancel affect
 * state.comPort, and ComPortStatusText. On Unix, one test opens a really refused device through
 * SystemPortProber. Widgets are looked up by object name, so renaming ComboComPort, LabelPortNote,
 * CommandOK or CommandCancel breaks these tests.
 */
#include "platform/Language.h"
#include "platform/PortAccess.h"
#include "platform/testing/FakePortProber.h"
#include "shell/dialogs/FormComPort.h"
#include "shell/dialogs/PortNames.h"
#ifdef Q_OS_UNIX
#include "tests/support/RefusedPort.h"
#endif

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zr515;

namespace {
// Collects every combo entry in order, so whole lists can be compared at once.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}
} // namespace

class TestFormComPort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallLanguage(true); }

    void portList_data();
    void portList();
    void portNote_data();
    void portNote();
#ifdef Q_OS_UNIX
    void realRefusedPortIsNamed();
#endif
    void okTakesTheChosenPort();
    void cancelKeepsThePort();
    void statusText_data();
    void statusText();
};

void TestFormComPort::portList_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("busy");
    QTest::addColumn<QString>("comPort");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("afterOpen"); // state.comPort before any action
    QTest::addColumn<QString>("afterOk");

    // The saved port COM3 is absent, so the dialog selects the first listed port and writes it to
    // state.comPort as soon as it opens, before OK.
    QTest::newRow("stale port replaced at once")
        << QStringList{"COM1", "COM4"} << QStringList{} << "COM3" << QStringList{"COM1", "COM4"} << "COM1"
        << "COM1"
        << "COM1";
    QTest::newRow("present port kept")
        << QStringList{"COM1", "COM4"} << QStringList{} << "COM4" << QStringList{"COM1", "COM4"} << "COM4"
        << "COM4"
        << "COM4";
    // A busy port is dropped from the list, but the saved COM3 still opens and stays selected.
    QTest::newRow("port in use is not listed") << QStringList{"COM1", "COM2", "COM3"} << QStringList{"COM2"}
                                               << "COM3" << QStringList{"COM1", "COM3"} << "COM3"
                                               << "COM3"
                                               << "COM3";
    // When the saved port itself is busy, the first port that opens, COM1, replaces it at once.
    QTest::newRow("current port in use")
        << QStringList{"COM1", "COM2"} << QStringList{"COM2"} << "COM2" << QStringList{"COM1"} << "COM1"
        << "COM1"
        << "COM1";
    // With nothing listed, the selection is empty and the saved port survives both opening and OK.
    QTest::newRow("no port at all") << QStringList{} << QStringList{} << "COM3" << QStringList{} << ""
                                    << "COM3"
                                    << "COM3";
    QTest::newRow("every port in use")
        << QStringList{"COM1", "COM2"} << QStringList{"COM1", "COM2"} << "COM1" << QStringList{} << ""
        << "COM1"
        << "COM1";
    // Full device paths are listed as given: /dev/ttyS0 is busy and dropped, and the
    // pseudo-terminal stays selected.
    QTest::newRow("device names") << QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/pts/3"}
                                  << QStringList{"/dev/ttyS0"} << "/dev/pts/3"
                                  << QStringList{"/dev/ttyUSB0", "/dev/pts/3"} << "/dev/pts/3"
                                  << "/dev/pts/3"
                                  << "/dev/pts/3";
}

void TestFormComPort::portList()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, busy);
    QFETCH(QString, comPort);
    FakePortProber prober;
    prober.ports = ports;
    prober.busy = busy;
    AppState state;
    state.comPort = comPort;

    FormComPort dialog(state, prober);
    auto *combo = dialog.findChild<QComboBox *>("ComboComPort");
    QVERIFY(combo);

    // The prober records every open attempt, so this shows each port, busy or not, was tried once
    // and in order while the list was built.
    QCOMPARE(prober.opened, ports); // every candidate is tried once
    QTEST(items(combo), "listed");
    QTEST(combo->currentText(), "selected");
    QTEST(state.comPort, "afterOpen");

    dialog.findChild<QPushButton *>("CommandOK")->click();
    QTEST(state.comPort, "afterOk");
}

void TestFormComPort::portNote_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("busy");
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QStringList>("forbidden");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("note"); // empty: no note shown

    const QStringList none;
    const QString noPort = QStringLiteral("No serial port can be opened.");
    const QString connect = QStringLiteral("Connect the programming cable and check that its driver is installed.");
    const QString permission = QStringLiteral("Add your user to the group \"dialout\" (for example: "
                                              "sudo usermod -aG dialout $USER), then log out and log in again.");
    const QString close = QStringLiteral("Close that program, then try again.");

    // No note is shown when every port opens.
    QTest::newRow("all well") << true << QStringList{"COM1"} << none << none << none << QStringList{"COM1"} << "";
    QTest::newRow("no port at all") << true << none << none << none << none << none << noPort + '\n' + connect;
    // Ports that exist but fail as busy produce the same note as having no port at all.
    QTest::newRow("no port opens") << true << QStringList{"COM1", "COM2"} << QStringList{"COM1", "COM2"} << none
                                   << none << none << noPort + '\n' + connect;
    // When every port is forbidden, the general sentence comes first, then the forbidden ports
    // joined by a comma, then the permission advice.
    QTest::newRow("every port forbidden")
        << true << QStringList{"/dev/zr515-a", "/dev/zr515-b"} << none << none
        << QStringList{"/dev/zr515-a", "/dev/zr515-b"} << none
        << noPort + "\nNo permission to use: /dev/zr515-a, /dev/zr515-b.\n" + permission;
    // A held port next to a usable one adds only the in-use part; the no-port sentence appears
    // only when nothing is listed.
    QTest::newRow("held port beside a free one")
        << true << QStringList{"COM1", "COM4"} << none << QStringList{"COM4"} << none << QStringList{"COM1"}
        << "In use by another program: COM4.\n" + close;
    // With both kinds present, the permission part comes before the in-use part, and each has its
    // own advice line.
    QTest::newRow("forbidden and held")
        << true << QStringList{"/dev/zr515-a", "/dev/zr515-b", "/dev/zr515-c"} << none
        << QStringList{"/dev/zr515-c"} << QStringList{"/dev/zr515-a"} << QStringList{"/dev/zr515-b"}
        << "No permission to use: /dev/zr515-a.\n" + permission + "\nIn use by another program: /dev/zr515-c.\n"
               + close;
    QTest::newRow("no port at all, Chinese") << false << none << none << none << none << none
                                             << "没有可以打开的串口。\n请连接编程线，并确认其驱动程序已安装。";
    QTest::newRow("forbidden and held, Chinese")
        << false << QStringList{"/dev/zr515-a", "/dev/zr515-c"} << none << QStringList{"/dev/zr515-c"}
        << QStringList{"/dev/zr515-a"} << none
        << "没有可以打开的串口。\n没有使用权限：/dev/zr515-a。\n"
           "请将您的用户加入 \"dialout\" 组（例如：sudo usermod -aG dialout $USER），然后注销并重新登录。\n"
           "正被其他程序占用：/dev/zr515-c。\n请关闭该程序，然后重试。";
}

void TestFormComPort::portNote()
{
    QFETCH(bool, english);
    QFETCH(QString, note);
    FakePortProber prober;
    QFETCH(QStringList, ports);
    prober.ports = ports;
    QFETCH(QStringList, busy);
    prober.busy = busy;
    QFETCH(QStringList, inUse);
    prober.inUse = inUse;
    QFETCH(QStringList, forbidden);
    // All prober fields are set before the dialog is built, because the list and the note are made
    // in its constructor.
    prober.forbidden = forbidden;
    // The language is active only while the dialog is built and is restored at once, so the
    // Chinese rows show the note text is fixed at construction.
    InstallLanguage(english);
    AppState state;
    FormComPort dialog(state, prober);
    InstallLanguage(true);
    // The dialog is shown so that isVisible reports the label's own state and the geometry is laid
    // out.
    dialog.show();

    QTEST(items(dialog.findChild<QComboBox *>("ComboComPort")), "listed");
    auto *label = dialog.findChild<QLabel *>("LabelPortNote");
    QVERIFY(label);
    QCOMPARE(label->isVisible(), !note.isEmpty());
    QCOMPARE(label->text(), note);
    // The whole note fits into the fixed-size dialog.
    if (!note.isEmpty())
        QVERIFY(label->geometry().bottom() <= dialog.findChild<QPushButton *>("CommandOK")->geometry().top());
}

#ifdef Q_OS_UNIX
// A prober limited to one really held device checks how real refusals are sorted, rather than
// scripted ones.
void TestFormComPort::realRefusedPortIsNamed()
{
    RefusedPort held(RefusedPort::Held);
    QVERIFY(!held.path.isEmpty());
    SystemPortProber prober({held.path});
    AppState state;
    FormComPort dialog(state, prober);

    QVERIFY(!items(dialog.findChild<QComboBox *>("ComboComPort")).contains(held.path));
    const QString note = dialog.findChild<QLabel *>("LabelPortNote")->text();
    // QVERIFY2 prints the whole note if the port name, its period and the PortInUseFix line are
    // not found together.
    QVERIFY2(note.contains(QStringLiteral("In use by another program: ") + held.path + QLatin1Char('.')
                           + QLatin1Char('\n') + PortInUseFix()),
             qPrintable(note));
}
#endif

void TestFormComPort::okTakesTheChosenPort()
{
    FakePortProber prober;
    prober.ports = {"COM1", "COM4", "COM7"};
    AppState state;
    state.comPort = "COM1";
    FormComPort dialog(state, prober);

    // Index 2 is COM7, since all three fake ports open.
    dialog.findChild<QComboBox *>("ComboComPort")->setCurrentIndex(2);
    QCOMPARE(state.comPort, QString("COM1")); // nothing happens before OK
    dialog.findChild<QPushButton *>("CommandOK")->click();

    QCOMPARE(state.comPort, QString("COM7"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestFormComPort::cancelKeepsThePort()
{
    FakePortProber prober;
    prober.ports = {"COM1", "COM4"};
    AppState state;
    state.comPort = "COM4";
    FormComPort dialog(state, prober);

    // Picking COM1 and then cancelling shows the selection is thrown away.
    dialog.findChild<QComboBox *>("ComboComPort")->setCurrentIndex(0);
    dialog.findChild<QPushButton *>("CommandCancel")->click();

    QCOMPARE(state.comPort, QString("COM4"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestFormComPort::statusText_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");

    QTest::newRow("COM3 en") << "COM3" << true << "COM3";
    // In Chinese, a COMn name becomes a fixed prefix followed directly by the number, so COM12
    // gives the prefix plus 12.
    QTest::newRow("COM3 zh") << "COM3" << false << "通信端口3";
    QTest::newRow("COM12 zh") << "COM12" << false << "通信端口12";
    // Device paths lose only /dev/; in English nothing else is added, while in Chinese the
    // remainder follows the prefix after a space.
    QTest::newRow("ttyUSB0 en") << "/dev/ttyUSB0" << true << "ttyUSB0";
    QTest::newRow("ttyUSB0 zh") << "/dev/ttyUSB0" << false << "通信端口 ttyUSB0";
    QTest::newRow("pty en") << "/dev/pts/3" << true << "pts/3";
    QTest::newRow("pty zh") << "/dev/pts/3" << false << "通信端口 pts/3";
    // An empty port gives an empty text.
    QTest::newRow("no port yet") << "" << true << "";
}

void TestFormComPort::statusText()
{
    QFETCH(QString, port);
    QFETCH(bool, english);
    // The catalogue is switched as well as the flag passed, and English is restored straight after
    // the call so later rows start from it.
    InstallLanguage(english);
    const QString text = ComPortStatusText(port, english);
    InstallLanguage(true);
    QTEST(text, "text");
}

// A full QApplication is needed because the dialog creates widgets.
QTEST_MAIN(TestFormComPort)
#include "tst_formcomport.moc"
