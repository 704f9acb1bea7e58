/*
 * Tests the CSV channel import from start to finish. ImportChannelsCsv parses the bytes against a
 * base image and a band, and returns a ChannelImport. The tests check its readable flag, its
 * problem list and its good count. ApplyChannelImport then writes that result into a copy of the
 * image. Most cases go through importedChannel, which turns either the problems or one channel's
 * description into a single string, so one data row can state the expected outcome. Other tests
 * check the line-numbered problem texts, files that are not channel lists, translated messages,
 * and which image bytes an applied import may change.
 */
#include "ExchangeFixture.h"
#include "exchange/ChannelCsv.h"
#include "platform/Language.h"

#include <QtTest>

using namespace zr515;

class TestCsvImport : public QObject
{
    Q_OBJECT

private slots:
    void filesOtherProgramsWrite_data();
    void filesOtherProgramsWrite();
    void toneColumns_data();
    void toneColumns();
    void transmitUpToTheTransmitLimit();
    void problemsNameTheirLine_data();
    void problemsNameTheirLine();
    void fileThatIsNoChannelList_data();
    void fileThatIsNoChannelList();
    void problemsInChinese();
    void applyChangesOnlyTheChannelArea();
    void recordBitsOfExistingAndNewChannels();
};

namespace {
// Default-constructed band. The expected messages show that it allows 400-470 MHz for both RX and
// TX. transmitUpToTheTransmitLimit builds its own band with a higher upperLimit instead.
const BandState kUhf;  // UHF 400-470 MHz

// Returns the problem lines joined by newlines when the file is unreadable or any row has a
// problem. Otherwise it applies the import to a copy of the built-in default image and returns one
// channel's description. A single QString comparison therefore covers both outcomes, and a channel
// the file leaves out describes as "empty".
QString importedChannel(const QByteArray &csv, int channel, const BandState &band = kUhf)
{
    const RadioImage base = BuiltInDefaultData().image;
    const ChannelImport result = ImportChannelsCsv(csv, base, band);
    if (!result.readable || result.hasProblems())
        return result.problems.join(QLatin1Char('\n'));
    RadioImage image = base;
    ApplyChannelImport(result, image);
    return exchangefixture::describe(image, channel);
}

// Tail of the description for a channel whose row sets no Power, Mode, Skip or Comment: high
// power, wide, scanned, busy0, scramble on, type8. Each expected string is RX|TX|decode|encode
// followed by this tail.
const QString kNewChannel = QStringLiteral("|high|wide|scan|busy0|scramble|type8");
} // namespace

