/*
 * Checks the command-line tool end to end against virtual radios started as separate processes on
 * pseudo-terminals. Each test writes data files into one temporary folder and starts a radio
 * loaded from one of them, optionally saving its memory to a file when stopped. It then runs the
 * tool with RunCliProcess and compares the exit code, the printed lines and the saved memory. The
 * radio's starting memory is one random image fixed by seed 42 in initTestCase, so every run sees
 * the same bytes.
 */
#include "tests/cli/CliProcess.h"
#include "platform/PortAccess.h"
#include "tests/support/RefusedPort.h"
#include "tests/support/VirtualRadioProcess.h"

#include "model/ChannelCodec.h"
#include "storage/DataFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace zr515;

namespace {
// Band bytes put into every test image; the band tests build radio and file from either the UHF or
// the VHF pair.
constexpr uint8_t UhfFamily = 0x33;
constexpr uint8_t UhfCode = 0x73;
constexpr uint8_t VhfFamily = 0x32;
constexpr uint8_t VhfCode = 0x01;

// The same seed gives the same bytes, so failures repeat. Every byte is random except the two band
// bytes.
RadioImage randomImage(quint32 seed, bool vhf = false)
{
    QRandomGenerator random(seed);
    RadioImage image;
    for (auto &b : image.bytes())
        b = static_cast<uint8_t>(random.bounded(256));
    image.set(ImageMap::BandFamily, vhf ? VhfFamily : UhfFamily);
    image.set(ImageMap::BandCode, vhf ? VhfCode : UhfCode);
    return image;
}

// Offset text for failure messages: 47 gives "02f", then "0X02F" after toUpper, then "0x02F".
QString hexOffset(int offset)
{
    return QStringLiteral("0x%1")
        .arg(offset, 3, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}
} // namespace

// The executable against virtual radios on pseudo-terminals.
class TestCliEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readEqualsRadioMemory();
    void readFailureWritesNoFile();
    void readIntoMissingFolder();
    void writeLeavesLastPageAlone();
    void writeWithVerifyAndNewPassword_data();
    void writeWithVerifyAndNewPassword();
    void batchWithSilentRadio();
    void writeBrokenOff();
    void verify_data();
    void verify();
    void band_data();
    void band();
    void portCannotOpen_data();
    void portCannotOpen();
    void portRefused_data();
    void portRefused();

private:
    QString file(const QString &name, const RadioImage &image);
    RadioImage memoryOf(const QString &path);
    // Holds every file of the run; tests rewrite shared names such as radio.rdat and image.rdat
    // before each use.
    QTemporaryDir m_dir;
    RadioImage m_radio;
};

void TestCliEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_radio = randomImage(42);
}

// Writes the image with a software block of all 0xFF. WriteDataFile returns an error text that is
// empty on success. On failure this returns an empty path, so the radio start or tool run that
// receives it fails the test.
QString TestCliEndToEnd::file(const QString &name, const RadioImage &image)
{
    const QString path = m_dir.filePath(name);
    SoftwareData software;
    software.fill(0xFF);
    return WriteDataFile(path, image, software).isEmpty() ? path : QString();
}

// A default image on any read failure, which then fails the comparison with the expected image.
RadioImage TestCliEndToEnd::memoryOf(const QString &path)
{
    const DataFileResult result = ReadDataFile(path);
    return result.status == DataFileStatus::Ok ? result.contents.image : RadioImage();
}

void TestCliEndToEnd::readEqualsRadioMemory()
{
    VirtualRadioProcess radio;
    // A read must save the radio's memory byte for byte and print a single line naming the port
    // and the file.
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio)}));
    const QString out = m_dir.filePath(QStringLiteral("read.rdat"));
    const CliRun run = RunCliProcess(
        {QStringLiteral("read"), QStringLiteral("--port"), radio.path(), QStringLiteral("-o"), out});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("%1: read, saved to %2\n").arg(radio.path(), out));
    // Standard error is a pipe here, not a terminal, so the tool prints no progress.
    QVERIFY(run.err.isEmpty()); // not a terminal: no progress lines
    const DataFileResult result = ReadDataFile(out);
    QCOMPARE(result.status, DataFileStatus::Ok);
    QCOMPARE(result.contents.image, m_radio);
    // The software block is that of a new file.
    QCOMPARE(result.contents.software, BuiltInDefaultData().software);
}

