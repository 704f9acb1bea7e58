/*
 * Tests the channel codec functions that read and write RadioImage bytes. These cover BCD
 * frequencies and their valid range, typed frequency and tone text, tone words, option bits within
 * a channel, the scan bitmap at bytes 382 and 383, and channel clear, init, insert, delete and
 * copy. Per-channel getters and setters take a 0-based index. InsertChannel, DeleteChannel and
 * CopyChannel take 1-based numbers: InsertChannel(image, 2) empties index 1. Channel moves carry
 * their scan bits along, and moves that would push a used last channel out are refused.
 */
#include "model/ChannelCodec.h"
#include "model/OptionLists.h"
#include "platform/Language.h"

#include <QTest>

using namespace zr515;

// Registering the type lets a data column carry four-byte frequency values.
Q_DECLARE_METATYPE(zr515::FrequencyBcd)

namespace {
QByteArray hex(const FrequencyBcd &b)
{
    // The four bytes are rendered as space-separated hex, matching the form of the expected
    // strings.
    return QByteArray(reinterpret_cast<const char *>(b.data()), 4).toHex(' ');
}

FrequencyBcd bcd(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return {b0, b1, b2, b3};
}

// A small image: channels 1-3 used with recognisable bytes, the rest empty.
RadioImage threeChannels()
{
    RadioImage image;
    image.bytes().fill(0xFF);
    image.set(382, 0x05);  // channels 1 and 3 scan
    image.set(383, 0x00);
    for (int n = 0; n < 3; ++n) {
        // Index n gets receive frequency 14(n+1).00000 and transmit frequency 14(n+1).50000, e.g.
        // 141.00000 and 141.50000 for index 0.
        SetRxBytes(image, n, EncodeFrequency(QStringLiteral("14%1.00000").arg(n + 1)));
        SetTxBytes(image, n, EncodeFrequency(QStringLiteral("14%1.50000").arg(n + 1)));
        // Byte 14 gets 0xA0 + n as a marker, so moved channels can be traced.
        image.set(ChannelOffset(n) + 14, static_cast<uint8_t>(0xA0 + n));
    }
    return image;
}

QString rxText(const RadioImage &image, int n)
{
    const DecodedFrequency rx = DecodeRx(image, n);
    // An invalid frequency gives an empty string, so emptied channels compare plainly.
    return rx.valid ? rx.text : QString();
}
} // namespace

class TestChannelCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallLanguage(true); }

    void decodeFrequency_data();
    void decodeFrequency();
    void encodeFrequency_data();
    void encodeFrequency();
    void normaliseFrequency_data();
    void normaliseFrequency();
    void decodeTone_data();
    void decodeTone();
    void normaliseTone_data();
    void normaliseTone();
    void encodeTone_data();
    void encodeTone();
    void toneListRoundTrip();
    void optionBits();
    void scanBitmap();
    void clearAndInit();
    void insertChannel();
    void insertRefusedWhenLastUsed();
    void deleteChannel();
    void copyChannel();
};

void TestChannelCodec::decodeFrequency_data()
{
    QTest::addColumn<FrequencyBcd>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    // The bytes read from last to first as digit pairs: 14 50 25 00 -> 14502500, with five
    // decimals -> 145.02500.
    QTest::newRow("145.025") << bcd(0x00, 0x25, 0x50, 0x14) << "145.02500" << true;
    QTest::newRow("438.5") << bcd(0x00, 0x00, 0x85, 0x43) << "438.50000" << true;
    // 05 51 25 00 has a leading zero, so the text keeps only two digits before the point.
    QTest::newRow("55.125 short text") << bcd(0x00, 0x25, 0x51, 0x05) << "55.12500" << true;
    QTest::newRow("empty") << bcd(0xFF, 0xFF, 0xFF, 0xFF) << "FF15.1515151515" << false;
    QTest::newRow("45 MHz below range") << bcd(0x00, 0x00, 0x50, 0x04) << "45.00000" << false;
    QTest::newRow("600 MHz above range") << bcd(0x00, 0x00, 0x00, 0x60) << "600.00000" << false;
    // The valid range is 50 to 520 MHz inclusive; the next row shows that even 0.00001 above it is
    // invalid.
    QTest::newRow("520 edge") << bcd(0x00, 0x00, 0x00, 0x52) << "520.00000" << true;
    QTest::newRow("520.00001 above") << bcd(0x01, 0x00, 0x00, 0x52) << "520.00001" << false;
    QTest::newRow("50 edge") << bcd(0x00, 0x00, 0x00, 0x05) << "50.00000" << true;
    // Each nibble is written as its decimal value, so 0x0A gives "10" and the text grows to
    // 145.001000.
    QTest::newRow("nibble above 9") << bcd(0x00, 0x0A, 0x50, 0x14) << "145.001000" << true;
}

