/*
 * Tests how serial ports are ordered, listed and refused. PortNameLessThan is checked on its own.
 * FakePortProber, whose ports, busy, inUse and forbidden lists are set by hand, checks how
 * availablePorts and refusedPorts turn candidates into results. SystemPortProber, given extra
 * paths at construction, is checked on Unix against real pseudo-terminals and RefusedPort devices.
 * The tests that need these are skipped on other systems.
 */
#include "platform/PortProber.h"
#include "platform/testing/FakePortProber.h"

#include <QSerialPort>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include "tests/support/RefusedPort.h"

#include <pty.h>
#include <unistd.h>
#endif

using namespace zr515;

Q_DECLARE_METATYPE(zr515::PortRefusal)

namespace {
#ifdef Q_OS_UNIX
// A pseudo-terminal pair: the slave side is a serial device like any other.
struct PseudoTerminal
{
    // On failure openpty leaves path empty, which every user checks first. The descriptors stay
    // −1, so the destructor closes only what was opened.
    PseudoTerminal()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    int master = -1;
    int slave = -1;
    QString path;
};
#endif
} // namespace

class TestPortProber : public QObject
{
    Q_OBJECT

private slots:
    void nameOrder_data();
    void nameOrder();
    void availableKeepsCandidateOrder();
    void extraPortIsListed();
    void portHeldElsewhereIsNotListed();
    void missingExtraPortIsNotListed();
    void refusedPortsByReason();
    void realRefusal_data();
    void realRefusal();
};

void TestPortProber::nameOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");

    // Numbers in a name compare by value, so ttyS2 comes before ttyS10.
    QTest::newRow("numbers, not text") << QStringList{"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyS1"}
                                       << QStringList{"/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS10"};
    // Names are grouped by the text before the number, ACM before S before USB, and ordered by
    // number within each group.
    QTest::newRow("kinds grouped") << QStringList{"/dev/ttyUSB0", "/dev/ttyS9", "/dev/ttyACM1", "/dev/ttyS10",
                                                  "/dev/ttyACM0"}
                                   << QStringList{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyS9", "/dev/ttyS10",
                                                  "/dev/ttyUSB0"};
    QTest::newRow("windows names") << QStringList{"COM10", "COM2", "COM1"}
                                   << QStringList{"COM1", "COM2", "COM10"};
    // A name with no number sorts before the same name with one.
    QTest::newRow("unnumbered first")
        << QStringList{"/dev/ttyX1", "/dev/ttyX"} << QStringList{"/dev/ttyX", "/dev/ttyX1"};
}

void TestPortProber::nameOrder()
{
    QFETCH(QStringList, names);
    std::sort(names.begin(), names.end(), PortNameLessThan);
    QTEST(names, "sorted");
}

void TestPortProber::availableKeepsCandidateOrder()
{
    FakePortProber prober;
    // COM3 is listed once although given twice, and the busy COM2 is left out.
    prober.ports = {"COM1", "COM3", "COM2", "COM3"};
    prober.busy = {"COM2"};
    QCOMPARE(prober.availablePorts(), QStringList({"COM1", "COM3"}));
}

void TestPortProber::extraPortIsListed()
{
#ifndef Q_OS_UNIX
    QSKIP("needs pseudo-terminals");
#else
    PseudoTerminal pty;
    QVERIFY(!pty.path.isEmpty());
    // The same extra path given twice becomes one candidate, placed after the ports the system
    // reports.
    SystemPortProber prober({pty.path, pty.path});

    QCOMPARE(prober.candidates().count(pty.path), 1);
    QCOMPARE(prober.candidates().constLast(), pty.path);
    QVERIFY(prober.canOpen(pty.path));
    QVERIFY(prober.availablePorts().contains(pty.path));
    // Probing closes the port again: it can be opened right after.
    QSerialPort port;
    port.setPortName(pty.path);
    QVERIFY(port.open(QIODevice::ReadWrite));
#endif
}

