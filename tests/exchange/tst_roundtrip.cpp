/*
 * Checks that exporting a configuration's channels to CSV and importing the text back into the
 * same configuration reproduces the radio image. roundTrip runs export, import and apply in that
 * order and fails the test if the import is unreadable or reports any problem. firstDifference
 * then compares the result with the source byte by byte. The tests cover a realistic image, every
 * entry of the tone list, the edges of each band, and channels whose bytes the grid cannot show.
 */
#include "ExchangeFixture.h"
#include "exchange/ChannelCsv.h"
#include "model/OptionLists.h"

#include <QtTest>

using namespace zr515;

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void realisticConfigurationByteForByte();
    void everyToneOnEitherSide();
    void bandEdges_data();
    void bandEdges();
    void undecodableBytesKeepWhatTheGridShows();
};

namespace {
// Exports, imports into the same configuration and applies; the import must
// be clean and hold every used channel.
RadioImage roundTrip(const RadioImage &image, const BandState &band)
{
    const ChannelImport result = ImportChannelsCsv(ExportChannelsCsv(image), image, band);
    // QVERIFY and QCOMPARE end their function with a plain return on failure, which cannot compile
    // in a function returning RadioImage. Wrapping them in a void lambda records the failure, and
    // roundTrip still goes on to return the applied image.
    [&] {
        QVERIFY(result.readable);
        QCOMPARE(result.problems, QStringList());
    }();
    // Applying onto a copy leaves the caller's image untouched as the reference to compare
    // against.
    RadioImage back = image;
    ApplyChannelImport(result, back);
    return back;
}

QString firstDifference(const RadioImage &a, const RadioImage &b)
{
    // Returns the first differing offset as text, such as "offset 7: 30 != 31" in hex, padded to
    // width two with spaces. An empty string means all ImageMap::Size bytes agree, which is what
    // callers compare against QString().
    for (int i = 0; i < ImageMap::Size; ++i)
        if (a.at(i) != b.at(i))
            return QStringLiteral("offset %1: %2 != %3").arg(i).arg(a.at(i), 2, 16).arg(b.at(i), 2, 16);
    return {};
}
} // namespace

void TestRoundTrip::realisticConfigurationByteForByte()
{
    const RadioImage image = exchangefixture::realisticImage();
    // BandState() is the default band; the bandEdges test supplies explicit limits instead.
    QCOMPARE(firstDifference(roundTrip(image, BandState()), image), QString());
}

void TestRoundTrip::everyToneOnEitherSide()
{
    // Each entry of the tone list as decode only, as encode only, on both
    // sides, and against a partner of the other kind.
    RadioImage image = BuiltInDefaultData().image;
    const QStringList tones = FillToneList();
    for (const QString &tone : tones) {
        const QByteArray t = tone.toLatin1();
        // The partner is of the other kind: a DCS code such as "D023I" is paired with the CTCSS
        // value "151.4", and any other entry gets "D023I".
        const char *other = tone.startsWith(QLatin1Char('D')) ? "151.4" : "D023I";
        exchangefixture::put(image, {1, "440", "440", t.constData(), "None", 0x00, 0x30, 0xF8, true});
        exchangefixture::put(image, {2, "440", "445", "None", t.constData(), 0x08, 0x20, 0xF1, false});
        exchangefixture::put(image, {3, "440", "435", t.constData(), t.constData(), 0x10, 0x90, 0xF5, true});
        exchangefixture::put(image, {4, "440", "440", t.constData(), other, 0x00, 0x00, 0xF8, true});
        exchangefixture::put(image, {5, "440", "440", other, t.constData(), 0x00, 0xB0, 0xF7, true});
        // Passing nullptr leaves this channel's TX text unset.
        exchangefixture::put(image, {6, "440", nullptr, t.constData(), "None", 0x00, 0x30, 0xF8, true});
        // Every tone gets its own round trip, and QCOMPARE stops at the first tone whose image
        // differs.
        QCOMPARE(firstDifference(roundTrip(image, BandState()), image), QString());
    }
}

void TestRoundTrip::bandEdges_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("upperLimit");
    // In the first three rows the upper limit equals the band top. The last row lets TX reach 520
    // while the band ends at 470.
    QTest::newRow("VHF 136-174") << 136 << 174 << 174;
    QTest::newRow("UHF 350-370") << 350 << 370 << 370;
    QTest::newRow("UHF 490-512") << 490 << 512 << 512;
    QTest::newRow("UHF 400-470, TX to 520") << 400 << 470 << 520;
}

void TestRoundTrip::bandEdges()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, upperLimit);
    BandState band;
    band.low = low;
    band.high = high;
    band.upperLimit = upperLimit;
    const QByteArray lowText = QByteArray::number(low);
    const QByteArray highText = QByteArray::number(high);
    const QByteArray limitText = QByteArray::number(upperLimit);
    // Builds the highest value just under the top as text, for example "173.99999" when high is
    // 174.
    const QByteArray justBelow = QByteArray::number(high - 1) + ".99999";
    RadioImage image = BuiltInDefaultData().image;
    // Channel 1 receives at the band bottom and transmits at the upper limit. Channel 2 swaps to
    // the top and the bottom. Channel 16 sits just below the top on both sides.
    exchangefixture::put(image, {1, lowText.constData(), limitText.constData(), "67.0", "D754I", 0, 0x30, 0xF8, true});
    exchangefixture::put(image, {2, highText.constData(), lowText.constData(), "None", "None", 0, 0x30, 0xF8, true});
    exchangefixture::put(image, {16, justBelow.constData(), justBelow.constData(), "None", "254.1", 0, 0x30, 0xF8, false});
    QCOMPARE(firstDifference(roundTrip(image, band), image), QString());
}

void TestRoundTrip::undecodableBytesKeepWhatTheGridShows()
{
    // A channel whose RX the grid cannot show is empty after the round trip;
    // a CTCSS word of 254.4 Hz or more shows "None" and becomes "None".
    RadioImage image = exchangefixture::realisticImage();
    // Channel 14 is given an RX of 600, which lies outside every band used in these tests.
    exchangefixture::put(image, {14, "600", "600", "None", "None", 0x00, 0x30, 0xF8, true});
    // Index 0 is zero-based, the same indexing GetScanAdd(back, 13) uses below for channel 14.
    SetDecodeTone(image, 0, ToneWord{0xF0, 0x09});
    const RadioImage back = roundTrip(image, BandState());
    // Every channel's grid description must match, including channel 1's out-of-range tone, which
    // the grid shows as "None".
    for (int channel = 1; channel <= ImageMap::ChannelCount; ++channel)
        QCOMPARE(exchangefixture::describe(back, channel), exchangefixture::describe(image, channel));
    // Channel 14 comes back as an empty record of sixteen 0xFF bytes.
    QCOMPARE(exchangefixture::recordBytes(back, 14), QByteArray(16, '\xFF'));
    // The emptied channel also loses its scan-add flag.
    QVERIFY(!GetScanAdd(back, 13));
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
