/*
 * Calls the report functions the command line uses directly, not through the executable: DumpText
 * and DumpJson against golden fixtures, CompareImages with DifferenceLine for diffs, and
 * ProgressLine. The language is switched with SetCliLanguage, so init resets it to English before
 * every slot and cleanupTestCase leaves it English. Golden files are read from the source tree
 * named by ZR515_TEST_SOURCE_DIR. Each diff row carries a Change, a function applied to a copy of
 * reportImage, and the expected lines in order.
 */
#include "tests/support/ChannelFixture.h"

#include "cli/CliText.h"
#include "cli/Console.h"
#include "cli/ImageFields.h"
#include "cli/ImageReport.h"
#include "model/ModelSignature.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <functional>

using namespace zr515;

namespace {
// The channel fixture with function settings, key and band worth showing:
// TOT 300 s, warning 5 s, squelch 7, English prompts, battery save on (any
// non-zero byte), scramble on, VOX on at level 2, PF1 monitor.
RadioImage reportImage()
{
    RadioImage image = fixture::channelImage();
    image.set(ImageMap::TimeOutTimer, 20);
    image.set(ImageMap::TotWarning, 5);
    image.set(ImageMap::SquelchLevel, 7);
    image.set(ImageMap::VoicePrompt, 2);
    image.set(ImageMap::BatterySave, 0x40);
    image.set(ImageMap::ScrambleEnable, 1);
    image.set(ImageMap::VoxFunction, 1);
    image.set(ImageMap::VoxLevel, 2);
    image.set(ImageMap::KeyPf1, 4);
    // Signature 470 gives the band UHF 400-470 MHz, which the "band" diff row changes to 174.
    WriteModelSignature(image, 470);
    return image;
}

// When the fixture cannot be opened, this returns a text naming it instead, so the comparison
// fails and shows which fixture is missing.
QString golden(const QString &name)
{
    const QString dir =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZR515_TEST_SOURCE_DIR"));
    QFile file(dir + QStringLiteral("/tests/fixtures/cli/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing fixture ") + name;
    return QString::fromUtf8(file.readAll());
}

using Change = std::function<void(RadioImage &)>;
} // namespace

// Registers the std::function type so that it can be a QTest data column.
Q_DECLARE_METATYPE(Change)

class TestCliReports : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetCliLanguage(true); }
    void cleanupTestCase() { SetCliLanguage(true); }
    void dump_data();
    void dump();
    void jsonStaysEnglish();
    void outOfRangeSettingsShowDefaults();
    void diff_data();
    void diff();
    void compareStopsAtEnd();
    void progressLine_data();
    void progressLine();
};

void TestCliReports::dump_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("text") << false << true << "dump.txt";
    QTest::newRow("text, Chinese") << false << false << "dump.zh.txt";
    QTest::newRow("json") << true << true << "dump.json";
}

void TestCliReports::dump()
{
    QFETCH(bool, json);
    QFETCH(bool, english);
    QFETCH(QString, fixture);

    // Runs after init has set English, so the Chinese row switches the language here.
    SetCliLanguage(english);
    const RadioImage image = reportImage();
    QCOMPARE(json ? DumpJson(image) : DumpText(image), golden(fixture));
}

void TestCliReports::jsonStaysEnglish()
{
    // JSON does not follow the language: with Chinese set, DumpJson still matches the English
    // fixture, and afterwards the Chinese text dump still matches its own fixture.
    SetCliLanguage(false);
    const RadioImage image = reportImage();
    QCOMPARE(DumpJson(image), golden(QStringLiteral("dump.json")));
    // ...and the language is back afterwards.
    QVERIFY(!CliLanguageIsEnglish());
    QCOMPARE(DumpText(image), golden(QStringLiteral("dump.zh.txt")));
}