void TestChannelCodec::decodeFrequency()
{
    QFETCH(FrequencyBcd, bytes);
    const DecodedFrequency decoded = DecodeFrequency(bytes);
    QTEST(decoded.text, "text");
    QTEST(decoded.valid, "valid");
}

void TestChannelCodec::encodeFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("145.025") << "145.02500" << QByteArray("00 25 50 14");
    QTest::newRow("438.5") << "438.50000" << QByteArray("00 00 85 43");
    QTest::newRow("439.125") << "439.12500" << QByteArray("00 25 91 43");
    // Rounding to five decimals breaks ties toward an even last digit: ...0005 drops to 0, ...0015
    // rises to 2.
    QTest::newRow("tie to even, down") << "145.025005" << QByteArray("00 25 50 14");
    QTest::newRow("tie to even, up") << "145.025015" << QByteArray("02 25 50 14");
    QTest::newRow("just above tie") << "145.0250051" << QByteArray("01 25 50 14");
    QTest::newRow("136") << "136.00000" << QByteArray("00 00 60 13");
}

void TestChannelCodec::encodeFrequency()
{
    QFETCH(QString, text);
    QTEST(hex(EncodeFrequency(text)), "bytes");
}

void TestChannelCodec::normaliseFrequency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("outOfRange");

    // Text is padded to nine characters, e.g. 145.025 -> 145.02500.
    QTest::newRow("lengthened") << "145.025" << 136 << 174 << "145.02500" << false;
    QTest::newRow("whole number") << "145" << 136 << 174 << "145.00000" << false;
    // A lone point reads as zero, which is then clamped up to the low edge and flagged.
    QTest::newRow("point alone") << "." << 400 << 470 << "400.00000" << true;
    QTest::newRow("above band") << "471" << 400 << 470 << "470.00000" << true;
    QTest::newRow("below band") << "399.99999" << 400 << 470 << "400.00000" << true;
    QTest::newRow("upper edge kept") << "470" << 400 << 470 << "470.00000" << false;
    QTest::newRow("just above edge") << "470.00001" << 400 << 470 << "470.00000" << true;
    QTest::newRow("transmit limit 520") << "500" << 400 << 520 << "500.00000" << false;
    // Nine characters leave 50.5 with six decimals, giving 50.500000.
    QTest::newRow("two-digit MHz") << "50.5" << 50 << 520 << "50.500000" << false;
    QTest::newRow("nine characters kept") << "145.02501" << 136 << 174 << "145.02501" << false;
}

void TestChannelCodec::normaliseFrequency()
{
    QFETCH(QString, typed);
    QFETCH(int, low);
    QFETCH(int, high);
    const NormalisedFrequency result = NormaliseFrequencyText(typed, low, high);
    QTEST(result.text, "text");
    QTEST(result.outOfRange, "outOfRange");
}

