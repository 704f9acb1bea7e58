#include "link/ProgrammingProtocol.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedPrompter.h"
#include "tests/support/Pty.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace zr515;

namespace {
constexpr qint64 FloodMs = 2000;
constexpr qint64 HeldLimit = 16 * 1024;
// The terminal alone holds a few kilobytes; far more must have gone through
// the port for the flood to show that input is read and dropped.
constexpr qint64 ThroughAtLeast = 1024 * 1024;

// Reads from the terminal until `count` bytes the program sent have arrived.
QByteArray expectFrame(const Pty &pty, int count)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (got.size() < count && timer.elapsed() < 5000) {
        got += pty.read();
        QTest::qWait(1);
    }
    return got;
}

struct FloodFigures
{
    qint64 sent = 0;
    qint64 mostHeld = 0;
};

// A device gone wild: it sends as fast as the terminal takes bytes.
FloodFigures flood(const Pty &pty, const SerialPort &port)
{
    FloodFigures figures;
    const QByteArray chunk(4096, '\x5A');
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < FloodMs) {
        qint64 n;
        while ((n = pty.offer(chunk)) > 0)
            figures.sent += n;
        QCoreApplication::processEvents();
        figures.mostHeld = std::max(figures.mostHeld, port.bufferedBytes());
        pty.read(); // whatever the program answers is of no interest here
    }
    return figures;
}
} // namespace

class TestFlood : public QObject
{
    Q_OBJECT

private slots:
    void idlePortDropsInput();
    void floodAfterCancelledTransfer_data();
    void floodAfterCancelledTransfer();
};

void TestFlood::idlePortDropsInput()
{
    Pty pty;
    SerialPort port;
    QVERIFY(port.open(pty.path));
    QSignalSpy spy(&port, &SerialPort::received);
    const FloodFigures figures = flood(pty, port);
    QVERIFY2(figures.sent >= ThroughAtLeast, qPrintable(QString::number(figures.sent)));
    QVERIFY2(figures.mostHeld <= HeldLimit, qPrintable(QString::number(figures.mostHeld)));
    QCOMPARE(spy.count(), 0);

    // A reply awaited afterwards is reported as before, without the flood.
    QTest::qWait(50);
    port.discardInput();
    port.setReceiveThreshold(1);
    pty.write(QByteArray(1, '\x06'));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray(1, '\x06'));
}

void TestFlood::floodAfterCancelledTransfer_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("read") << int(TransferDirection::Read);
    QTest::newRow("write") << int(TransferDirection::Write);
}

void TestFlood::floodAfterCancelledTransfer()
{
    QFETCH(int, direction);
    Pty pty;
    AppState state;
    SerialPort port;
    ScriptedPrompter prompter;
    prompter.answers = {PromptAnswer::Cancel};
    ProgrammingProtocol protocol(state, port, prompter);
    protocol.setPortName(pty.path);
    QSignalSpy finished(&protocol, &ProgrammingProtocol::finished);
    const RadioImage before = protocol.image();

    // Handshake and identification go well; the first acknowledgement is
    // wrong, and the user cancels the connection prompt.
    QVERIFY(protocol.start(TransferDirection(direction)));
    QCOMPARE(expectFrame(pty, 7).size(), 7);
    pty.write(QByteArray(1, '\x06'));
    QCOMPARE(expectFrame(pty, 1), QByteArray(1, '\x02'));
    QByteArray ident(8, '\0');
    ident[5] = char(protocol.image().at(ImageMap::BandCode));
    pty.write(ident);
    QCOMPARE(expectFrame(pty, 1), QByteArray(1, '\x06'));
    pty.write(QByteArray(1, '\x15'));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Check connection!Retry or cancel?")});
    QVERIFY(port.isOpen()); // the port stays open after Cancel

    const FloodFigures figures = flood(pty, port);
    QVERIFY2(figures.sent >= ThroughAtLeast, qPrintable(QString::number(figures.sent)));
    QVERIFY2(figures.mostHeld <= HeldLimit, qPrintable(QString::number(figures.mostHeld)));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(protocol.image() == before);
    QVERIFY(!protocol.isBusy());
}

QTEST_GUILESS_MAIN(TestFlood)
#include "tst_flood.moc"
