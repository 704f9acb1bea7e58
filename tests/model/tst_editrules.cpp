/*
 * Tests the shared channel edit rules by committing typed RX, TX and tone text into an image and
 * comparing the record bytes written, along with the text filters that entry boxes use. Each row
 * gives the typed text, the band, and the caller or style. The test checks the returned text, the
 * out-of-range warning and the bytes, and in rx it also checks that no other channel changed.
 * withStaleChannel4 prepares the channel 4 cases, and hex turns bytes into the spaced lower-case
 * form the rows are written in.
 */
#include "model/EditRules.h"
#include "tests/support/ChannelFixture.h"

#include <QTest>

using namespace zr515;
using fixture::recordBytes;

namespace {
// toHex(' ') produces lower-case byte pairs separated by spaces, which matches the literal rows.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

const BandState kUhf{QStringLiteral("UHF"), 400, 470, 470};
// This band has the same receive range as kUhf, but its transmit limit is 520 instead of 470.
const BandState kUhfScramble{QStringLiteral("UHF"), 400, 470, 520};
const BandState kVhf{QStringLiteral("VHF"), 136, 174, 174};

// The fixture image with channel 4 left over from an earlier life: its RX
// does not decode, but its TX and encode tone bytes still do.
RadioImage withStaleChannel4()
{
    RadioImage image = fixture::channelImage();
    // Index 3 is channel 4; only TX and the encode tone are written, so the RX bytes stay as the
    // fixture left them.
    SetTxBytes(image, 3, EncodeFrequency(QStringLiteral("430.00000")));
    SetEncodeTone(image, 3, EncodeToneText(QStringLiteral("88.5")));
    return image;
}
} // namespace

// The rules every channel editor shares, checked once against the record
// bytes they write (channel numbers here are 1-based, as the user sees them).
class TestEditRules : public QObject
{
    Q_OBJECT

private slots:
    void rx_data();
    void rx();
    void tx_data();
    void tx();
    void tone_data();
    void tone();
    void filters_data();
    void filters();
};

void TestEditRules::rx_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<BandState>("band");
    QTest::addColumn<int>("caller");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("scan");

    // The caller is stored as an int column and cast back to NewChannelCaller in rx().
    const int grid = int(NewChannelCaller::Grid);
    const int edit = int(NewChannelCaller::ChannelEdit);
    // 145.025 is stored as the BCD digits 14502500, low byte first, giving 00 25 50 14, once for
    // RX and once for TX; the tone words are ff ff, and the last byte is f7 from the grid and f8
    // from the edit window.
    QTest::newRow("new channel from the grid")
        << 6 << "145.025" << kVhf << grid << "145.02500" << false
        << QByteArray("00 25 50 14 00 25 50 14 ff ff ff ff 00 b0 ff f7") << true;
    QTest::newRow("new channel from the edit window")
        << 6 << "438.5" << kUhf << edit << "438.50000" << false
        << QByteArray("00 00 85 43 00 00 85 43 ff ff ff ff 00 b0 ff f8") << true;
    // 480 lies above the 470 upper limit, so it is written as 470 and the warning flag is set.
    QTest::newRow("above the band is clamped with a warning")
        << 6 << "480" << kUhf << grid << "470.00000" << true
        << QByteArray("00 00 00 47 00 00 00 47 ff ff ff ff 00 b0 ff f7") << true;
    // A dot alone has no value, so the band's lower edge of 400 is used, again with a warning.
    QTest::newRow("a lone dot is the band's lower edge")
        << 6 << "." << kUhf << grid << "400.00000" << true
        << QByteArray("00 00 00 40 00 00 00 40 ff ff ff ff 00 b0 ff f7") << true;
    // Channel 1 already has a TX of 438.5 (00 00 85 43), and it stays when only RX changes.
    QTest::newRow("existing channel keeps its TX")
        << 1 << "439" << kUhf << grid << "439.00000" << false
        << QByteArray("00 00 90 43 00 00 85 43 9e 02 13 20 00 30 ff f8") << true;
    // Channel 3 has no TX, so its TX is set equal to the new RX, while its decode tone ec a1
    // stays.
    QTest::newRow("existing channel without TX transmits on RX")
        << 3 << "461" << kUhf << edit << "461.00000" << false
        << QByteArray("00 00 10 46 00 00 10 46 ec a1 ff ff 00 30 ff f8") << true;
    // The stale TX is overwritten with the new RX, the stale encode tone 75 03 stays, and the last
    // bytes match a new channel from the grid.
    QTest::newRow("an empty channel's stale TX is replaced")
        << 4 << "440" << kUhf << grid << "440.00000" << false
        << QByteArray("00 00 00 44 00 00 00 44 ff ff 75 03 00 b0 ff f7") << true;
    // Empty text fills all sixteen record bytes with 0xFF and turns off scan-add.
    QTest::newRow("empty text empties the channel")
        << 1 << "" << kUhf << grid << "" << false << QByteArray(16, char(0xFF)).toHex(' ') << false;
}