void TestCliEndToEnd::readFailureWritesNoFile()
{
    VirtualRadioProcess radio;
    // The radio hangs up at block 4, partway through the read.
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio),
                         QStringLiteral("--hangup-block"), QStringLiteral("4")}));
    const QString out = m_dir.filePath(QStringLiteral("half.rdat"));
    const CliRun run = RunCliProcess(
        {QStringLiteral("read"), QStringLiteral("--port"), radio.path(), QStringLiteral("-o"), out});
    QVERIFY(run.finished);
    // Exit code 4 here. The same code comes back below for a silent radio, a refused band and
    // ports that cannot be opened, while an unwritable output file gives 3.
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.contains(QStringLiteral("the connection on %1 broke off at").arg(radio.path())),
             qPrintable(run.err));
    // A broken read leaves no partial file at the output path.
    QVERIFY(!QFile::exists(out));
    QVERIFY(run.out.isEmpty());
}

void TestCliEndToEnd::readIntoMissingFolder()
{
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio)}));
    // The folders on this path do not exist, and the tool must fail with code 3 rather than create
    // them.
    const QString out = m_dir.filePath(QStringLiteral("no/such/folder/read.rdat"));
    const CliRun run = RunCliProcess(
        {QStringLiteral("read"), QStringLiteral("--port"), radio.path(), QStringLiteral("-o"), out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.startsWith(QStringLiteral("cannot write %1: ").arg(out)), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(out));
}

void TestCliEndToEnd::writeLeavesLastPageAlone()
{
    const QString saved = m_dir.filePath(QStringLiteral("written.rdat"));
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio),
                         QStringLiteral("--save"), saved}));
    const RadioImage image = randomImage(7);
    const CliRun run = RunCliProcess({QStringLiteral("write"), QStringLiteral("--port"), radio.path(),
                                      file(QStringLiteral("image.rdat"), image)});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("%1: written\n").arg(radio.path()));
    radio.stop();
    const RadioImage memory = memoryOf(saved);
    // Bytes below WritableSize must now be the written image's. The rest, up to Size, must still
    // be the radio's own.
    for (int i = 0; i < ImageMap::Size; ++i)
        QVERIFY2(memory.at(i) == (i < ImageMap::WritableSize ? image.at(i) : m_radio.at(i)),
                 qPrintable(hexOffset(i)));
}

void TestCliEndToEnd::writeWithVerifyAndNewPassword_data()
{
    QTest::addColumn<QStringList>("password");
    QTest::addColumn<QByteArray>("stored");

    // Each row gives the password arguments and the six bytes expected at ImageMap::Password
    // afterwards. An empty expectation stands for the image's own bytes. A shorter password is
    // padded with 0xFF, an empty one sets all six bytes to 0xFF, and é is stored as the single
    // Latin-1 byte 0xE9.
    QTest::newRow("none: the image's own") << QStringList{} << QByteArray();
    QTest::newRow("three characters")
        << QStringList{"--new-password", "ab1"} << QByteArray("ab1\xFF\xFF\xFF");
    // The option is tested both as a separate argument and in the = form.
    QTest::newRow("six characters") << QStringList{"--new-password=123456"} << QByteArray("123456");
    QTest::newRow("empty clears it") << QStringList{"--new-password", ""} << QByteArray(6, '\xFF');
    QTest::newRow("Latin-1") << QStringList{"--new-password", "\u00e9"}
                             << QByteArray("\xE9\xFF\xFF\xFF\xFF\xFF");
}

void TestCliEndToEnd::writeWithVerifyAndNewPassword()
{
    QFETCH(QStringList, password);
    QFETCH(QByteArray, stored);

    const QString saved = m_dir.filePath(QStringLiteral("verified.rdat"));
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio),
                         QStringLiteral("--save"), saved}));
    const RadioImage image = randomImage(9);
    // The read-back compares with what was sent, new password included.
    const CliRun run = RunCliProcess(
        QStringList{QStringLiteral("write"), QStringLiteral("--verify")} + password +
        QStringList{QStringLiteral("--port"), radio.path(), file(QStringLiteral("image.rdat"), image)});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("%1: written and verified\n").arg(radio.path()));
    radio.stop();
    const RadioImage memory = memoryOf(saved);
    // With no new password, the radio must hold the six bytes the image carried.
    if (stored.isEmpty())
        stored = QByteArray(reinterpret_cast<const char *>(image.data() + ImageMap::Password), 6);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(memory.data() + ImageMap::Password), 6), stored);
}

