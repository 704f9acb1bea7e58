#pragma once

#include "model/ChannelCodec.h"
#include "storage/DataFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zr515::exchangefixture {

// One channel written the way the editors write it: through the codec, from
// the texts a user types. tx nullptr leaves TX empty; the option bytes are
// given whole so that bits the program does not interpret vary too.
struct Channel
{
    int number;
    const char *rx;
    const char *tx;
    const char *decode;
    const char *encode;
    uint8_t optionA;
    uint8_t optionB;
    uint8_t optionC;
    bool scan;
};

inline void put(RadioImage &image, const Channel &c)
{
    const int n = c.number - 1;
    ClearChannel(image, n);
    SetRxBytes(image, n, EncodeFrequency(QString::fromLatin1(c.rx)));
    if (c.tx)
        SetTxBytes(image, n, EncodeFrequency(QString::fromLatin1(c.tx)));
    SetDecodeTone(image, n, EncodeToneText(QString::fromLatin1(c.decode)));
    if (c.tx)
        SetEncodeTone(image, n, EncodeToneText(QString::fromLatin1(c.encode)));
    image.set(ChannelOffset(n) + ChannelField::OptionA, c.optionA);
    image.set(ChannelOffset(n) + ChannelField::OptionB, c.optionB);
    image.set(ChannelOffset(n) + ChannelField::OptionC, c.optionC);
    SetScanAdd(image, n, c.scan);
}

// A UHF 400-470 MHz configuration as a dealer might hand it over: the shipped
// settings, thirteen channels with every kind of signalling, shifts up and
// down, a receive-only channel, both band edges, channels 14 and 16 empty.
// Option byte A: 0x08 carrier / 0x10 QT/DQT busy lock-out; B: 0x80 scramble,
// 0x20 high power, 0x10 wide; C: bits 0-2 scramble type 1..8 as 0..7.
inline RadioImage realisticImage()
{
    RadioImage image = BuiltInDefaultData().image;
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        ClearChannel(image, n);
    const Channel channels[] = {
        {1, "438.5", "438.5", "None", "None", 0x00, 0x30, 0xF8, true},
        {2, "446.00625", "446.00625", "67.0", "67.0", 0x08, 0x82, 0xF2, false},
        {3, "439.125", "431.525", "None", "88.5", 0x00, 0x30, 0xF7, true},
        {4, "433", "438", "D023N", "D023N", 0x10, 0x10, 0xF8, true},
        {5, "462.5625", "467.5625", "D754I", "D754N", 0x00, 0xB0, 0xF0, true},
        {6, "440.0125", "445.0125", "123.0", "100.0", 0x00, 0x20, 0xF8, true},
        {7, "441.1", "441.1", "D125I", "151.4", 0x08, 0x30, 0xF8, false},
        {8, "442.2", "447.2", "254.1", "D047I", 0x00, 0x30, 0xF8, true},
        {9, "443.3", "443.3", "D754N", "D023N", 0x00, 0x00, 0xF8, true},
        {10, "444.4", "444.4", "88.8", "None", 0x00, 0x30, 0xF8, true},
        {11, "445.5", "445.5", "D365N", "None", 0x00, 0x30, 0xF8, true},
        {12, "447.7", "447.7", "None", "D606I", 0x00, 0x30, 0xF8, true},
        {13, "460.125", nullptr, "67.0", "None", 0x00, 0x30, 0xF8, true},
        {15, "400", "470", "None", "None", 0x10, 0xF5, 0xFF, true},
    };
    for (const Channel &c : channels)
        put(image, c);
    return image;
}

inline QByteArray readFixture(const QString &name)
{
    QFile file(qEnvironmentVariable("ZR515_TEST_SOURCE_DIR") + QStringLiteral("/tests/exchange/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every field of channel `number` the program interprets, as one line:
// rx|tx|decode|encode|power|spacing|scan|busy|scramble|type, or "empty".
inline QString describe(const RadioImage &image, int number)
{
    const int n = number - 1;
    if (IsChannelEmpty(image, n))
        return QStringLiteral("empty");
    const DecodedFrequency tx = DecodeTx(image, n);
    return QStringList{DecodeRx(image, n).text,
                       tx.valid ? tx.text : QStringLiteral("-"),
                       DecodeTone(DecodeToneWord(image, n)),
                       DecodeTone(EncodeToneWord(image, n)),
                       TxPowerIndex(image, n) ? QStringLiteral("high") : QStringLiteral("low"),
                       SpacingIndex(image, n) ? QStringLiteral("wide") : QStringLiteral("narrow"),
                       GetScanAdd(image, n) ? QStringLiteral("scan") : QStringLiteral("skip"),
                       QStringLiteral("busy%1").arg(BusyLockIndex(image, n)),
                       ScrambleOn(image, n) ? QStringLiteral("scramble") : QStringLiteral("clear"),
                       QStringLiteral("type%1").arg(ScrambleTypeIndex(image, n) + 1)}
        .join(QLatin1Char('|'));
}

inline QByteArray recordBytes(const RadioImage &image, int channel)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + ChannelOffset(channel - 1)),
                      ImageMap::ChannelRecordSize);
}

} // namespace zr515::exchangefixture