void TestChannelCodec::decodeTone_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0xFF << 0xFF << "None";
    // The low byte comes first: 0x029E = 670 tenths -> 67.0.
    QTest::newRow("67.0") << 0x9E << 0x02 << "67.0";
    QTest::newRow("69.3") << 0xB5 << 0x02 << "69.3";
    QTest::newRow("100.0") << 0xE8 << 0x03 << "100.0";
    QTest::newRow("254.1") << 0xED << 0x09 << "254.1";
    QTest::newRow("2544 is none") << 0xF0 << 0x09 << "None";
    // With high byte 0x20 the code is normal and with 0xA0 inverted; low byte 0x13 = 19 = octal
    // 23, hence D023.
    QTest::newRow("D023N") << 0x13 << 0x20 << "D023N";
    QTest::newRow("D023I") << 0x13 << 0xA0 << "D023I";
    // 0x21EC keeps 0x1EC = 492 = octal 754 once the 0x20 flag is removed.
    QTest::newRow("D754N") << 0xEC << 0x21 << "D754N";
    QTest::newRow("D017I") << 0x0F << 0xA0 << "D017I";
}

void TestChannelCodec::decodeTone()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QTEST(DecodeTone({static_cast<uint8_t>(low), static_cast<uint8_t>(high)}), "text");
}

void TestChannelCodec::normaliseTone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("None") << "None" << "None";
    QTest::newRow("Chinese none") << "无" << "无";
    // The typed digits are padded on the right to three, and N is used when no polarity is given.
    QTest::newRow("D7") << "D7" << "D700N";
    QTest::newRow("D23") << "D23" << "D230N";
    QTest::newRow("D099I") << "D099I" << "D077I";
    QTest::newRow("D0.3N") << "D0.3N" << "D003N";
    QTest::newRow("D023") << "D023" << "D023N";
    QTest::newRow("D0891") << "D0891" << "D077N";
    QTest::newRow("D alone") << "D" << "D000N";
    QTest::newRow("88") << "88" << "88.0";
    QTest::newRow("88.8 between entries") << "88.8" << "88.8";
    QTest::newRow("100.04") << "100.04" << "100.0";
    // 88.25 lies midway between tenths, so it rounds to the even 88.2.
    QTest::newRow("tie to even") << "88.25" << "88.2";
    // Typed values are clamped to the range 67.0 to 254.1, and any text that is not a number
    // becomes 67.0.
    QTest::newRow("below range") << "30" << "67.0";
    QTest::newRow("66.9") << "66.9" << "67.0";
    QTest::newRow("above range") << "300" << "254.1";
    QTest::newRow("254.2") << "254.2" << "254.1";
    QTest::newRow("not a number") << "N" << "67.0";
    QTest::newRow("empty") << "" << "67.0";
}

void TestChannelCodec::normaliseTone()
{
    QFETCH(QString, typed);
    QTEST(NormaliseToneText(typed), "text");
}

void TestChannelCodec::encodeTone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QTest::newRow("None") << "None" << 0xFF << 0xFF;
    QTest::newRow("无") << "无" << 0xFF << 0xFF;
    QTest::newRow("67.0") << "67.0" << 0x9E << 0x02;
    QTest::newRow("254.1") << "254.1" << 0xED << 0x09;
    // 88.0 is 880 tenths = 0x0370, stored low byte first.
    QTest::newRow("88.0") << "88.0" << 0x70 << 0x03;
    QTest::newRow("D023N") << "D023N" << 0x13 << 0x20;
    QTest::newRow("D023I") << "D023I" << 0x13 << 0xA0;
    QTest::newRow("D754N") << "D754N" << 0xEC << 0x21;
    QTest::newRow("D017N") << "D017N" << 0x0F << 0x20;
    QTest::newRow("typed 66.9 clamps") << "66.9" << 0x9E << 0x02;
    QTest::newRow("typed N becomes 67.0") << "N" << 0x9E << 0x02;
}

void TestChannelCodec::encodeTone()
{
    QFETCH(QString, text);
    const ToneWord word = EncodeToneText(text);
    QTEST(int(word.low), "low");
    QTEST(int(word.high), "high");
}

void TestChannelCodec::toneListRoundTrip()
{
    // Every list entry encodes to a word that decodes back to the same text.
    for (const QString &tone : FillToneList())
        QCOMPARE(DecodeTone(EncodeToneText(tone)), tone);
}