void TestCsvImport::filesOtherProgramsWrite_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    // Only Location and Frequency are required. Without Duplex, TX equals RX, and every other
    // field takes the new-channel defaults.
    QTest::newRow("only the two needed columns: a new channel")
        << QByteArray("Location,Frequency\n3,440.000000\n") << 3
        << "440.00000|440.00000|None|None" + kNewChannel;
    // Columns are found by their header names, not their positions, and Bank is skipped. Tone with
    // rToneFreq 100.0 sets only the encode tone, and Low and NFM give low and narrow.
    QTest::newRow("columns in another order, unknown ones ignored")
        << QByteArray("Frequency,Power,Bank,Location,Mode,Tone,rToneFreq\n441.125000,Low,A,2,NFM,Tone,100.0\n") << 2
        << QStringLiteral("441.12500|441.12500|None|100.0|low|narrow|scan|busy0|scramble|type8");
    // Header names match in any case, and blanks around cells are trimmed. The lower-case skip
    // header is still the Skip column, so " S " marks channel 4 as skipped.
    QTest::newRow("header names in another case, blanks around fields")
        << QByteArray("location , FREQUENCY,skip\n 4 , 440.5 , S \n") << 4
        << QStringLiteral("440.50000|440.50000|None|None|high|wide|skip|busy0|scramble|type8");
    // A doubled quote inside quotes is a literal quote, and commas and line breaks inside quotes
    // stay in the field. In the Comment, busy-lock=qt gives busy2 and scramble=2 gives type2.
    QTest::newRow("quoted fields with commas, quotes and a line break")
        << QByteArray("Location,Name,Frequency,Comment\n\"5\",\"Base, \"\"north\"\"\",\"440.5\",\"busy-lock=qt\n"
                      "scramble=2\"\n")
        << 5 << QStringLiteral("440.50000|440.50000|None|None|high|wide|scan|busy2|scramble|type2");
    // Duplex + adds the Offset, so TX is 440 + 5 = 445.
    QTest::newRow("CRLF line ends")
        << QByteArray("Location,Frequency,Duplex,Offset\r\n1,440.000000,+,5.000000\r\n2,441,,0\r\n") << 1
        << "440.00000|445.00000|None|None" + kNewChannel;
    // A bare CR also ends a line, so location 2 reads as 441.
    QTest::newRow("CR line ends") << QByteArray("Location,Frequency\r1,440\r2,441\r") << 2
                                  << "441.00000|441.00000|None|None" + kNewChannel;
    // A leading UTF-8 byte-order mark does not spoil the first header name.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFLocation,Frequency\n1,440\n") << 1
                                     << "440.00000|440.00000|None|None" + kNewChannel;
    // Blank lines are skipped and the last row needs no line end. Location 7, with an empty Name,
    // still imports.
    QTest::newRow("Name in Chinese, blank lines, no LF at the end")
        << QByteArray("Location,Name,Frequency\n\n6,\xE4\xB8\xAD\xE7\xBB\xA7,462.125\n\n7,,463") << 7
        << "463.00000|463.00000|None|None" + kNewChannel;
    // A Name that is not valid UTF-8 does not stop the row from importing.
    QTest::newRow("Name in a Chinese code page, not UTF-8")
        << QByteArray("Location,Name,Frequency\n2,\xD6\xD0\xBC\xCC,441\n") << 2
        << "441.00000|441.00000|None|None" + kNewChannel;
    // Duplex - subtracts the Offset: 439.125 - 7.6 = 431.525 MHz.
    QTest::newRow("shift down") << QByteArray("Location,Frequency,Duplex,Offset\n1,439.125000,-,7.600000\n") << 1
                                << "439.12500|431.52500|None|None" + kNewChannel;
    QTest::newRow("split: Offset is the TX frequency")
        << QByteArray("Location,Frequency,Duplex,Offset\n1,467.562500,split,462.562500\n") << 1
        << "467.56250|462.56250|None|None" + kNewChannel;
    // Duplex off leaves no TX, shown as -. It therefore drops the encode side of this Cross row,
    // while the decode tone 67.0 from cToneFreq stays.
    QTest::newRow("off: no TX and so no encode tone")
        << QByteArray("Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,CrossMode\n"
                      "1,440.000000,off,0.000000,Cross,88.5,67.0,Tone->Tone\n")
        << 1 << "440.00000|-|67.0|None" + kNewChannel;
    // Duplex words are compared in any case.
    QTest::newRow("Duplex in capitals") << QByteArray("Location,Frequency,Duplex,Offset\n1,440,SPLIT,450\n") << 1
                                        << "440.00000|450.00000|None|None" + kNewChannel;
    // Channel 1 is FM and so wide. Channel 2, the one checked, is NFM and narrow.
    QTest::newRow("FM wide, NFM narrow") << QByteArray("Location,Frequency,Mode\n1,440,FM\n2,441,NFM\n") << 2
                                         << QStringLiteral("441.00000|441.00000|None|None|high|narrow|scan|busy0|scramble|type8");
    // Empty cells are treated like absent columns.
    QTest::newRow("empty Mode and Power cells take the defaults")
        << QByteArray("Location,Frequency,Mode,Power\n1,440,,\n") << 1 << "440.00000|440.00000|None|None" + kNewChannel;
    // Only S marks a channel as skipped, so P still scans. Other letters are refused, as
    // problemsNameTheirLine shows with X.
    QTest::newRow("Skip P still scans") << QByteArray("Location,Frequency,Skip\n1,440,P\n") << 1
                                        << "440.00000|440.00000|None|None" + kNewChannel;
    // A wattage of 2 W or more gives high, and anything smaller gives low: 2W is high and 1.99W is
    // low. A space before W, a lower-case w and a missing leading zero are accepted, and High and
    // Low match in any case.
    for (const auto &[power, level] : {std::pair{"5.0W", "high"}, std::pair{"2W", "high"}, std::pair{"1.99W", "low"},
                                       std::pair{"0.5 W", "low"}, std::pair{"4w", "high"}, std::pair{".5W", "low"},
                                       std::pair{"HIGH", "high"}, std::pair{"low", "low"}}) {
        QTest::addRow("Power %s", power)
            << QByteArray("Location,Frequency,Power\n1,440,") + power + '\n' << 1
            << QStringLiteral("440.00000|440.00000|None|None|%1|wide|scan|busy0|scramble|type8").arg(QLatin1String(level));
    }
    // The key=value words are found among other Comment text. busy-lock=carrier gives busy1 and
    // scramble=5 gives type5.
    QTest::newRow("Comment among other words")
        << QByteArray("Location,Frequency,Comment\n1,440,repeater busy-lock=carrier scramble=5 (north)\n") << 1
        << QStringLiteral("440.00000|440.00000|None|None|high|wide|scan|busy1|scramble|type5");
    // scramble=off turns scrambling off (clear) but keeps type 8, the type a new channel starts
    // with.
    QTest::newRow("Comment scramble off keeps a new channel's type")
        << QByteArray("Location,Frequency,Comment\n1,440,busy-lock=none scramble=off\n") << 1
        << QStringLiteral("440.00000|440.00000|None|None|high|wide|scan|busy0|clear|type8");
    QTest::newRow("Comment without our words: defaults")
        << QByteArray("Location,Frequency,Comment\n1,440,Hilltop repeater\n") << 1
        << "440.00000|440.00000|None|None" + kNewChannel;
    // Channels the file does not name come out empty.
    QTest::newRow("absent channels are empty") << QByteArray("Location,Frequency\n1,440\n") << 2 << "empty";
}

