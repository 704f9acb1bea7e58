/*
 * Tests the channel CSV export byte for byte. One test compares the fixture image's export with a
 * golden file, another pins the header line and LF endings, and another shows that only used
 * channels appear, in channel order. rowOfOneChannel builds an image holding a single channel from
 * editor texts and option bytes, then compares its one row, covering duplex, tone modes, DTCS
 * polarity and the option columns. The last test checks that switching the language leaves the
 * export unchanged.
 */
#include "ExchangeFixture.h"
#include "exchange/ChannelCsv.h"
#include "platform/Language.h"

#include <QtTest>

using namespace zr515;

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void realisticConfigurationMatchesGolden();
    void header();
    void onlyUsedChannelsInChannelOrder();
    void rowOfOneChannel_data();
    void rowOfOneChannel();
    void textsDoNotFollowTheLanguage();
};

namespace {
// The export of an image that holds only the given channel, header cut off.
QByteArray rowFor(const exchangefixture::Channel &channel)
{
    // The default image is not cleared, so this relies on it holding no used channel, as
    // onlyUsedChannelsInChannelOrder asserts.
    RadioImage image = BuiltInDefaultData().image;
    exchangefixture::put(image, channel);
    const QByteArray csv = ExportChannelsCsv(image);
    // Drops the header and its LF, leaving the one row with its own LF.
    return csv.mid(csv.indexOf('\n') + 1);
}
} // namespace

void TestCsvExport::realisticConfigurationMatchesGolden()
{
    const QByteArray golden = exchangefixture::readFixture(QStringLiteral("realistic.csv"));
    // readFixture returns nothing when the file or the source-directory variable is missing, so
    // this turns that case into a clear failure.
    QVERIFY(!golden.isEmpty());
    const QByteArray csv = ExportChannelsCsv(exchangefixture::realisticImage());
    // The line-by-line compare first names the first differing line; value() gives an empty array
    // past the end, so extra lines on either side also show up.
    if (csv != golden) {
        const QList<QByteArray> got = csv.split('\n');
        const QList<QByteArray> want = golden.split('\n');
        for (int i = 0; i < qMax(got.size(), want.size()); ++i)
            QCOMPARE(got.value(i), want.value(i));
    }
    QCOMPARE(csv, golden);
}