void TestCliReports::outOfRangeSettingsShowDefaults()
{
    RadioImage image = reportImage();
    image.set(ImageMap::TimeOutTimer, 0);  // below 1: 180 s
    image.set(ImageMap::TotWarning, 11);   // above 10: off
    image.set(ImageMap::SquelchLevel, 10); // above 9: 3
    image.set(ImageMap::VoicePrompt, 3);   // above 2: Chinese
    image.set(ImageMap::VoxFunction, 2);   // only 1 is on
    image.set(ImageMap::VoxLevel, 0xFF);   // above 9: 3
    image.set(ImageMap::KeyPf1, 5);        // neither monitor nor scan: none
    // The checks look at values as shown, so each out-of-range byte must map to the default noted
    // beside it.
    const QString json = DumpJson(image);
    for (const char *expected : {"\"timeOutTimer\": \"180\"", "\"totWarning\": \"Off\"",
                                 "\"squelchLevel\": \"3\"", "\"voicePrompt\": \"Chinese\"",
                                 "\"voxFunction\": false", "\"voxLevel\": \"3\"", "\"key\": \"None\""})
        QVERIFY2(json.contains(QLatin1String(expected)), expected);
    // Showing never changes the image.
    QCOMPARE(image.at(ImageMap::TimeOutTimer), uint8_t(0));
}

void TestCliReports::diff_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("lines");

    // Identical images give no lines at all.
    QTest::newRow("identical") << Change([](RadioImage &) {}) << QStringList{};
    QTest::newRow("rx frequency") << Change([](RadioImage &i) {
        SetRxBytes(i, 0, EncodeFrequency(QStringLiteral("439.1")));
    }) << QStringList{"Channel 1, Rx Frequency: 438.50000 -> 439.10000"};
    QTest::newRow("tone to none") << Change([](RadioImage &i) { SetDecodeTone(i, 2, ToneWord{}); })
                                  << QStringList{"Channel 3, CTCSS/DCS Decode: D754I -> None"};
    // A single byte, OptionB of channel 1 set to 0x80, changes three fields, and each is reported
    // on its own line.
    QTest::newRow("one option byte, three fields")
        << Change([](RadioImage &i) { i.set(ChannelOffset(0) + ChannelField::OptionB, 0x80); })
        << QStringList{"Channel 1, Tx Power: High -> Low",
                       "Channel 1, Channel Spacing: 25K(Wide) -> 12.5K(Narrow)",
                       "Channel 1, Scramble: Off -> On"};
    QTest::newRow("busy lock and scramble type") << Change([](RadioImage &i) {
        SetBusyLock(i, 1, 2);
        SetScrambleType(i, 1, 7);
    }) << QStringList{"Channel 2, Busy Lock: Carrier -> QT/DQT", "Channel 2, Scramble Type: 3 -> 8"};
    QTest::newRow("scan add") << Change([](RadioImage &i) { SetScanAdd(i, 1, true); })
                              << QStringList{"Channel 2, Scan Add: Delete -> Add"};
    // Taking channel 4 into use reports each field going from blank to its new value, and raw
    // offset lines for the rest.
    QTest::newRow("channel taken into use")
        << Change([](RadioImage &i) { fixture::useChannel(i, 4, QStringLiteral("440")); })
        << QStringList{"Channel 4, Rx Frequency: (empty channel) -> 440.00000",
                       "Channel 4, Tx Frequency: (blank) -> 440.00000", "Channel 4, Scan Add: (blank) -> Add",
                       "Channel 4, Busy Lock: (blank) -> None", "Channel 4, Scramble Type: (blank) -> 1",
                       // The bits no field owns: the rest of option bytes A and B.
                       "Offset 0x04C: 0xFF -> 0x00", "Offset 0x04D: 0xFF -> 0xB0"};
    // Both sides of this change still read as blank, so the raw bytes are added in brackets to
    // make the difference visible.
    QTest::newRow("hidden bytes of an empty channel")
        << Change([](RadioImage &i) { i.set(ChannelOffset(6) + ChannelField::Tx, 0x12); })
        << QStringList{"Channel 7, Tx Frequency: (blank) [FF FF FF FF] -> (blank) [12 FF FF FF]"};
    QTest::newRow("settings and key")
        << Change([](RadioImage &i) {
               i.set(ImageMap::SquelchLevel, 1);
               i.set(ImageMap::VoxFunction, 0);
               i.set(ImageMap::KeyPf1, 6);
           })
        << QStringList{"Function setup, Squelch Level: 7 -> 1", "Function setup, VOX Function: On -> Off",
                       "Key setting, PF1: Monitor -> Scan"};
    // Any non-zero byte shows as On, so the raw values 40 and 01 are added to tell the two sides
    // apart.
    QTest::newRow("setting byte that shows the same")
        << Change([](RadioImage &i) { i.set(ImageMap::BatterySave, 1); })
        << QStringList{"Function setup, Battry Save: On [40] -> On [01]"};
    QTest::newRow("band") << Change([](RadioImage &i) { WriteModelSignature(i, 174); })
                          << QStringList{"Band: UHF 400-470 MHz -> VHF 136-174 MHz"};
    // Bytes without a field name, the password bytes among them, are reported by offset in
    // ascending order.
    QTest::newRow("bytes without a name") << Change([](RadioImage &i) {
        i.set(0x3F0, 0x5A);
        i.set(ImageMap::Password, 0x31);
    }) << QStringList{"Offset 0x2F0: 0x00 -> 0x31", "Offset 0x3F0: 0x00 -> 0x5A"};
}