void TestPortProber::portHeldElsewhereIsNotListed()
{
#ifndef Q_OS_UNIX
    QSKIP("needs pseudo-terminals");
#else
    PseudoTerminal pty;
    QVERIFY(!pty.path.isEmpty());
    SystemPortProber prober({pty.path});

    {
        // The holder keeps the port open only inside this block. Once it is destroyed, the port is
        // listed again.
        QSerialPort holder;
        holder.setPortName(pty.path);
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QVERIFY(!prober.canOpen(pty.path));
        QVERIFY(!prober.availablePorts().contains(pty.path));
    }
    QVERIFY(prober.availablePorts().contains(pty.path));
#endif
}

void TestPortProber::missingExtraPortIsNotListed()
{
    // An extra path that does not exist stays a candidate but cannot be opened, so it is not
    // available.
    const QString missing = QStringLiteral("/dev/zr515-no-such-port");
    SystemPortProber prober({missing});
    QVERIFY(prober.candidates().contains(missing));
    QVERIFY(!prober.canOpen(missing));
    QVERIFY(!prober.availablePorts().contains(missing));
}

void TestPortProber::refusedPortsByReason()
{
    FakePortProber prober;
    // COM2 appears twice but is reported once. The busy COM1 is neither available nor in either
    // refusal list.
    prober.ports = {"COM1", "COM2", "COM3", "COM4", "COM2", "COM5"};
    prober.busy = {"COM1"};
    prober.inUse = {"COM2", "COM5"};
    prober.forbidden = {"COM3"};
    QCOMPARE(prober.availablePorts(), QStringList{"COM4"});
    QCOMPARE(prober.refusedPorts(PortRefusal::InUse), QStringList({"COM2", "COM5"}));
    QCOMPARE(prober.refusedPorts(PortRefusal::NoPermission), QStringList{"COM3"});
    // Each probe starts afresh.
    prober.inUse.clear();
    prober.forbidden.clear();
    QCOMPARE(prober.availablePorts(), QStringList({"COM2", "COM3", "COM4", "COM5"}));
    QVERIFY(prober.refusedPorts(PortRefusal::InUse).isEmpty());
    QVERIFY(prober.refusedPorts(PortRefusal::NoPermission).isEmpty());
}

void TestPortProber::realRefusal_data()
{
    // The kind is stored as an int and cast back to RefusedPort::Kind when the device is made.
    QTest::addColumn<int>("kind");
    QTest::addColumn<PortRefusal>("refusal");
#ifdef Q_OS_UNIX
    // Rows exist only on Unix; elsewhere the test function skips.
    QTest::newRow("held elsewhere") << int(RefusedPort::Held) << PortRefusal::InUse;
    QTest::newRow("no permission") << int(RefusedPort::NoPermission) << PortRefusal::NoPermission;
#endif
}

void TestPortProber::realRefusal()
{
#ifndef Q_OS_UNIX
    QSKIP("needs pseudo-terminals");
#else
    QFETCH(int, kind);
    QFETCH(PortRefusal, refusal);
    // A permission refusal can only be produced where permissions apply, so that row is skipped
    // otherwise.
    if (kind == RefusedPort::NoPermission && !RefusedPort::permissionsApply())
        QSKIP("running as root: the system grants root every device, so none is refused for permission");
    RefusedPort refused(static_cast<RefusedPort::Kind>(kind));
    QVERIFY(!refused.path.isEmpty());
    SystemPortProber prober({refused.path});
    QVERIFY(!prober.availablePorts().contains(refused.path));
    QVERIFY(prober.refusedPorts(refusal).contains(refused.path));
    // The port must be refused for its one reason only.
    const PortRefusal other = refusal == PortRefusal::InUse ? PortRefusal::NoPermission : PortRefusal::InUse;
    QVERIFY(!prober.refusedPorts(other).contains(refused.path));
#endif
}

QTEST_GUILESS_MAIN(TestPortProber)
#include "tst_portprober.moc"