void TestCsvExport::header()
{
    const QByteArray csv = ExportChannelsCsv(exchangefixture::realisticImage());
    // left() keeps the LF, so the line ending is checked too.
    QCOMPARE(csv.left(csv.indexOf('\n') + 1),
             QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"));
    QVERIFY(!csv.contains('\r'));
}

void TestCsvExport::onlyUsedChannelsInChannelOrder()
{
    RadioImage image = BuiltInDefaultData().image;
    // Channel 9 is put before 2, yet 2 must come first.
    exchangefixture::put(image, {9, "445", "445", "None", "None", 0, 0x30, 0xF8, true});
    exchangefixture::put(image, {2, "440", "440", "None", "None", 0, 0x30, 0xF8, true});
    // An RX the grid cannot show (outside 50-520 MHz) is an empty channel.
    exchangefixture::put(image, {5, "600", "600", "None", "None", 0, 0x30, 0xF8, true});
    const QList<QByteArray> lines = ExportChannelsCsv(image).split('\n');
    // Splitting text that ends in LF gives a trailing empty item, so two rows make four items, and
    // channel 5 at 600 MHz is left out.
    QCOMPARE(lines.size(), 4);  // header, two rows, nothing after the last LF
    // The columns are number, empty name, then RX with six decimals.
    QVERIFY(lines.at(1).startsWith("2,,440.000000,"));
    QVERIFY(lines.at(2).startsWith("9,,445.000000,"));
    QCOMPARE(lines.at(3), QByteArray());
}

void TestCsvExport::rowOfOneChannel_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");  // empty: no TX
    QTest::addColumn<QString>("decode");
    QTest::addColumn<QString>("encode");
    QTest::addColumn<int>("optionA");
    QTest::addColumn<int>("optionB");
    QTest::addColumn<int>("optionC");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<QByteArray>("row");

    // Tail for options 0, 0x30, 0xF8 with scan on: 0x10 gives FM, 0x20 gives High, no Skip mark,
    // no busy lock and scramble off.
    const QByteArray tail = ",FM,5.00,,High,busy-lock=none scramble=off,,,,\n";
    QTest::newRow("simplex, no tones") << 1 << "438.5" << "438.5" << "None" << "None" << 0 << 0x30 << 0xF8 << true
                                       << "1,,438.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    QTest::newRow("shift up") << 16 << "433" << "438.0125" << "None" << "None" << 0 << 0x30 << 0xF8 << true
                              << "16,,433.000000,+,5.012500,,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    // 439.12501 minus 431.525 gives offset 7.600010, which checks 10 Hz resolution; TX below RX
    // gives "-".
    QTest::newRow("shift down, 10 Hz") << 3 << "439.12501" << "431.525" << "None" << "None" << 0 << 0x30 << 0xF8
                                       << true << "3,,439.125010,-,7.600010,,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    QTest::newRow("no TX") << 4 << "460.125" << "" << "None" << "None" << 0 << 0x30 << 0xF8 << true
                           << "4,,460.125000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    QTest::newRow("Tone") << 1 << "440" << "440" << "None" << "88.5" << 0 << 0x30 << 0xF8 << true
                          << "1,,440.000000,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    // A tone of 88.8 is written as is into rToneFreq.
    QTest::newRow("Tone off the list") << 1 << "440" << "440" << "None" << "88.8" << 0 << 0x30 << 0xF8 << true
                                       << "1,,440.000000,,0.000000,Tone,88.8,88.5,023,NN,023,Tone->Tone" + tail;
    // When decode equals encode, the mode is TSQL, with the tone in cToneFreq and rToneFreq at its
    // 88.5 default.
    QTest::newRow("TSQL") << 1 << "440" << "440" << "67.0" << "67.0" << 0 << 0x30 << 0xF8 << true
                          << "1,,440.000000,,0.000000,TSQL,88.5,67.0,023,NN,023,Tone->Tone" + tail;
    QTest::newRow("DTCS") << 1 << "440" << "440" << "D023N" << "D023N" << 0 << 0x30 << 0xF8 << true
                          << "1,,440.000000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone" + tail;
    // The polarity's first letter is TX and its second is RX, so an inverted decode gives NR and
    // an inverted encode gives RN.
    QTest::newRow("DTCS, RX inverted") << 1 << "440" << "440" << "D754I" << "D754N" << 0 << 0x30 << 0xF8 << true
                                       << "1,,440.000000,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone" + tail;
    QTest::newRow("DTCS, TX inverted") << 1 << "440" << "440" << "D017N" << "D017I" << 0 << 0x30 << 0xF8 << true
                                       << "1,,440.000000,,0.000000,DTCS,88.5,88.5,017,RN,017,Tone->Tone" + tail;
    // In Cross mode, the encode tone goes to rToneFreq, the decode tone to cToneFreq, an encode
    // DTCS to DtcsCode and a decode DTCS to RxDtcsCode.
    QTest::newRow("Tone->Tone") << 1 << "440" << "440" << "123.0" << "100.0" << 0 << 0x30 << 0xF8 << true
                                << "1,,440.000000,,0.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone" + tail;
    QTest::newRow("Tone->DTCS") << 1 << "440" << "440" << "D125I" << "151.4" << 0 << 0x30 << 0xF8 << true
                                << "1,,440.000000,,0.000000,Cross,151.4,88.5,023,NR,125,Tone->DTCS" + tail;
    QTest::newRow("DTCS->Tone") << 1 << "440" << "440" << "254.1" << "D047I" << 0 << 0x30 << 0xF8 << true
                                << "1,,440.000000,,0.000000,Cross,88.5,254.1,047,RN,023,DTCS->Tone" + tail;
    QTest::newRow("DTCS->DTCS") << 1 << "440" << "440" << "D754N" << "D023I" << 0 << 0x30 << 0xF8 << true
                                << "1,,440.000000,,0.000000,Cross,88.5,88.5,023,RN,754,DTCS->DTCS" + tail;
    QTest::newRow("->Tone") << 1 << "440" << "440" << "88.8" << "None" << 0 << 0x30 << 0xF8 << true
                            << "1,,440.000000,,0.000000,Cross,88.5,88.8,023,NN,023,->Tone" + tail;
    QTest::newRow("->DTCS") << 1 << "440" << "440" << "D365I" << "None" << 0 << 0x30 << 0xF8 << true
                            << "1,,440.000000,,0.000000,Cross,88.5,88.5,023,NR,365,->DTCS" + tail;
    QTest::newRow("DTCS->") << 1 << "440" << "440" << "None" << "D606N" << 0 << 0x30 << 0xF8 << true
                            << "1,,440.000000,,0.000000,Cross,88.5,88.5,606,NN,023,DTCS->" + tail;
    // put skips the encode tone without TX, so only the decode side is left, read as ->Tone.
    QTest::newRow("decode only, no TX") << 1 << "440" << "" << "67.0" << "None" << 0 << 0x30 << 0xF8 << true
                                        << "1,,440.000000,off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone" + tail;
    // B 0x80 without 0x30 gives scramble, NFM and Low; C 0xF2 & 7 = 2 gives scramble=3; scan off
    // gives S.
    QTest::newRow("narrow low, not scanned, carrier, scramble 3")
        << 1 << "440" << "440" << "None" << "None" << 0x08 << 0x80 << 0xF2 << false
        << QByteArray("1,,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,"
                      "busy-lock=carrier scramble=3,,,,\n");
    // A 0xF7 clears 0x08 but sets 0x10, so it reads qt; the other bits set in each byte do not
    // change the row.
    QTest::newRow("QT/DQT, scramble 8, other bits set")
        << 1 << "440" << "440" << "None" << "None" << 0xF7 << 0xFF << 0xFF << true
        << QByteArray("1,,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,"
                      "busy-lock=qt scramble=8,,,,\n");
    // With both busy bits 0x08 and 0x10 set, the row reads none, the same as with neither.
    QTest::newRow("busy bits 3 read as none")
        << 1 << "440" << "440" << "None" << "None" << 0x18 << 0x30 << 0xF8 << true
        << "1,,440.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone" + tail;
}