void TestCliReports::diff()
{
    QFETCH(Change, change);
    QFETCH(QStringList, lines);

    const RadioImage before = reportImage();
    // The change is applied only to the copy, and the whole image up to ImageMap::Size is
    // compared.
    RadioImage after = before;
    change(after);
    QStringList actual;
    for (const Difference &difference : CompareImages(before, after, ImageMap::Size))
        actual << DifferenceLine(difference);
    // The lines are joined so that a mismatch shows the full lists of actual and expected lines.
    QCOMPARE(actual.join(QLatin1Char('\n')), lines.join(QLatin1Char('\n')));
}

void TestCliReports::compareStopsAtEnd()
{
    const RadioImage before = reportImage();
    RadioImage after = before;
    // Two bytes change, one at the limit and one just below it; CompareImages reads only the first
    // WritableSize bytes, so only the lower one is reported.
    after.set(ImageMap::WritableSize, 0x77);
    after.set(ImageMap::WritableSize - 1, 0x77);
    const QList<Difference> differences = CompareImages(before, after, ImageMap::WritableSize);
    QCOMPARE(differences.size(), 1);
    QCOMPARE(differences.at(0).where, QStringLiteral("Offset 0x2FF"));
}

// The rows fix the format. The name is padded to 6 columns, then two blanks. The bar is 24
// characters, and the fraction is clamped to 0..1. The percentage is rounded and right-aligned in
// 3 columns. A non-empty status follows after two blanks. Worked example: 0.5 gives 12 '#' and 12
// '-', then " 50%".
void TestCliReports::progressLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("line");

    QTest::newRow("start") << "COM3" << 0.0 << ""
                           << "COM3    [------------------------]   0%";
    QTest::newRow("half, with status") << "COM3" << 0.5 << "writing"
                                       << "COM3    [############------------]  50%  writing";
    // 0.996 rounds to 100% and a full bar; the name is longer than 6 columns, so it is not padded
    // but still followed by two blanks.
    QTest::newRow("rounded") << "/dev/ttyUSB0" << 0.996 << ""
                             << "/dev/ttyUSB0  [########################] 100%";
    QTest::newRow("beyond the end") << "COM3" << 1.7 << ""
                                    << "COM3    [########################] 100%";
    QTest::newRow("below zero") << "COM3" << -0.2 << ""
                                << "COM3    [------------------------]   0%";
    // Chinese characters take two columns, so the bars line up.
    QTest::newRow("wide name") << QString::fromUtf8("串口") << 0.25 << ""
                               << QString::fromUtf8("串口    [######------------------]  25%");
}

void TestCliReports::progressLine()
{
    QFETCH(QString, name);
    QFETCH(double, fraction);
    QFETCH(QString, status);
    QFETCH(QString, line);

    // The 6 is the width of the name column in display columns.
    QCOMPARE(ProgressLine(name, 6, fraction, status), line);
}

QTEST_GUILESS_MAIN(TestCliReports)
#include "tst_reports.moc"