void TestChannelCodec::optionBits()
{
    RadioImage image;
    image.bytes().fill(0xFF);
    const int n = 4;
    // ChannelOffset(4) is 80, and the option bytes checked below are 12, 13 and 15 from there.
    const int base = ChannelOffset(n);
    QCOMPARE(base, 80);

    // Starting from 0xFF, power 0 clears bit 5 (0xDF), spacing 0 then clears bit 4 (0xCF) and
    // scramble off clears bit 7 (0x4F).
    SetTxPower(image, n, 0);
    QCOMPARE(image.at(base + 13), uint8_t(0xDF));
    SetSpacing(image, n, 0);
    QCOMPARE(image.at(base + 13), uint8_t(0xCF));
    SetScramble(image, n, false);
    QCOMPARE(image.at(base + 13), uint8_t(0x4F));
    QCOMPARE(TxPowerIndex(image, n), 0);
    QCOMPARE(SpacingIndex(image, n), 0);
    QVERIFY(!ScrambleOn(image, n));

    // The scramble type sits in the low three bits of byte 15: 0xF8 | 2 = 0xFA.
    SetScrambleType(image, n, 2);
    QCOMPARE(image.at(base + 15), uint8_t(0xFA));
    QCOMPARE(ScrambleTypeIndex(image, n), 2);

    image.set(base + 12, 0x5A);  // bits outside 3-4 stay
    // Busy lock uses bits 3 and 4 of byte 12. From 0x5A, index 2 leaves only bit 4 (0x52) and
    // index 1 only bit 3 (0x4A); other bits are untouched.
    SetBusyLock(image, n, 2);
    QCOMPARE(image.at(base + 12), uint8_t(0x52));
    QCOMPARE(BusyLockIndex(image, n), 2);
    SetBusyLock(image, n, 1);
    QCOMPARE(image.at(base + 12), uint8_t(0x4A));
    image.set(base + 12, 0x18);
    QCOMPARE(BusyLockIndex(image, n), 0);  // both bits read back as none
}

void TestChannelCodec::scanBitmap()
{
    RadioImage image;
    // Index n is bit n % 8 of byte 382 + n / 8: indexes 0 and 8 set bit 0 of each byte, and index
    // 15 sets bit 7 of 383 (0x81).
    SetScanAdd(image, 0, true);
    SetScanAdd(image, 8, true);
    SetScanAdd(image, 15, true);
    QCOMPARE(image.at(382), uint8_t(0x01));
    QCOMPARE(image.at(383), uint8_t(0x81));
    SetScanAdd(image, 15, false);
    QCOMPARE(image.at(383), uint8_t(0x01));
    QVERIFY(GetScanAdd(image, 8));
    QVERIFY(!GetScanAdd(image, 9));
}

void TestChannelCodec::clearAndInit()
{
    RadioImage image = threeChannels();
    const int base = ChannelOffset(0);
    SetEncodeTone(image, 0, EncodeToneText(QStringLiteral("67.0")));

    // ClearTx wipes the transmit frequency and encode tone bytes (4-7 and 10-11) and keeps the
    // receive frequency.
    ClearTx(image, 0);
    for (int i : {4, 5, 6, 7, 10, 11})
        QCOMPARE(image.at(base + i), uint8_t(0xFF));
    QVERIFY(rxText(image, 0) == QStringLiteral("141.00000"));

    SetTxBytes(image, 1, EncodeFrequency(QStringLiteral("150")));
    SetEncodeTone(image, 1, EncodeToneText(QStringLiteral("67.0")));
    // ClearTxFrequency wipes only the transmit frequency, so the encode tone set just before
    // survives.
    ClearTxFrequency(image, 1);
    QVERIFY(!DecodeTx(image, 1).valid);
    QCOMPARE(DecodeTone(EncodeToneWord(image, 1)), QStringLiteral("67.0"));

    // ClearChannel sets all 16 bytes to 0xFF and also clears the channel's scan bit.
    ClearChannel(image, 2);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(image.at(ChannelOffset(2) + i), uint8_t(0xFF));
    QVERIFY(!GetScanAdd(image, 2));

    // A grid-created channel gets fixed option bytes, its marker byte stays 0xFF, and scanning is
    // switched on.
    InitNewChannel(image, 2, NewChannelCaller::Grid);
    QCOMPARE(image.at(ChannelOffset(2) + 12), uint8_t(0x00));
    QCOMPARE(image.at(ChannelOffset(2) + 13), uint8_t(0xB0));
    QCOMPARE(image.at(ChannelOffset(2) + 15), uint8_t(0xF7));
    QCOMPARE(image.at(ChannelOffset(2) + 14), uint8_t(0xFF));
    QVERIFY(GetScanAdd(image, 2));
    // Created from the channel editor instead, byte 15 gets 0xF8, which is scramble type 0.
    InitNewChannel(image, 2, NewChannelCaller::ChannelEdit);
    QCOMPARE(image.at(ChannelOffset(2) + 15), uint8_t(0xF8));
    QCOMPARE(ScrambleTypeIndex(image, 2), 0);
}

