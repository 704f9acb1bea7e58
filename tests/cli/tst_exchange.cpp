/*
 * Runs the command-line executable's export, import and sheet commands and checks the files they
 * write, the text they print and their exit status. initTestCase must run first. It writes
 * plan.rdat into the temporary directory with squelch level 7 and a filled software block, and
 * every later slot uses that file as its input or base. Each import row writes its CSV to in.csv
 * and runs import with plan.rdat as --base. On success the row exports the result back to CSV and
 * reads the data file directly: the channels must come from the CSV, and the settings and
 * passwords from the base file. Each sheet row turns the PDF into text with pdftotext and looks
 * for expected fragments, one per page line.
 */
#include "tests/cli/CliProcess.h"
#include "tests/exchange/ExchangeFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

namespace {
const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";
// Written as the export writes them: exporting the result must give them back.
const QByteArray kGood2 = "2,,446.006250,,0.000000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,NFM,5.00,S,Low,"
                          "busy-lock=carrier scramble=3,,,,\n";
const QByteArray kGood9 = "9,,433.000000,+,5.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,"
                          "busy-lock=qt scramble=off,,,,\n";
// RX 480 MHz lies above the 400-470 MHz band of plan.rdat, so import reports it on whatever line
// it lands.
const QByteArray kOutOfBand = "4,,480.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n";
// Mode AM is rejected by import, which accepts only FM and NFM.
const QByteArray kBadMode = "5,,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,,,,,\n";

// Returns an empty array when the file cannot be opened, so a missing output never equals a
// non-empty golden file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF, one line per line of the page, blanks made single.
QStringList pdfLines(const QString &path)
{
    QProcess process;
    // -layout keeps each table row on one text line, and "-" sends the text to standard output;
    // simplified() then collapses runs of blanks so expected strings can use single spaces.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // On a timeout of 60 s or a non-zero exit, the single marker line makes every expected
    // fragment missing, and the failure message shows that marker.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed>")};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        lines.append(line.simplified());
    return lines;
}
} // namespace

// export, import and sheet through the executable: what they write, what
// they say and their exit status. A failing command writes nothing.
class TestCliExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportWritesTheChannelList();
    void import_data();
    void import();
    void sheet_data();
    void sheet();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Holds every file of one test run; the files are shared across slots and rows.
    QTemporaryDir m_dir;
    // Zero-initialised here, filled in initTestCase, and compared with the software block that
    // import writes.
    SoftwareData m_software{};
};

// On a failed open or a short write, this returns a marker string in place of the path, and the
// import command then receives that marker as its input.
QString TestCliExchange::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("<cannot write>");
    return file.fileName();
}

void TestCliExchange::initTestCase()
{
    QVERIFY(m_dir.isValid());
    RadioImage image = exchangefixture::realisticImage();
    // Squelch level 7 is a setting that the CSV does not carry; import() checks that it survives
    // from the base file.
    image.set(ImageMap::SquelchLevel, 7);
    m_software.fill(0x41); // passwords "AAAAAA"
    // An empty result from WriteDataFile means the file was written.
    QVERIFY(WriteDataFile(path(QStringLiteral("plan.rdat")), image, m_software).isEmpty());
}

void TestCliExchange::exportWritesTheChannelList()
{
    const QString out = path(QStringLiteral("plan.csv"));
    // A successful export prints nothing on standard error and writes a file equal, byte for byte,
    // to the fixture realistic.csv.
    const CliRun run = RunCliProcess({"export", path(QStringLiteral("plan.rdat")), "-o", out});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QByteArray golden = exchangefixture::readFixture(QStringLiteral("realistic.csv"));
    // Without this check an empty fixture would match an export that wrote nothing, because
    // readAll returns an empty array for a missing file.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(readAll(out), golden);

    // The directory "no" does not exist, so saving fails. The command must exit with status 3, say
    // "Cannot save the file", and leave no file behind.
    const CliRun missing =
        RunCliProcess({"export", path(QStringLiteral("plan.rdat")), "-o", path("no/x.csv")});
    QCOMPARE(missing.exitCode, 3);
    QVERIFY2(missing.err.startsWith(QLatin1String("Cannot save the file ")), qPrintable(missing.err));
    QVERIFY(!QFile::exists(path("no/x.csv")));
}

