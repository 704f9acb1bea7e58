#include "link/ProgrammingProtocol.h"
#include "platform/PortProber.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedPrompter.h"

#include <QTest>

using namespace zr515;

// The Set COM list and the start of a read through a real serial port named
// by ZR515_COM_PORT, whose far end is watched from outside:
// scripts/wine-com-check maps a COM port to a pseudo-terminal and checks
// there that the port was set to 9600 8N1 and that the handshake arrived
// whole. Nothing answers, so the transfer is abandoned once the handshake has
// had time to go out.
class TestComHandshake : public QObject
{
    Q_OBJECT

private slots:
    void portIsListedByItsComName();
    void readSendsHandshake();
};

void TestComHandshake::portIsListedByItsComName()
{
    const QString portName = qEnvironmentVariable("ZR515_COM_PORT");
    if (portName.isEmpty())
        QSKIP("ZR515_COM_PORT names no port whose far end is watched");

    SystemPortProber prober;
    const QStringList ports = prober.availablePorts();
    QVERIFY2(ports.contains(portName), qPrintable(ports.join(QLatin1Char(' '))));
    for (const QString &name : ports)
        QVERIFY2(name.startsWith(QLatin1String("COM")), qPrintable(name));
}

void TestComHandshake::readSendsHandshake()
{
    const QString portName = qEnvironmentVariable("ZR515_COM_PORT");
    if (portName.isEmpty())
        QSKIP("ZR515_COM_PORT names no port whose far end is watched");

    AppState state;
    SerialPort port;
    ScriptedPrompter prompter;
    ProgrammingProtocol protocol(state, port, prompter);
    protocol.setAutoTick(false);
    protocol.setPortName(portName);

    QVERIFY2(protocol.start(TransferDirection::Read), qPrintable(port.errorString()));
    QVERIFY(port.isOpen());
    QVERIFY(protocol.awaitingReply());
    QVERIFY(prompter.messages.isEmpty());
    // The handshake leaves while events are processed; the watcher reads the
    // port's settings in the meantime.
    QTest::qWait(1500);
    QVERIFY(port.isOpen());
    protocol.abort();
    QVERIFY(!port.isOpen());
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestComHandshake)
#include "tst_comhandshake.moc"