void TestCliEndToEnd::batchWithSilentRadio()
{
    std::vector<std::unique_ptr<VirtualRadioProcess>> radios;
    QStringList saved;
    QStringList arguments{QStringLiteral("write")};
    // Three radios, each saving its memory to its own file; only the second is told to stay
    // silent. All three ports go into one write command with one image.
    for (int i = 0; i < 3; ++i) {
        saved << m_dir.filePath(QStringLiteral("batch%1.rdat").arg(i));
        radios.push_back(std::make_unique<VirtualRadioProcess>());
        QStringList radioArguments{QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio),
                                   QStringLiteral("--save"), saved.last()};
        if (i == 1)
            radioArguments << QStringLiteral("--silent");
        QVERIFY(radios.back()->start(radioArguments));
        // Each port gets its own --port option, in radio order.
        arguments << QStringLiteral("--port") << radios.back()->path();
    }
    const RadioImage image = randomImage(11);
    arguments << file(QStringLiteral("image.rdat"), image);

    const CliRun run = RunCliProcess(arguments);
    QVERIFY(run.finished);
    // One silent radio makes the whole run end with code 4. Even so, the other two are written and
    // reported in port order, and the silent one gets a single line on standard error.
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(run.out, QStringLiteral("%1: written\n%2: written\n").arg(radios[0]->path(), radios[2]->path()));
    QCOMPARE(run.err, QStringLiteral("no answer on %1: check the cable, and that the radio is on\n")
                          .arg(radios[1]->path()));
    for (auto &radio : radios)
        radio->stop();
    for (const int i : {0, 2}) {
        const RadioImage memory = memoryOf(saved.at(i));
        for (int k = 0; k < ImageMap::WritableSize; ++k)
            QVERIFY2(memory.at(k) == image.at(k), qPrintable(hexOffset(k)));
    }
    // The silent radio's memory is the whole starting image, unchanged.
    QCOMPARE(memoryOf(saved.at(1)), m_radio);
}

void TestCliEndToEnd::writeBrokenOff()
{
    VirtualRadioProcess radio;
    // The radio hangs up at block 24 of the write.
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio),
                         QStringLiteral("--hangup-block"), QStringLiteral("24")}));
    const CliRun run = RunCliProcess({QStringLiteral("write"), QStringLiteral("--port"), radio.path(),
                                      file(QStringLiteral("image.rdat"), randomImage(3))});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 4);
    // The message must give how far the write got, and must warn that the radio now holds only
    // part of the new configuration.
    QVERIFY2(run.err.startsWith(QStringLiteral("the connection on %1 broke off at 50%").arg(radio.path())),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("part of the new configuration, write it again")),
             qPrintable(run.err));
}

void TestCliEndToEnd::verify_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("flip");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");

    // Channel index 2 is reported as Channel 3; the byte after the start of its Rx field is the
    // one flipped.
    const int rx3 = ChannelOffset(2) + ChannelField::Rx + 1;
    // Each row gives the offset to change (-1 for none), the XOR mask, the expected exit code and
    // the start of the single difference line.
    QTest::newRow("same") << -1 << 0 << 0 << QString();
    QTest::newRow("channel 3 rx byte") << rx3 << 0xFF << 1 << QStringLiteral("  Channel 3, Rx Frequency: ");
    // Bit 0x02 of the scan bitmap's second byte is expected to be reported as Channel 10.
    QTest::newRow("scan bit of channel 10")
        << ImageMap::ScanBitmap + 1 << 0x02 << 1 << QStringLiteral("  Channel 10, Scan Add: ");
    QTest::newRow("squelch") << int(ImageMap::SquelchLevel) << 0xFF << 1
                             << QStringLiteral("  Function setup, Squelch Level: ");
    // A byte with no field name is reported by its offset, in the same form hexOffset produces.
    QTest::newRow("byte without a name") << 0x2F0 << 0xFF << 1 << QStringLiteral("  Offset 0x2F0: ");
    QTest::newRow("last writable byte") << 0x2FF << 0x01 << 1 << QStringLiteral("  Offset 0x2FF: ");
    // A change at 0x2FF is caught but one at 0x300 is not: only the writable part is compared.
    QTest::newRow("beyond the written part") << 0x300 << 0xFF << 0 << QString();
}

void TestCliEndToEnd::verify()
{
    QFETCH(int, offset);
    QFETCH(int, flip);
    QFETCH(int, exitCode);
    QFETCH(QString, line);

    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), m_radio)}));
    RadioImage image = m_radio;
    // The expected file differs from the radio in at most one byte, so a mismatch reports exactly
    // one difference.
    if (offset >= 0)
        image.set(offset, static_cast<uint8_t>(image.at(offset) ^ flip));
    const QString path = file(QStringLiteral("expected.rdat"), image);
    const CliRun run =
        RunCliProcess({QStringLiteral("verify"), QStringLiteral("--port"), radio.path(), path});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // Differences go to standard output and standard error stays empty; only the exit code tells a
    // match (0) from a mismatch (1).
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (exitCode == 0) {
        QCOMPARE(lines, QStringList{QStringLiteral("%1: the radio matches %2").arg(radio.path(), path)});
        return;
    }
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0),
             QStringLiteral("%1: differences from the file (file -> radio): 1").arg(radio.path()));
    QVERIFY2(lines.at(1).startsWith(line), qPrintable(lines.at(1)));
}