// Compares the whole string, so when a row fails, any problem message shows in the failure output.
void TestCsvImport::filesOtherProgramsWrite()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, channel);
    QFETCH(QString, expected);
    QCOMPARE(importedChannel(csv, channel), expected);
}

void TestCsvImport::toneColumns_data()
{
    QTest::addColumn<QByteArray>("fields");  // Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
    // Expected decode (RX) and encode (TX) tones as describe prints them: None, a CTCSS tone with
    // one decimal, or D plus three digits plus N or I.
    QTest::addColumn<QString>("decode");
    QTest::addColumn<QString>("encode");

    // An empty Tone mode ignores all the tone cells.
    QTest::newRow("none") << QByteArray(",88.5,88.5,023,NN,023,Tone->Tone") << "None" << "None";
    // Tone mode encodes rToneFreq only, so cToneFreq is not used.
    QTest::newRow("Tone") << QByteArray("Tone,88.5,67.0,023,NN,023,Tone->Tone") << "None" << "88.5";
    // A trailing zero is accepted, and the tone prints as 88.5.
    QTest::newRow("Tone with two decimals") << QByteArray("Tone,88.50,67.0,023,NN,023,Tone->Tone") << "None" << "88.5";
    QTest::newRow("Tone between list entries") << QByteArray("Tone,88.8,67.0,023,NN,023,Tone->Tone") << "None" << "88.8";
    // TSQL uses cToneFreq in both directions and ignores rToneFreq.
    QTest::newRow("TSQL") << QByteArray("TSQL,88.5,67.0,023,NN,023,Tone->Tone") << "67.0" << "67.0";
    QTest::newRow("TSQL highest") << QByteArray("TSQL,88.5,254.1,023,NN,023,Tone->Tone") << "254.1" << "254.1";
    QTest::newRow("tsql in lower case") << QByteArray("tsql,88.5,67.0,023,NN,023,Tone->Tone") << "67.0" << "67.0";
    // DTCS uses DtcsCode in both directions. The first DtcsPolarity letter sets the encode side
    // and the second sets the decode side, with R printed as I: in the next row, NR gives encode
    // D754N and decode D754I.
    QTest::newRow("DTCS NN") << QByteArray("DTCS,88.5,88.5,023,NN,023,Tone->Tone") << "D023N" << "D023N";
    QTest::newRow("DTCS NR, RxDtcsCode not used")
        << QByteArray("DTCS,88.5,88.5,754,NR,023,Tone->Tone") << "D754I" << "D754N";
    QTest::newRow("DTCS RR") << QByteArray("DTCS,88.5,88.5,017,rr,023,Tone->Tone") << "D017I" << "D017I";
    // A code without leading zeros is padded, so 23 prints as D023.
    QTest::newRow("DTCS code without leading zero") << QByteArray("DTCS,88.5,88.5,23,NN,023,Tone->Tone") << "D023N" << "D023N";
    // For Cross, CrossMode's left word picks the encode source (rToneFreq or DtcsCode) and its
    // right word picks the decode source (cToneFreq or RxDtcsCode). Here decode is 123.0 and
    // encode is 100.0.
    QTest::newRow("Cross Tone->Tone") << QByteArray("Cross,100.0,123.0,023,NN,023,Tone->Tone") << "123.0" << "100.0";
    // Encode is rToneFreq 151.4. Decode is RxDtcsCode 125 with the second polarity letter R, so it
    // prints as D125I.
    QTest::newRow("Cross Tone->DTCS") << QByteArray("Cross,151.4,88.5,023,NR,125,Tone->DTCS") << "D125I" << "151.4";
    // Encode is DtcsCode 047 with the first polarity letter R, so it prints as D047I. Decode is
    // cToneFreq.
    QTest::newRow("Cross DTCS->Tone") << QByteArray("Cross,88.5,254.1,047,RN,023,DTCS->Tone") << "254.1" << "D047I";
    QTest::newRow("Cross DTCS->DTCS") << QByteArray("Cross,88.5,88.5,023,RN,754,DTCS->DTCS") << "D754N" << "D023I";
    // An empty side of CrossMode leaves that direction at None.
    QTest::newRow("Cross ->Tone") << QByteArray("Cross,88.5,88.8,023,NN,023,->Tone") << "88.8" << "None";
    QTest::newRow("Cross ->DTCS") << QByteArray("Cross,88.5,88.5,023,NR,365,->DTCS") << "D365I" << "None";
    QTest::newRow("Cross DTCS->") << QByteArray("Cross,88.5,88.5,606,NN,023,DTCS->") << "None" << "D606N";
    // Cells that the Cross mode does not use are not checked, so xx, 999 and NX cause no problem.
    QTest::newRow("Cross unused fields not judged")
        << QByteArray("Cross,xx,67.0,999,NX,999,->Tone") << "67.0" << "None";
}

