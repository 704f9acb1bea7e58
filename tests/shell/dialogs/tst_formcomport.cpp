#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "shell/dialogs/FormComPort.h"
#include "shell/dialogs/PortNames.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace zr515;

namespace {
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

    QTest::newRow("stale port replaced at once")
        << QStringList{"COM1", "COM4"} << QStringList{} << "COM3" << QStringList{"COM1", "COM4"} << "COM1"
        << "COM1"
        << "COM1";
    QTest::newRow("present port kept")
        << QStringList{"COM1", "COM4"} << QStringList{} << "COM4" << QStringList{"COM1", "COM4"} << "COM4"
        << "COM4"
        << "COM4";
    QTest::newRow("port in use is not listed") << QStringList{"COM1", "COM2", "COM3"} << QStringList{"COM2"}
                                               << "COM3" << QStringList{"COM1", "COM3"} << "COM3"
                                               << "COM3"
                                               << "COM3";
    QTest::newRow("current port in use")
        << QStringList{"COM1", "COM2"} << QStringList{"COM2"} << "COM2" << QStringList{"COM1"} << "COM1"
        << "COM1"
        << "COM1";
    QTest::newRow("no port at all") << QStringList{} << QStringList{} << "COM3" << QStringList{} << ""
                                    << "COM3"
                                    << "COM3";
    QTest::newRow("every port in use")
        << QStringList{"COM1", "COM2"} << QStringList{"COM1", "COM2"} << "COM1" << QStringList{} << ""
        << "COM1"
        << "COM1";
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

    QCOMPARE(prober.opened, ports); // every candidate is tried once
    QTEST(items(combo), "listed");
    QTEST(combo->currentText(), "selected");
    QTEST(state.comPort, "afterOpen");

    dialog.findChild<QPushButton *>("CommandOK")->click();
    QTEST(state.comPort, "afterOk");
}

void TestFormComPort::okTakesTheChosenPort()
{
    FakePortProber prober;
    prober.ports = {"COM1", "COM4", "COM7"};
    AppState state;
    state.comPort = "COM1";
    FormComPort dialog(state, prober);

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
    QTest::newRow("COM3 zh") << "COM3" << false << "通信端口3";
    QTest::newRow("COM12 zh") << "COM12" << false << "通信端口12";
    QTest::newRow("ttyUSB0 en") << "/dev/ttyUSB0" << true << "ttyUSB0";
    QTest::newRow("ttyUSB0 zh") << "/dev/ttyUSB0" << false << "通信端口 ttyUSB0";
    QTest::newRow("pty en") << "/dev/pts/3" << true << "pts/3";
    QTest::newRow("pty zh") << "/dev/pts/3" << false << "通信端口 pts/3";
    QTest::newRow("no port yet") << "" << true << "";
}

void TestFormComPort::statusText()
{
    QFETCH(QString, port);
    QFETCH(bool, english);
    InstallLanguage(english);
    const QString text = ComPortStatusText(port, english);
    InstallLanguage(true);
    QTEST(text, "text");
}

QTEST_MAIN(TestFormComPort)
#include "tst_formcomport.moc"