void TestCsvExport::rowOfOneChannel()
{
    QFETCH(int, number);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, decode);
    QFETCH(QString, encode);
    QFETCH(int, optionA);
    QFETCH(int, optionB);
    QFETCH(int, optionC);
    QFETCH(bool, scan);
    QFETCH(QByteArray, row);
    // Channel keeps raw pointers, so these arrays must outlive the rowFor call to keep constData
    // valid.
    const QByteArray rxText = rx.toLatin1();
    const QByteArray txText = tx.toLatin1();
    const QByteArray decodeText = decode.toLatin1();
    const QByteArray encodeText = encode.toLatin1();
    QCOMPARE(rowFor({number, rxText.constData(), tx.isEmpty() ? nullptr : txText.constData(),
                     decodeText.constData(), encodeText.constData(), static_cast<uint8_t>(optionA),
                     static_cast<uint8_t>(optionB), static_cast<uint8_t>(optionC), scan}),
             row);
}

void TestCsvExport::textsDoNotFollowTheLanguage()
{
    const QByteArray english = ExportChannelsCsv(exchangefixture::realisticImage());
    InstallLanguage(false);
    const QByteArray chinese = ExportChannelsCsv(exchangefixture::realisticImage());
    // English is restored before the compare, so a failure cannot leave Chinese installed.
    InstallLanguage(true);
    QCOMPARE(chinese, english);
}

// The export needs no GUI, so the guiless main is enough.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