// Puts the seven fields after a fixed Location and Frequency, so only the tone part of the
// description varies.
void TestCsvImport::toneColumns()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, decode);
    QFETCH(QString, encode);
    const QByteArray csv = "Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode\n"
                           "1,440," + fields + "\n";
    QCOMPARE(importedChannel(csv, 1), QStringLiteral("440.00000|440.00000|%1|%2").arg(decode, encode) + kNewChannel);
}

void TestCsvImport::transmitUpToTheTransmitLimit()
{
    // After a read with scramble enabled, a 400-470 band transmits up to 520.
    BandState band;
    // upperLimit raises only the TX bound. RX 470.00001 is still refused against 400-470, while TX
    // may reach 520 but not 520.00001.
    band.upperLimit = 520;
    QCOMPARE(importedChannel("Location,Frequency,Duplex,Offset\n1,470,split,520\n", 1, band),
             "470.00000|520.00000|None|None" + kNewChannel);
    QCOMPARE(importedChannel("Location,Frequency,Duplex,Offset\n1,470.00001,split,520\n", 1, band),
             QStringLiteral("line 2: RX 470.000010 MHz is outside the band 400-470 MHz"));
    QCOMPARE(importedChannel("Location,Frequency,Duplex,Offset\n1,470,split,520.00001\n", 1, band),
             QStringLiteral("line 2: TX 520.000010 MHz is outside the band 400-520 MHz"));
}