void TestCliEndToEnd::band_data()
{
    QTest::addColumn<bool>("radioVhf");
    QTest::addColumn<bool>("imageVhf");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // A multi-argument arg fills %1, %2 and %3 in order. Passing "%1" as the first argument keeps
    // a placeholder for the port path, which band() fills once the radio's path is known.
    const QString refused = QStringLiteral(
        "the radio on %1 is %2 but the file is %3; nothing was written (--force-band writes anyway)\n");
    QTest::newRow("VHF radio, UHF file")
        << true << false << false << 4 << refused.arg(QStringLiteral("%1"), "VHF", "UHF");
    QTest::newRow("UHF radio, VHF file")
        << false << true << false << 4 << refused.arg(QStringLiteral("%1"), "UHF", "VHF");
    // --force-band writes despite a mismatch; with matching bands it makes no difference.
    QTest::newRow("VHF radio, UHF file, forced") << true << false << true << 0 << QString();
    QTest::newRow("both VHF") << true << true << false << 0 << QString();
    QTest::newRow("both UHF, forced") << false << false << true << 0 << QString();
}

void TestCliEndToEnd::band()
{
    QFETCH(bool, radioVhf);
    QFETCH(bool, imageVhf);
    QFETCH(bool, force);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const QString saved = m_dir.filePath(QStringLiteral("band.rdat"));
    // Radio and file use different seeds, so a write that happened shows in the saved memory.
    const RadioImage memory = randomImage(5, radioVhf);
    VirtualRadioProcess radio;
    QVERIFY(radio.start({QStringLiteral("--load"), file(QStringLiteral("radio.rdat"), memory),
                         QStringLiteral("--save"), saved}));
    const RadioImage image = randomImage(6, imageVhf);
    QStringList arguments{QStringLiteral("write"), QStringLiteral("--port"), radio.path()};
    if (force)
        arguments << QStringLiteral("--force-band");
    const CliRun run = RunCliProcess(arguments << file(QStringLiteral("image.rdat"), image));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // A refusal prints only its message; success prints nothing on standard error.
    QCOMPARE(run.err, message.isEmpty() ? QString() : message.arg(radio.path()));
    radio.stop();
    const RadioImage after = memoryOf(saved);
    // After a write the writable part equals the file; after a refusal it is still the radio's
    // memory.
    for (int i = 0; i < ImageMap::WritableSize; ++i)
        QVERIFY2(after.at(i) == (exitCode == 0 ? image : memory).at(i), qPrintable(hexOffset(i)));
}

void TestCliEndToEnd::portCannotOpen_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QString>("start");

    // Expected start of the error in each language; the Chinese text ends in a full-width colon.
    // --language goes before the command.
    QTest::newRow("English") << QStringList{} << QStringLiteral("cannot open /nonexistent/tty0: ");
    QTest::newRow("Chinese") << QStringList{QStringLiteral("--language"), QStringLiteral("zh")}
                             << QString::fromUtf8("无法打开 /nonexistent/tty0：");
}

void TestCliEndToEnd::portCannotOpen()
{
    QFETCH(QStringList, language);
    QFETCH(QString, start);

    const QString out = m_dir.filePath(QStringLiteral("never.rdat"));
    // The port path does not exist, so the read fails and no output file may appear.
    const CliRun run =
        RunCliProcess(language + QStringList{QStringLiteral("read"), QStringLiteral("--port"),
                                             QStringLiteral("/nonexistent/tty0"), QStringLiteral("-o"), out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.startsWith(start), qPrintable(run.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliEndToEnd::portRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("held by another program") << int(RefusedPort::Held);
    QTest::newRow("no permission") << int(RefusedPort::NoPermission);
}

void TestCliEndToEnd::portRefused()
{
    QFETCH(int, kind);
    // Running as root, no device is refused for permission, so that row is skipped.
    if (kind == RefusedPort::NoPermission && !RefusedPort::permissionsApply())
        QSKIP("running as root: the system grants root every device, so none is refused for permission");
    // RefusedPort sets up a port in the requested state; an empty path means it could not.
    RefusedPort refused(static_cast<RefusedPort::Kind>(kind));
    QVERIFY(!refused.path.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("never.rdat"));
    const CliRun run = RunCliProcess(
        {QStringLiteral("read"), QStringLiteral("--port"), refused.path, QStringLiteral("-o"), out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 4);
    // The error must name the port and contain the advice that matches this kind of refusal.
    const QString fix = kind == RefusedPort::Held ? PortInUseFix() : PortPermissionFix(PortAccessGroup(refused.path));
    QVERIFY2(run.err.contains(refused.path) && run.err.contains(fix), qPrintable(run.err));
    QVERIFY(!QFile::exists(out));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCliEndToEnd)
#include "tst_endtoend.moc"
