#pragma once

#include "model/BandState.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "model/ModelSignature.h"

#include <QByteArray>
#include <QString>

namespace zr515::fixture {

// A small UHF (400-470 MHz) image as a radio might hold it:
//   channel 1: 438.50000 / 438.50000, decode 67.0, encode D023N, high, wide,
//              scan add, no busy lock-out, scramble off, type 1
//   channel 2: 446.00625 / 446.00625, no tones, low, narrow, not scanned,
//              busy lock-out carrier, scramble on, type 3
//   channel 3: 460.12500 with no TX, decode D754I, high, wide, scanned
//   channel 5: RX 600 MHz (undecodable as a channel), yet marked for scan
//   every other channel empty (all 0xFF)
inline RadioImage channelImage()
{
    RadioImage image;
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        ClearChannel(image, n);
    image.set(ImageMap::ScanBitmap, 0x00);
    image.set(ImageMap::ScanBitmap + 1, 0x00);

    const auto channel = [&image](int n, const char *rx, const char *tx, const char *decode,
                                  const char *encode, uint8_t a, uint8_t b, uint8_t c, bool scan) {
        SetRxBytes(image, n, EncodeFrequency(QString::fromLatin1(rx)));
        if (tx)
            SetTxBytes(image, n, EncodeFrequency(QString::fromLatin1(tx)));
        if (decode)
            SetDecodeTone(image, n, EncodeToneText(QString::fromLatin1(decode)));
        if (encode)
            SetEncodeTone(image, n, EncodeToneText(QString::fromLatin1(encode)));
        image.set(ChannelOffset(n) + ChannelField::OptionA, a);
        image.set(ChannelOffset(n) + ChannelField::OptionB, b);
        image.set(ChannelOffset(n) + ChannelField::OptionC, c);
        SetScanAdd(image, n, scan);
    };
    channel(0, "438.50000", "438.50000", "67.0", "D023N", 0x00, 0x30, 0xF8, true);
    channel(1, "446.00625", "446.00625", nullptr, nullptr, 0x08, 0x80, 0xF2, false);
    channel(2, "460.12500", nullptr, "D754I", nullptr, 0x00, 0x30, 0xF8, true);
    channel(4, "600.00000", "600.00000", nullptr, nullptr, 0x00, 0x30, 0xF8, true);
    return image;
}

// Makes channel number `channel` (1..16) a plain used channel at `rx` MHz.
inline void useChannel(RadioImage &image, int channel, const QString &rx)
{
    const int n = channel - 1;
    ClearChannel(image, n);
    SetRxBytes(image, n, EncodeFrequency(rx));
    SetTxBytes(image, n, EncodeFrequency(rx));
    InitNewChannel(image, n, NewChannelCaller::ChannelEdit);
}

// Makes `image` the document's data, stamped for `band`: VHF, the default
// UHF 400-470 MHz band, or that band with the 520 MHz transmit limit that a
// radio with scramble enabled reports.
inline void load(Document &document, RadioImage image, const BandState &band = {})
{
    if (band.name == QLatin1String("VHF")) {
        WriteModelSignature(image, band.high);
        document.reset(image, {}, {}, QStringLiteral("new.rdat"));
        return;
    }
    // An unknown UHF code keeps the limits in force.
    image.set(ImageMap::BandFamily, Signature::FamilyUhf);
    image.set(ImageMap::BandCode, 0);
    document.reset(image, {}, {}, QStringLiteral("new.rdat"));
    if (band.upperLimit != document.band().upperLimit) {
        image.set(ImageMap::ScrambleEnable, 1);
        document.applyRead(image);
        image.set(ImageMap::ScrambleEnable, 0);
        document.reset(image, {}, {}, QStringLiteral("new.rdat"));
    }
}

inline QByteArray recordBytes(const RadioImage &image, int channel)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + ChannelOffset(channel - 1)),
                      ImageMap::ChannelRecordSize);
}

inline QByteArray bytesAt(const RadioImage &image, int channel, int field, int count)
{
    return QByteArray(reinterpret_cast<const char *>(image.data() + ChannelOffset(channel - 1) + field), count);
}

} // namespace zr515::fixture