void TestCsvImport::problemsNameTheirLine_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("good");

    const QByteArray head = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                            "RxDtcsCode,CrossMode,Mode,Skip,Power,Comment\n";
    const QByteArray fine = "1,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,\n";
    const auto row = [&](const char *text) { return head + fine + text + '\n'; };

    QTest::newRow("RX above the band") << row("2,480.000000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                       << QStringList{"line 3: RX 480.000000 MHz is outside the band 400-470 MHz"} << 1;
    QTest::newRow("RX below the band") << row("2,399.99999,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                       << QStringList{"line 3: RX 399.999990 MHz is outside the band 400-470 MHz"} << 1;
    // TX is RX plus or minus Offset. Both 468 + 5 = 473 and 440 - 500 = -60 fall outside the band.
    QTest::newRow("TX above the band") << row("2,468,+,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                       << QStringList{"line 3: TX 473.000000 MHz is outside the band 400-470 MHz"} << 1;
    QTest::newRow("TX below zero") << row("2,440,-,500,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                   << QStringList{"line 3: TX -60.000000 MHz is outside the band 400-470 MHz"} << 1;
    QTest::newRow("split TX below the band") << row("2,440,split,300,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                             << QStringList{"line 3: TX 300.000000 MHz is outside the band 400-470 MHz"} << 1;
    // A frequency must be a whole multiple of 10 Hz, and 440.000001 MHz is 1 Hz over.
    QTest::newRow("finer than 10 Hz") << row("2,440.000001,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                      << QStringList{"line 3: Frequency 440.000001 MHz is not a whole multiple of 10 Hz"} << 1;
    QTest::newRow("Frequency not a number") << row("2,440 MHz,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                            << QStringList{"line 3: Frequency \"440 MHz\" is not a frequency in MHz"} << 1;
    // An empty Frequency is a problem, unlike an empty Mode or Power.
    QTest::newRow("Frequency empty") << row("2,,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                     << QStringList{"line 3: Frequency \"\" is not a frequency in MHz"} << 1;
    QTest::newRow("Offset not a number") << row("2,440,+,five,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                         << QStringList{"line 3: Offset \"five\" is not a frequency in MHz"} << 1;
    QTest::newRow("Duplex unknown") << row("2,440,x,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                    << QStringList{"line 3: Duplex \"x\" is not one of +, -, split or off"} << 1;
    // A CTCSS tone must lie in 67.0-254.1 Hz with at most one decimal. The message names the
    // column that held the bad value.
    QTest::newRow("CTCSS below 67.0") << row("2,440,,0,Tone,66.9,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                      << QStringList{"line 3: rToneFreq \"66.9\" is not a CTCSS tone the radio takes "
                                                     "(67.0-254.1 Hz, at most one decimal)"} << 1;
    QTest::newRow("CTCSS above 254.1") << row("2,440,,0,TSQL,88.5,254.2,023,NN,023,Tone->Tone,FM,,High,")
                                       << QStringList{"line 3: cToneFreq \"254.2\" is not a CTCSS tone the radio takes "
                                                      "(67.0-254.1 Hz, at most one decimal)"} << 1;
    QTest::newRow("CTCSS finer than a tenth") << row("2,440,,0,Tone,88.55,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                              << QStringList{"line 3: rToneFreq \"88.55\" is not a CTCSS tone the radio "
                                                             "takes (67.0-254.1 Hz, at most one decimal)"} << 1;
    // DCS codes are checked against the codes the radio has. The RxDtcsCode row below shows that
    // Cross Tone->DTCS checks that column.
    QTest::newRow("DCS code the radio lacks") << row("2,440,,0,DTCS,88.5,88.5,024,NN,023,Tone->Tone,FM,,High,")
                                              << QStringList{"line 3: DtcsCode \"024\" is not a DCS code the radio has"} << 1;
    QTest::newRow("DCS code not octal") << row("2,440,,0,Cross,88.5,88.5,023,NN,018,Tone->DTCS,FM,,High,")
                                        << QStringList{"line 3: RxDtcsCode \"018\" is not a DCS code the radio has"} << 1;
    // DtcsPolarity must be exactly two letters, each N or R.
    QTest::newRow("DCS polarity") << row("2,440,,0,DTCS,88.5,88.5,023,NI,023,Tone->Tone,FM,,High,")
                                  << QStringList{"line 3: DtcsPolarity \"NI\" is not two letters N or R"} << 1;
    QTest::newRow("tone mode") << row("2,440,,0,DCS,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                               << QStringList{"line 3: Tone \"DCS\" is not one of Tone, TSQL, DTCS or Cross"} << 1;
    QTest::newRow("cross mode") << row("2,440,,0,Cross,88.5,88.5,023,NN,023,Tone->DCS,FM,,High,")
                                << QStringList{"line 3: CrossMode \"Tone->DCS\" is not a cross mode the radio has"} << 1;
    QTest::newRow("cross mode without sides") << row("2,440,,0,Cross,88.5,88.5,023,NN,023,->,FM,,High,")
                                              << QStringList{"line 3: CrossMode \"->\" is not a cross mode the radio has"} << 1;
    QTest::newRow("Mode") << row("2,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,AM,,High,")
                          << QStringList{"line 3: Mode \"AM\" is neither FM nor NFM"} << 1;
    QTest::newRow("Skip") << row("2,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,X,High,")
                          << QStringList{"line 3: Skip \"X\" is neither empty nor S"} << 1;
    QTest::newRow("Power") << row("2,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,Medium,")
                           << QStringList{"line 3: Power \"Medium\" is neither High, Low nor a wattage such as 5.0W"} << 1;
    QTest::newRow("busy lock-out") << row("2,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,busy-lock=always")
                                   << QStringList{"line 3: Comment: busy-lock \"always\" is not none, carrier or qt"} << 1;
    QTest::newRow("scramble type") << row("2,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,scramble=9")
                                   << QStringList{"line 3: Comment: scramble \"9\" is not off or 1-8"} << 1;
    // Location must be a whole number from 1 to 16.
    QTest::newRow("Location 0") << row("0,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                << QStringList{"line 3: Location \"0\" is not a channel number 1-16"} << 1;
    QTest::newRow("Location 17") << row("17,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                 << QStringList{"line 3: Location \"17\" is not a channel number 1-16"} << 1;
    QTest::newRow("Location not a number") << row("two,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                           << QStringList{"line 3: Location \"two\" is not a channel number 1-16"} << 1;
    // A repeated location is refused, and the message names the line that used it first.
    QTest::newRow("Location used twice") << row("1,441,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,")
                                         << QStringList{"line 3: Location 1 is already used on line 2"} << 1;
    // One row reports all its problems, in the order shown, instead of stopping at the first. Its
    // bad Offset with Duplex + adds no separate TX message.
    QTest::newRow("every problem of a line")
        << row("3,480,+,x,Tone,50.0,88.5,023,NN,023,Tone->Tone,WFM,,High,")
        << QStringList{"line 3: RX 480.000000 MHz is outside the band 400-470 MHz",
                       "line 3: Offset \"x\" is not a frequency in MHz",
                       "line 3: rToneFreq \"50.0\" is not a CTCSS tone the radio takes (67.0-254.1 Hz, at most one decimal)",
                       "line 3: Mode \"WFM\" is neither FM nor NFM"}
        << 1;
    QTest::newRow("problems on several lines")
        << QByteArray(head + fine + "2,480\n3,440,,0,,88.5,88.5,023,NN,023,Tone->Tone,AM\n4,441\n5,442\n")
        << QStringList{"line 3: RX 480.000000 MHz is outside the band 400-470 MHz",
                       "line 4: Mode \"AM\" is neither FM nor NFM"}
        << 3;
    QTest::newRow("lines inside quotes and blank lines are counted")
        << QByteArray("Location,Name,Frequency\n1,\"two\nlines\",440\n\n2,,480\n")
        << QStringList{"line 5: RX 480.000000 MHz is outside the band 400-470 MHz"} << 1;
    // The unclosed quote takes in the rest of the file, so location 3 never imports. The problem
    // names the line where that row starts, and the file still counts as readable, with the one
    // earlier row good.
    QTest::newRow("quoted field never closed")
        << QByteArray("Location,Frequency,Name\n1,440,ok\n2,441,\"open\n3,442,x\n")
        << QStringList{"line 3: a quoted field is not closed"} << 1;
}

void TestCsvImport::problemsNameTheirLine()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, problems);
    QFETCH(int, good);
    RadioImage base = BuiltInDefaultData().image;
    // Channel 3 starts out filled. No case imports location 3, so the last check shows that
    // applying the result clears it, even when the file does not mention it.
    exchangefixture::put(base, {3, "445", "445", "None", "None", 0, 0x30, 0xF8, true});
    const ChannelImport result = ImportChannelsCsv(csv, base, kUhf);
    // Row problems do not make the file unreadable.
    QVERIFY(result.readable);
    QCOMPARE(result.problems, problems);
    QCOMPARE(result.goodCount, good);
    // The good channels are there; a bad row leaves its location empty.
    RadioImage image = base;
    ApplyChannelImport(result, image);
    // Only the RX field of channel 1 is compared, because the rest depends on the options set in
    // the fine row.
    QCOMPARE(exchangefixture::describe(image, 1).section(QLatin1Char('|'), 0, 0), QStringLiteral("440.00000"));
    QCOMPARE(exchangefixture::describe(image, 3), QStringLiteral("empty"));
}

void TestCsvImport::fileThatIsNoChannelList_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("empty file") << QByteArray() << QStringList{"line 1: the file holds no header row"};
    // A line whose cells are all blank counts as a blank line.
    QTest::newRow("only blank lines") << QByteArray("\r\n\n , ,\n") << QStringList{"line 1: the file holds no header row"};
    QTest::newRow("no Frequency column") << QByteArray("Location,Name\n1,x\n")
                                         << QStringList{"line 1: the column Frequency is missing"};
    QTest::newRow("data without a header")
        << QByteArray("\n1,,440.000000,,0.000000\n")
        << QStringList{"line 2: the column Location is missing", "line 2: the column Frequency is missing"};
}

void TestCsvImport::fileThatIsNoChannelList()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, problems);
    // A realistic image makes the final check meaningful: an unreadable result applies nothing and
    // leaves every byte as it was.
    const RadioImage base = exchangefixture::realisticImage();
    const ChannelImport result = ImportChannelsCsv(csv, base, kUhf);
    QVERIFY(!result.readable);
    QCOMPARE(result.problems, problems);
    QCOMPARE(result.goodCount, 0);
    RadioImage image = base;
    ApplyChannelImport(result, image);
    QVERIFY(image == base);
}