void TestEditRules::rx()
{
    QFETCH(int, channel);
    QFETCH(QString, typed);
    QFETCH(BandState, band);
    QFETCH(int, caller);
    QFETCH(QByteArray, record);

    RadioImage image = withStaleChannel4();
    const RadioImage before = image;
    const FrequencyEdit result = CommitRxText(image, channel - 1, typed, band, NewChannelCaller(caller));
    QTEST(result.text, "text");
    QTEST(result.outOfRange, "warning");
    QCOMPARE(hex(recordBytes(image, channel)), record);
    QTEST(GetScanAdd(image, channel - 1), "scan");
    // Every other channel's record must equal its copy taken before the commit.
    for (int other = 1; other <= ImageMap::ChannelCount; ++other)
        if (other != channel)
            QCOMPARE(recordBytes(image, other), recordBytes(before, other));
}

void TestEditRules::tx_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<BandState>("band");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QByteArray>("txAndTones");  // bytes +4 .. +11

    const int grid = int(TxEditStyle::Grid);
    const int edit = int(TxEditStyle::ChannelEdit);
    const int copy = int(TxEditStyle::FrequencyCopy);
    QTest::newRow("grid sets TX") << 1 << "445" << kUhf << grid << "445.00000" << false
                                  << QByteArray("00 00 50 44 9e 02 13 20");
    // Clearing TX from the grid or the edit window also clears the encode tone to ff ff, while
    // frequency copy, in the next rows, clears TX only.
    QTest::newRow("grid clears TX and encode") << 1 << "" << kUhf << grid << "" << false
                                               << QByteArray("ff ff ff ff 9e 02 ff ff");
    QTest::newRow("edit window clears TX and encode") << 1 << "" << kUhf << edit << "" << false
                                                      << QByteArray("ff ff ff ff 9e 02 ff ff");
    QTest::newRow("frequency copy clears TX only") << 1 << "" << kUhf << copy << "" << false
                                                   << QByteArray("ff ff ff ff 9e 02 13 20");
    // 500 is above kUhf's transmit limit, so it is clamped to 470 with a warning; under
    // kUhfScramble it passes unchanged.
    QTest::newRow("above the transmit limit") << 1 << "500" << kUhf << grid << "470.00000" << true
                                              << QByteArray("00 00 00 47 9e 02 13 20");
    QTest::newRow("within the scramble limit") << 1 << "500" << kUhfScramble << copy << "500.00000" << false
                                               << QByteArray("00 00 00 50 9e 02 13 20");
    // Channel 3 has no TX but an encode tone written by some other program.
    QTest::newRow("grid keeps a hidden encode tone") << 3 << "462" << kUhf << grid << "462.00000" << false
                                                     << QByteArray("00 00 20 46 ec a1 75 03");
    // The edit window resets the hidden encode tone, which the grid row above keeps.
    QTest::newRow("edit window resets a hidden encode tone") << 3 << "462" << kUhf << edit << "462.00000" << false
                                                             << QByteArray("00 00 20 46 ec a1 ff ff");
}

