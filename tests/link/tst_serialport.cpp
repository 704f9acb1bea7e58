/*
 * Opens SerialPort on a missing path, on ports the system refuses, and on pseudo-terminals. The
 * checks cover open failures, how the receive threshold governs the received signal, raw byte
 * sending, and the handling of a hang-up. received fires only once at least the threshold number
 * of bytes is waiting, and it hands over all of them at once. Without a threshold set, nothing is
 * reported. A hang-up emits portLost and closes the port, which can then be opened again.
 */
#include "platform/SerialPort.h"
#include "tests/support/Pty.h"
#include "tests/support/RefusedPort.h"

#include <QSignalSpy>
#include <QTest>

using namespace zr515;

class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void openFailsForMissingPort();
    void refusedPort_data();
    void refusedPort();
    void thresholdHandsOverEverything();
    void thresholdZeroReportsNothing();
    void loweredThresholdSeesWaitingBytes();
    void sendsRawBytes();
    void hangUpIsReportedAndPortCanReopen();
};

void TestSerialPort::openFailsForMissingPort()
{
    SerialPort port;
    QVERIFY(!port.open(QStringLiteral("/dev/zr515-no-such-port")));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QCOMPARE(port.openFailure(), PortOpenFailure::NotFound);
}

void TestSerialPort::refusedPort_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("refusal");

    QTest::newRow("held by another opener") << int(RefusedPort::Held) << int(PortRefusal::InUse);
    QTest::newRow("no permission") << int(RefusedPort::NoPermission) << int(PortRefusal::NoPermission);
}

void TestSerialPort::refusedPort()
{
    QFETCH(int, kind);
    QFETCH(int, refusal);
    // Permission refusals cannot be produced when permissions do not apply, so that row is
    // skipped.
    if (kind == RefusedPort::NoPermission && !RefusedPort::permissionsApply())
        QSKIP("running as root: the system grants root every device, so none is refused for permission");
    RefusedPort refused(static_cast<RefusedPort::Kind>(kind));
    QVERIFY(!refused.path.isEmpty());

    SerialPort port;
    QVERIFY(!port.open(refused.path));
    QVERIFY(!port.isOpen());
    QCOMPARE(port.openFailure(), PortOpenFailure::AccessDenied);
    // Both kinds of refusal give AccessDenied from open(), and DiagnosePortRefusal is what tells
    // an in-use port from one without permission.
    QCOMPARE(int(DiagnosePortRefusal(refused.path)), refusal);
}

void TestSerialPort::thresholdHandsOverEverything()
{
    Pty pty;
    SerialPort port;
    QVERIFY(port.open(pty.path));
    QSignalSpy spy(&port, &SerialPort::received);
    port.setReceiveThreshold(4);
    pty.write(QByteArray("\x57\x00", 2));
    // Two bytes are below the threshold of 4, so nothing is reported. Once four more arrive, a
    // single signal carries all six bytes, including the first two.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
    pty.write(QByteArray("\x00\x40\x01\x02", 4));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("\x57\x00\x00\x40\x01\x02", 6));
}

void TestSerialPort::thresholdZeroReportsNothing()
{
    Pty pty;
    SerialPort port;
    QVERIFY(port.open(pty.path));
    // No threshold is set here, so five waiting bytes raise no signal.
    QSignalSpy spy(&port, &SerialPort::received);
    pty.write(QByteArray(5, '\x06'));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
}

void TestSerialPort::loweredThresholdSeesWaitingBytes()
{
    Pty pty;
    SerialPort port;
    QVERIFY(port.open(pty.path));
    QSignalSpy spy(&port, &SerialPort::received);
    port.setReceiveThreshold(8);
    pty.write(QByteArray(3, '\x06'));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
    port.setReceiveThreshold(1);
    // Lowering the threshold to 1 reports the three bytes already waiting without any new data
    // arriving.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray(3, '\x06'));
}

void TestSerialPort::sendsRawBytes()
{
    Pty pty;
    SerialPort port;
    QVERIFY(port.open(pty.path));
    // Bytes a terminal would translate (CR, LF, XON/XOFF, 0xFF) pass untouched.
    const QByteArray frame("\x57\x0D\x0A\x11\x13\xFF\x00\x7F", 8);
    port.send(frame);
    QByteArray got;
    QTRY_VERIFY((got += pty.read()).size() >= frame.size());
    QCOMPARE(got, frame);
}

void TestSerialPort::hangUpIsReportedAndPortCanReopen()
{
    auto pty = std::make_unique<Pty>();
    SerialPort port;
    QVERIFY(port.open(pty->path));
    port.setReceiveThreshold(1);
    QSignalSpy lost(&port, &SerialPort::portLost);
    pty->hangUp();
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY(!port.isOpen());
    port.send(QByteArray(1, '\x06'));  // harmless on a closed port

    Pty again;
    // The same SerialPort object opens a new pseudo-terminal after the hang-up and receives on it
    // normally.
    QVERIFY(port.open(again.path));
    QSignalSpy spy(&port, &SerialPort::received);
    again.write(QByteArray(1, '\x06'));
    QTRY_COMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
