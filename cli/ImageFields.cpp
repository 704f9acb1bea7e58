/*
 * Describes each known field of a radio image as a caption, the bytes and bit masks it occupies,
 * and a function that renders its value as text, then uses that list to report the differences
 * between two images in words. allFields builds the list afresh on each call: the ten columns of
 * every channel, each function setting, the key setting and the band. CompareImages first checks
 * each field's masked bits, then reports by offset any changed bits that no field claims. The cell
 * text functions here also feed the text and JSON dumps.
 */
#include "cli/ImageFields.h"

#include "cli/CliText.h"
#include "model/AppState.h"
#include "model/BandState.h"
#include "model/ChannelCodec.h"
#include "model/FunctionSettings.h"
#include "model/ModelSignature.h"
#include "model/OptionLists.h"

#include <functional>

namespace zr515 {

namespace {
// One byte of a field: its offset in the image and the bits of that byte that belong to the field.
struct FieldByte
{
    int offset;
    uint8_t mask;
};

// where is the caption shown on the difference line; text renders the field's value from an image.
struct Field
{
    QString where;
    QList<FieldByte> bytes;
    std::function<QString(const RadioImage &)> text;
};

// Returns the bytes of channel n that hold the given column, counted from the channel's record
// offset. Frequencies take four whole bytes and tones two; the flag columns are a single bit or
// mask within an option byte.
QList<FieldByte> channelBytes(int n, ChannelColumn column)
{
    const int base = ChannelOffset(n);
    const auto run = [base](int field, int count) {
        QList<FieldByte> bytes;
        for (int k = 0; k < count; ++k)
            bytes.append({base + field + k, 0xFF});
        return bytes;
    };
    switch (column) {
    case ChannelColumn::Rx:
        return run(ChannelField::Rx, 4);
    case ChannelColumn::Tx:
        return run(ChannelField::Tx, 4);
    case ChannelColumn::Decode:
        return run(ChannelField::DecodeToneLow, 2);
    case ChannelColumn::Encode:
        return run(ChannelField::EncodeToneLow, 2);
    case ChannelColumn::Power:
        return {{base + ChannelField::OptionB, ChannelField::PowerHighBit}};
    case ChannelColumn::Spacing:
        return {{base + ChannelField::OptionB, ChannelField::WideBit}};
    case ChannelColumn::Scramble:
        return {{base + ChannelField::OptionB, ChannelField::ScrambleBit}};
    case ChannelColumn::BusyLock:
        return {{base + ChannelField::OptionA, ChannelField::BusyMask}};
    case ChannelColumn::ScrambleType:
        return {{base + ChannelField::OptionC, ChannelField::ScrambleTypeMask}};
    case ChannelColumn::Scan:
        // Scan add lives outside the channel record, as one bit in a shared bitmap holding eight
        // channels per byte. Example: channel index 10 is byte ScanBitmap + 1, mask 1 << 2 = 0x04.
        return {{ImageMap::ScanBitmap + n / 8, static_cast<uint8_t>(1u << (n % 8))}};
    }
    return {};
}

QList<Field> allFields()
{
    QList<Field> fields;
    for (int n = 0; n < ImageMap::ChannelCount; ++n) {
        for (int c = 0; c < ChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            QString where = Cli::tr("Channel %1, %2").arg(n + 1).arg(ChannelColumnCaption(column));
            // n and column are captured by value because the function is called long after the
            // loop has moved on.
            fields.append({where, channelBytes(n, column), [n, column](const RadioImage &image) {
                               // ChannelCellText is empty for every column of an empty channel.
                               // Only the Rx field says so in words; the other fields then show as
                               // (blank).
                               if (column == ChannelColumn::Rx && IsChannelEmpty(image, n))
                                   return Cli::tr("(empty channel)");
                               return ChannelCellText(image, n, column);
                           }});
        }
    }
    for (int i = 0; i < SettingCount; ++i) {
        const Setting setting = SettingAt(i).setting;
        // Each setting is compared as the whole byte at its table offset.
        fields.append({Cli::tr("Function setup, %1").arg(SettingCaption(setting)),
                       {{SettingAt(i).offset, 0xFF}},
                       [setting](const RadioImage &image) { return SettingText(image, setting); }});
    }
    fields.append({Cli::tr("Key setting, %1").arg(KeyCaption()),
                   {{ImageMap::KeyPf1, 0xFF}},
                   [](const RadioImage &image) { return KeyEntries().at(KeyIndex(image)); }});
    // The band is derived from two bytes, so a change in either one gives a single Band
    // difference.
    fields.append({Cli::tr("Band"),
                   {{ImageMap::BandFamily, 0xFF}, {ImageMap::BandCode, 0xFF}},
                   [](const RadioImage &image) { return BandText(image); }});
    return fields;
}

QString hexBytes(const RadioImage &image, const QList<FieldByte> &bytes)
{
    QStringList parts;
    // Bits outside the mask are cleared before printing, so the hex shows only the field's own
    // bits. Example: mask 0x04 on byte 0xFF prints "04".
    for (const FieldByte &b : bytes)
        parts << QStringLiteral("%1").arg(image.at(b.offset) & b.mask, 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("[") + parts.join(QLatin1Char(' ')) + QStringLiteral("]");
}

QString shownText(const QString &text)
{
    // Gives an empty side a visible word, so a line never ends in "-> " with nothing after it.
    return text.isEmpty() ? Cli::tr("(blank)") : text;
}
} // namespace

QString ChannelNumberCaption()
{
    return Cli::tr("CH");
}

QString ChannelColumnCaption(ChannelColumn column)
{
    switch (column) {
    case ChannelColumn::Rx:
        return Cli::tr("Rx Frequency");
    case ChannelColumn::Tx:
        return Cli::tr("Tx Frequency");
    case ChannelColumn::Decode:
        return Cli::tr("CTCSS/DCS Decode");
    case ChannelColumn::Encode:
        return Cli::tr("CTCSS/DCS Encode");
    case ChannelColumn::Power:
        return Cli::tr("Tx Power");
    case ChannelColumn::Spacing:
        return Cli::tr("Channel Spacing");
    case ChannelColumn::Scan:
        return Cli::tr("Scan Add");
    case ChannelColumn::BusyLock:
        return Cli::tr("Busy Lock");
    case ChannelColumn::Scramble:
        return Cli::tr("Scramble");
    case ChannelColumn::ScrambleType:
        return Cli::tr("Scramble Type");
    }
    return {};
}

QString ChannelCellText(const RadioImage &image, int n, ChannelColumn column)
{
    // This is checked first, so every column of an empty channel is empty text.
    if (IsChannelEmpty(image, n))
        return {};
    switch (column) {
    case ChannelColumn::Rx:
        return DecodeRx(image, n).text;
    case ChannelColumn::Tx: {
        const DecodedFrequency tx = DecodeTx(image, n);
        // A transmit frequency that does not decode shows as blank rather than as its raw text.
        return tx.valid ? tx.text : QString();
    }
    case ChannelColumn::Decode:
        return DecodeTone(DecodeToneWord(image, n));
    case ChannelColumn::Encode:
        return DecodeTone(EncodeToneWord(image, n));
    case ChannelColumn::Power:
        return FillPowerList().at(TxPowerIndex(image, n));
    case ChannelColumn::Spacing:
        return FillSpacingList().at(SpacingIndex(image, n));
    case ChannelColumn::Scan:
        // Entry 0 of the add/delete list is used for a channel in the scan list, entry 1
        // otherwise.
        return FillAddDeleteList().at(GetScanAdd(image, n) ? 0 : 1);
    case ChannelColumn::BusyLock:
        return FillBusyLockList().at(BusyLockIndex(image, n));
    case ChannelColumn::Scramble:
        return ScrambleOn(image, n) ? Cli::tr("On") : Cli::tr("Off");
    case ChannelColumn::ScrambleType:
        // The type index is shown counting from one.
        return QString::number(ScrambleTypeIndex(image, n) + 1);
    }
    return {};
}

QString BandText(const RadioImage &image)
{
    BandState band;
    AnalyseModel(image, band);
    return QStringLiteral("%1 %2-%3 MHz").arg(band.name).arg(band.low).arg(band.high);
}

QList<Difference> CompareImages(const RadioImage &before, const RadioImage &after, int end)
{
    QList<Difference> differences;
    // For each byte, the union of the masks claimed by fields; used below to find changed bits
    // that no field accounts for.
    std::array<uint8_t, ImageMap::Size> explained{};
    for (const Field &field : allFields()) {
        bool differs = false;
        for (const FieldByte &b : field.bytes) {
            // Bytes at or above end are neither compared nor marked as explained.
            if (b.offset >= end)
                continue;
            explained[static_cast<std::size_t>(b.offset)] |= b.mask;
            // XOR leaves the bits that differ, and the mask keeps only this field's bits.
            differs = differs || ((before.at(b.offset) ^ after.at(b.offset)) & b.mask) != 0;
        }
        if (!differs)
            continue;
        QString a = shownText(field.text(before));
        QString b = shownText(field.text(after));
        if (a == b) {
            a += QLatin1Char(' ') + hexBytes(before, field.bytes);
            b += QLatin1Char(' ') + hexBytes(after, field.bytes);
        }
        differences.append({field.where, a, b});
    }
    // Bounded by both end and ImageMap::Size, so an end larger than the image cannot index past
    // explained.
    for (int offset = 0; offset < end && offset < ImageMap::Size; ++offset) {
        // Example: before 0x12, after 0x16, explained 0x04 gives changed 0, so no line. With
        // explained 0x00, changed is 0x04 and the whole bytes are shown: "0x12 -> 0x16".
        const uint8_t changed = (before.at(offset) ^ after.at(offset)) &
                                static_cast<uint8_t>(~explained[static_cast<std::size_t>(offset)]);
        if (changed == 0)
            continue;
        const auto hex = [](int value, int digits) {
            return QStringLiteral("0x%1")
                .arg(value, digits, 16, QLatin1Char('0'))
                .toUpper()
                .replace(QStringLiteral("0X"), QStringLiteral("0x"));
        };
        differences.append(
            {Cli::tr("Offset %1").arg(hex(offset, 3)), hex(before.at(offset), 2), hex(after.at(offset), 2)});
    }
    return differences;
}

QString DifferenceLine(const Difference &difference)
{
    return QStringLiteral("%1: %2 -> %3").arg(difference.where, difference.before, difference.after);
}

} // namespace zr515