void TestEditRules::tx()
{
    QFETCH(int, channel);
    QFETCH(QString, typed);
    QFETCH(BandState, band);
    QFETCH(int, style);

    RadioImage image = withStaleChannel4();
    // Index 2 is channel 3; this gives it the 88.5 encode tone that the hidden-tone rows rely on.
    SetEncodeTone(image, 2, EncodeToneText(QStringLiteral("88.5")));
    const FrequencyEdit result = CommitTxText(image, channel - 1, typed, band, TxEditStyle(style));
    QTEST(result.text, "text");
    QTEST(result.outOfRange, "warning");
    // Eight bytes are read from the TX field: four for TX, then the decode and encode tone words.
    QTEST(hex(fixture::bytesAt(image, channel, ChannelField::Tx, 8)), "txAndTones");
}

void TestEditRules::tone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("word");

    QTest::newRow("CTCSS") << "88.8" << "88.8" << QByteArray("78 03");
    // Short DCS text is completed to five characters with N appended, so "D25" comes back as
    // "D250N".
    QTest::newRow("short DCS") << "D25" << "D250N" << QByteArray("a8 20");
    QTest::newRow("inverted DCS") << "D754I" << "D754I" << QByteArray("ec a1");
    QTest::newRow("none") << "None" << "None" << QByteArray("ff ff");
}

void TestEditRules::tone()
{
    QFETCH(QString, typed);
    RadioImage image = fixture::channelImage();
    // The same text is committed to both sides of channel 1, and each side must write the same
    // word at its own field.
    for (const ToneSide side : {ToneSide::Decode, ToneSide::Encode}) {
        const QString text = CommitToneText(image, 0, side, typed);
        QTEST(text, "text");
        const int field = side == ToneSide::Decode ? ChannelField::DecodeToneLow : ChannelField::EncodeToneLow;
        QTEST(hex(fixture::bytesAt(image, 1, field, 2)), "word");
    }
}

void TestEditRules::filters_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("grid");      // tone, five characters, letters made capitals
    QTest::addColumn<QString>("copy");      // tone, five characters, small letters refused
    QTest::addColumn<QString>("unlimited"); // tone, no limit

    // The frequency filter keeps digits and the first dot up to nine characters, while the tone
    // filter at length 5 keeps five.
    QTest::newRow("a frequency") << "438.12345" << "438.12345" << "438.1" << "438.1" << "438.12345";
    QTest::newRow("too long") << "438.1234567" << "438.12345" << "438.1" << "438.1" << "438.1234567";
    // The frequency filter drops the second dot, while the unlimited tone filter keeps every dot.
    QTest::newRow("second dot") << "438.1.2" << "438.12" << "438.1" << "438.1" << "438.1.2";
    QTest::newRow("letters") << "4a3b8x" << "438" << "438" << "438" << "438";
    // Small letters are dropped by the frequency filter, made capitals by the grid filter, and
    // refused by the copy filter, which leaves only the digits.
    QTest::newRow("DCS in small letters") << "d023n" << "023" << "D023N" << "023" << "D023N";
    // Characters that are not digits or dots, including CJK, spaces and signs, are removed by
    // every filter.
    QTest::newRow("CJK text") << QString::fromUtf8("频率438") << "438" << "438" << "438" << "438";
    QTest::newRow("spaces and signs") << " -4 3 8+" << "438" << "438" << "438" << "438";
}

void TestEditRules::filters()
{
    QFETCH(QString, input);
    QTEST(FilterFrequencyText(input), "frequency");
    QTEST(FilterToneText(input, 5, false), "grid");
    QTEST(FilterToneText(input, 5, true), "copy");
    QTEST(FilterToneText(input, 0, false), "unlimited");
}

QTEST_GUILESS_MAIN(TestEditRules)
#include "tst_editrules.moc"