void TestCsvImport::problemsInChinese()
{
    // Messages are translated when ImportChannelsCsv builds them. The language is set back with
    // InstallLanguage(true) before comparing, because a failing QCOMPARE returns early and would
    // otherwise leave the next tests in the other language. Column names such as Mode stay
    // untranslated.
    InstallLanguage(false);
    const ChannelImport result =
        ImportChannelsCsv("Location,Frequency,Mode\n1,480,FM\n2,440,AM\n", BuiltInDefaultData().image, kUhf);
    InstallLanguage(true);
    QCOMPARE(result.problems,
             (QStringList{QString::fromUtf8("第 2 行：接收频率 480.000000 MHz 超出频段 400-470 MHz"),
                          QString::fromUtf8("第 3 行：Mode \"AM\" 既不是 FM 也不是 NFM")}));
}

void TestCsvImport::applyChangesOnlyTheChannelArea()
{
    RadioImage base = exchangefixture::realisticImage();
    // Every byte from offset 768 to the end gets offset * 7, truncated to a byte, and the Password
    // byte is set too. Any write outside the channel area would then change a value that the loop
    // below compares.
    for (int offset = 768; offset < ImageMap::Size; ++offset)
        base.set(offset, static_cast<uint8_t>(offset * 7));
    base.set(ImageMap::Password, 0x31);
    // The file names channels 9 and 2 out of order, and both import.
    const ChannelImport result = ImportChannelsCsv("Location,Frequency\n9,450\n2,441\n", base, kUhf);
    QCOMPARE(result.goodCount, 2);
    RadioImage image = base;
    ApplyChannelImport(result, image);

    // End of the channel records: the table start plus one record for each channel.
    const int channelsEnd = ImageMap::ChannelTable + ImageMap::ChannelCount * ImageMap::ChannelRecordSize;
    for (int offset = 0; offset < ImageMap::Size; ++offset) {
        // The import may change only the channel records and the two ScanBitmap bytes.
        const bool channelArea = (offset >= ImageMap::ChannelTable && offset < channelsEnd)
                                 || offset == ImageMap::ScanBitmap || offset == ImageMap::ScanBitmap + 1;
        if (!channelArea)
            QVERIFY2(image.at(offset) == base.at(offset), qPrintable(QString::number(offset)));
    }
    // Every channel the file did not name must be sixteen 0xFF bytes and must not be in the scan
    // list.
    for (int channel = 1; channel <= ImageMap::ChannelCount; ++channel) {
        if (channel == 2 || channel == 9)
            continue;
        QCOMPARE(exchangefixture::recordBytes(image, channel), QByteArray(16, '\xFF'));
        // GetScanAdd takes a zero-based index, hence channel - 1.
        QVERIFY(!GetScanAdd(image, channel - 1));
    }
    QCOMPARE(exchangefixture::describe(image, 9), "450.00000|450.00000|None|None" + kNewChannel);
}