void TestCliExchange::import_data()
{
    // Each row gives the CSV bytes, whether --skip-bad is passed, the expected exit status and
    // fragments of standard error.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("skipBad");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errors"); // parts of what it says on standard error

    const QByteArray mixed = kHeader + kGood2 + kOutOfBand + kBadMode + kGood9;
    const QString line3 = QStringLiteral("line 3: RX 480.000000 MHz is outside the band 400-470 MHz");
    const QString line4 = QStringLiteral("line 4: Mode \"AM\" is neither FM nor NFM");
    QTest::newRow("good") << QByteArray(kHeader + kGood2 + kGood9) << false << 0 << QStringList();
    // Without --skip-bad, a single bad line fails the whole import with status 3. Both problems
    // are listed, followed by a hint that counts the two good lines, kGood2 and kGood9.
    QTest::newRow("problems") << mixed << false << 3
                              << QStringList{line3, line4, "--skip-bad imports the 2 good channels"};
    // With --skip-bad the same messages appear, but the exit status is 0 and the two good channels
    // are written.
    QTest::newRow("problems, skipped") << mixed << true << 0 << QStringList{line3, line4};
    QTest::newRow("no good channel") << QByteArray(kHeader + kOutOfBand) << true << 3
                                     << QStringList{"line 2: RX 480", "nothing was written"};
    QTest::newRow("no header") << QByteArray() << true << 3
                               << QStringList{"line 1: the file holds no header row",
                                              "is not a channel list"};
    // A header without a Frequency column is refused even though it has a data row.
    QTest::newRow("no Frequency column")
        << QByteArray("Location,Name\n1,x\n") << true << 3 << QStringList{"the column Frequency is missing"};
}

void TestCliExchange::import()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, skipBad);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errors);

    const QString in = writeFile(QStringLiteral("in.csv"), csv);
    // The data tag goes into the output name, so a file written by an earlier row is never
    // mistaken for this row's output.
    const QString out = path(QStringLiteral("out-%1.rdat").arg(QTest::currentDataTag()));
    QStringList arguments{"import", in, "--base", path(QStringLiteral("plan.rdat")), "-o", out};
    if (skipBad)
        arguments << QStringLiteral("--skip-bad");
    const CliRun run = RunCliProcess(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Each fragment must appear somewhere on standard error; their order is not checked.
    for (const QString &part : errors)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    // A failed import must leave no output file at all.
    if (exitCode != 0) {
        QVERIFY(!QFile::exists(out));
        return;
    }
    QCOMPARE(run.out, QStringLiteral("2 channels imported\n"));
    // The channels are replaced; settings and passwords are the base file's.
    const CliRun exported = RunCliProcess({"export", out, "-o", out + QStringLiteral(".csv")});
    QCOMPARE(exported.exitCode, 0);
    // The round trip shows that the written channels are exactly kGood2 and kGood9, and that the
    // bad lines in the skipped row are gone. For the comparison to hold, those lines are written
    // in export's own format.
    QCOMPARE(readAll(out + QStringLiteral(".csv")), QByteArray(kHeader + kGood2 + kGood9));
    const DataFileResult written = ReadDataFile(out);
    QCOMPARE(written.status, DataFileStatus::Ok);
    // Squelch 7 comes from plan.rdat, so settings outside the channel list are kept from --base.
    QCOMPARE(written.contents.image.at(ImageMap::SquelchLevel), uint8_t(7));
    QCOMPARE(written.contents.software, m_software);
}

void TestCliExchange::sheet_data()
{
    QTest::addColumn<QString>("language");
    // The English row also checks Squelch Level 7, which initTestCase set in plan.rdat.
    QTest::addColumn<QStringList>("expected"); // each part of one line of the page
    QTest::newRow("English") << "en"
                             << QStringList{"File: plan.rdat Band: UHF 400-470 MHz",
                                            "1 438.50000 438.50000 None None High 25K(Wide) Add None Off",
                                            "15 400.00000 470.00000 None None High 25K(Wide) Add QT/DQT 8",
                                            "Squelch Level 7"};
    QTest::newRow("Chinese") << "zh"
                             << QStringList{"文件：plan.rdat 频段：UHF 400-470 MHz",
                                            "1 438.50000 438.50000 无 无 高 25K(宽带) 添加 关 关",
                                            "15 400.00000 470.00000 无 无 高 25K(宽带) 添加 QT/DQT 8"};
}

void TestCliExchange::sheet()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    // Each language writes its own PDF, named after the language code.
    const QString out = path(QStringLiteral("sheet-%1.pdf").arg(language));
    const CliRun run =
        RunCliProcess({"sheet", path(QStringLiteral("plan.rdat")), "-o", out, "--language", language});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QStringList lines = pdfLines(out);
    // Each fragment must be contained in a single page line; when one is missing, the failure
    // message prints the whole page text.
    for (const QString &want : expected)
        QVERIFY2(
            std::any_of(lines.begin(), lines.end(),
                        [&want](const QString &line) { return line.contains(want); }),
            qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(want, lines.join(QLatin1Char('\n')))));

    const QString missing = path(QStringLiteral("no/sheet.pdf"));
    // The directory "no" does not exist, so the sheet cannot be saved: status 3, some message on
    // standard error and no PDF left behind.
    const CliRun failed = RunCliProcess({"sheet", path(QStringLiteral("plan.rdat")), "-o", missing});
    QCOMPARE(failed.exitCode, 3);
    QVERIFY(!failed.err.isEmpty());
    QVERIFY(!QFile::exists(missing));
}

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_exchange.moc"
