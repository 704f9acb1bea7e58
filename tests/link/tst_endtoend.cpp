/*
 * Runs the real ProgrammingProtocol over a real SerialPort against a VirtualRadioProcess, which
 * loads a data file holding a random image as the radio's memory. Link ties one protocol, port and
 * prompter together and turns a transfer into a yes or no by waiting on the finished signal. Reads
 * must return the radio's memory, and a second read on the same Link shows that the port opens
 * again. A write is checked in the file the virtual radio saves. Each fault row starts the radio
 * with options that break one step, cancels the one prompt, and expects the preloaded image to
 * stay as it was.
 */
#include "tests/support/VirtualRadioProcess.h"

#include "link/ProgrammingProtocol.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedPrompter.h"
#include "storage/DataFile.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;
using namespace std::chrono_literals;

// Lets TransferDirection travel as a data column in faults_data.
Q_DECLARE_METATYPE(zr515::TransferDirection)

namespace {
// Fills every byte from a generator seeded with `seed`, so a seed gives the same image on every
// run. Seed 7 gives the protocol's starting image and seed 42 gives the radio's memory.
RadioImage randomImage(quint32 seed)
{
    QRandomGenerator random(seed);
    RadioImage image;
    for (auto &b : image.bytes())
        b = static_cast<uint8_t>(random.bounded(256));
    image.set(ImageMap::BandFamily, 0x33);  // a UHF radio with a UHF image
    image.set(ImageMap::BandCode, 0x73);
    return image;
}

// The real protocol on a real serial port against the virtual radio.
struct Link
{
    // Preloads the protocol with `original`, so a failed or cancelled transfer can be shown to
    // leave the image untouched.
    explicit Link(const QString &portName)
    {
        protocol.setPortName(portName);
        original = randomImage(7);
        protocol.setImage(original);
    }

    bool run(TransferDirection direction)
    {
        if (!protocol.start(direction))
            return false;
        // Waits up to 20 s for finished. A time-out counts as failure, as does a start() that
        // refuses.
        if (!finished.wait(20000))
            return false;
        // The first argument of the first finished emission is the success flag.
        return finished.at(0).at(0).toBool();
    }

    AppState state;
    ScriptedPrompter prompter;
    SerialPort port;
    // Declared after state, port and prompter, and members are built in declaration order, so
    // these exist before the protocol that takes them.
    ProgrammingProtocol protocol{state, port, prompter};
    // Spies from construction on, so every finished emission of this Link is counted. run reads
    // only the first.
    QSignalSpy finished{&protocol, &ProgrammingProtocol::finished};
    RadioImage original;
};
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readMatchesRadioMemory();
    void writeLeavesLastPageAlone();
    void faults_data();
    void faults();

private:
    QString radioFile(const RadioImage &image);
    QTemporaryDir m_dir;
    RadioImage m_radioMemory;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_radioMemory = randomImage(42);
}

QString TestEndToEnd::radioFile(const RadioImage &image)
{
    const QString path = m_dir.filePath(QStringLiteral("radio.rdat"));
    SoftwareData software;
    software.fill(0xFF);
    // WriteDataFile returns an empty string on success. Any other text makes this return an empty
    // path.
    if (!WriteDataFile(path, image, software).isEmpty())
        return QString();
    return path;
}

void TestEndToEnd::readMatchesRadioMemory()
{
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), radioFile(m_radioMemory)}));
    Link link(radio.path());
    QVERIFY(link.run(TransferDirection::Read));
    QCOMPARE(link.protocol.image(), m_radioMemory);
    QVERIFY(link.state.transferSucceeded);
    QVERIFY(link.prompter.messages.isEmpty());
    QVERIFY(!link.port.isOpen());

    // The same radio again: the port can be opened a second time.
    link.protocol.setImage(link.original);
    // Clearing the spy makes run read this transfer's result, not the earlier one's.
    link.finished.clear();
    QVERIFY(link.run(TransferDirection::Read));
    QCOMPARE(link.protocol.image(), m_radioMemory);
}

void TestEndToEnd::writeLeavesLastPageAlone()
{
    const QString saved = m_dir.filePath(QStringLiteral("written.rdat"));
    VirtualRadioProcess radio;
    // --save names the file the virtual radio's memory is checked in. It is read only after
    // radio.stop().
    QVERIFY(radio.start({QStringLiteral("--load"), radioFile(m_radioMemory), QStringLiteral("--save"), saved}));
    Link link(radio.path());
    QVERIFY(link.run(TransferDirection::Write));
    QVERIFY(link.prompter.messages.isEmpty());
    QCOMPARE(link.protocol.image(), link.original);

    radio.stop();
    const DataFileResult result = ReadDataFile(saved);
    QCOMPARE(result.status, DataFileStatus::Ok);
    for (int i = 0; i < ImageMap::Size; ++i) {
        // Bytes below 0x300 must hold the image that was written. From 0x300 up, the radio must
        // keep the memory it was loaded with.
        const uint8_t expected = i < 0x300 ? link.protocol.image().at(i) : m_radioMemory.at(i);
        QVERIFY2(result.contents.image.at(i) == expected, qPrintable(QString::number(i)));
    }
}

void TestEndToEnd::faults_data()
{
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Every row except the band mismatch ends in this same connection prompt.
    const QString connection = QStringLiteral("Check connection!Retry or cancel?");
    QTest::newRow("handshake answered wrongly 11 times")
        << TransferDirection::Read << QStringList{"--wrong-handshake", "11"} << connection;
    QTest::newRow("silent radio") << TransferDirection::Read << QStringList{"--silent"} << connection;
    QTest::newRow("late reply") << TransferDirection::Read
                                << QStringList{"--late-block", "3", "--late-ms", "800"} << connection;
    QTest::newRow("garbage on a write") << TransferDirection::Write
                                        << QStringList{"--garbage-block", "7"} << connection;
    QTest::newRow("address out of range") << TransferDirection::Read
                                          << QStringList{"--out-of-range-block", "5"} << connection;
    QTest::newRow("hang-up mid-read") << TransferDirection::Read
                                      << QStringList{"--hangup-block", "4"} << connection;
    QTest::newRow("band differs on a write")
        << TransferDirection::Write << QStringList{"--vhf"}
        << QStringLiteral("Frequency band is different,Overwrite?");
}

void TestEndToEnd::faults()
{
    QFETCH(TransferDirection, direction);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    VirtualRadioProcess radio;
    // The row's options are appended after --load, so every fault runs against the same memory.
    QVERIFY(radio.start(QStringList{QStringLiteral("--load"), radioFile(m_radioMemory)} + arguments));
    Link link(radio.path());
    // Short time-outs keep the suite quick; the rules are those of 1000 ms.
    link.protocol.setReplyTimeout(300ms);
    // A single answer: the first prompt is cancelled.
    link.prompter.answers = {PromptAnswer::Cancel};

    QVERIFY(!link.run(direction));
    QCOMPARE(link.prompter.texts(), QStringList{message});
    QCOMPARE(link.protocol.image(), link.original);
    QVERIFY(!link.state.transferSucceeded);
    // Nothing more happens afterwards (a late reply, say).
    QTest::qWait(500);
    // Still one prompt and one finished after the wait.
    QCOMPARE(link.prompter.messages.size(), 1);
    QCOMPARE(link.finished.count(), 1);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