void TestCsvImport::recordBitsOfExistingAndNewChannels()
{
    // Channel 1 exists with bits the program does not interpret; channel 2 is
    // empty. The import overwrites every field of channel 1 and keeps those
    // bits; channel 2 starts as the grid starts a new channel.
    RadioImage base = BuiltInDefaultData().image;
    exchangefixture::put(base, {1, "445", "445", "67.0", "D023N", 0xE7, 0x4F, 0xAD, false});
    // Byte 14 of channel 1's record is set to 0x12. The expected record below still holds 12 at
    // that position after the import rewrites the channel.
    base.set(ChannelOffset(0) + 14, 0x12);
    const ChannelImport result = ImportChannelsCsv(
        "Location,Frequency,Duplex,Offset,Tone,cToneFreq,Mode,Power,Comment\n"
        "1,440,+,5,TSQL,100.0,FM,High,busy-lock=carrier scramble=off\n"
        "2,441,,0,,88.5,NFM,Low,busy-lock=qt scramble=2\n",
        base, kUhf);
    QCOMPARE(result.problems, QStringList());
    RadioImage image = base;
    ApplyChannelImport(result, image);
    // Records are compared as spaced hex, so a mismatch shows which byte differs.
    QCOMPARE(exchangefixture::recordBytes(image, 1).toHex(' '),
             QByteArray("00 00 00 44 00 00 50 44 e8 03 e8 03 ef 7f 12 ad"));
    QCOMPARE(exchangefixture::recordBytes(image, 2).toHex(' '),
             QByteArray("00 00 10 44 00 00 10 44 ff ff ff ff 10 80 ff f1"));
    // Both imported channels are in the scan list, since neither row sets Skip.
    QVERIFY(GetScanAdd(image, 0));
    QVERIFY(GetScanAdd(image, 1));
}

QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