void TestChannelCodec::insertChannel()
{
    RadioImage image = threeChannels();
    // Channel number 2 is index 1. It is emptied, and the old indexes 1 and 2 move down to 2 and 3
    // along with their marker bytes.
    InsertChannel(image, 2);
    QCOMPARE(rxText(image, 0), QStringLiteral("141.00000"));
    QVERIFY(IsChannelEmpty(image, 1));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(image.at(ChannelOffset(1) + i), uint8_t(0xFF));
    QCOMPARE(rxText(image, 2), QStringLiteral("142.00000"));
    QCOMPARE(rxText(image, 3), QStringLiteral("143.00000"));
    QCOMPARE(image.at(ChannelOffset(3) + 14), uint8_t(0xA2));
    // Scan bits move with their channels: old 2 (clear) -> 3, old 3 (set) -> 4.
    QVERIFY(!GetScanAdd(image, 2));
    QVERIFY(GetScanAdd(image, 3));

    RadioImage last = threeChannels();
    // Inserting at the last number, 16, leaves an image whose channel 16 is empty unchanged.
    InsertChannel(last, 16);
    QVERIFY(last == threeChannels());
}

void TestChannelCodec::insertRefusedWhenLastUsed()
{
    RadioImage image = threeChannels();
    SetRxBytes(image, 15, EncodeFrequency(QStringLiteral("150")));
    const RadioImage before = image;
    // Channel 16 (index 15) is in use, so the insert would push it out and is refused entirely.
    InsertChannel(image, 3);
    QVERIFY(image == before);
}

void TestChannelCodec::deleteChannel()
{
    RadioImage image = threeChannels();
    // Deleting number 1 removes index 0 and moves the rest up, so old index 2's scan bit now sits
    // at index 1.
    DeleteChannel(image, 1);
    QCOMPARE(rxText(image, 0), QStringLiteral("142.00000"));
    QCOMPARE(rxText(image, 1), QStringLiteral("143.00000"));
    QVERIFY(IsChannelEmpty(image, 2));
    QVERIFY(!GetScanAdd(image, 0));
    QVERIFY(GetScanAdd(image, 1));

    RadioImage full = threeChannels();
    SetRxBytes(full, 15, EncodeFrequency(QStringLiteral("150")));
    const RadioImage before = full;
    // With the last channel in use, deleting number 16 leaves the image unchanged.
    DeleteChannel(full, 16);
    QVERIFY(full == before);
}

void TestChannelCodec::copyChannel()
{
    RadioImage image = threeChannels();
    const RadioImage before = image;
    // Copying a channel onto itself is refused and changes nothing.
    QVERIFY(!CopyChannel(image, 3, 3));
    QVERIFY(image == before);

    // Number 3 copies to number 9, i.e. index 2 to index 8. The scan bit comes along, which sets
    // bit 0 of byte 383.
    QVERIFY(CopyChannel(image, 3, 9));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(image.at(ChannelOffset(8) + i), image.at(ChannelOffset(2) + i));
    QCOMPARE(image.at(383), uint8_t(0x01));

    // Copying a channel that does not scan clears the destination's scan bit.
    QVERIFY(CopyChannel(image, 2, 9));  // channel 2 does not scan
    QCOMPARE(image.at(383), uint8_t(0x00));
}

QTEST_GUILESS_MAIN(TestChannelCodec)
#include "tst_channelcodec.moc"
