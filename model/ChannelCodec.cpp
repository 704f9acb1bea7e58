/*
 * Translates between the channel table bytes of a RadioImage and the text and indices the editors
 * show. Frequencies are four packed BCD bytes, low digit pair first. They are decoded to text and
 * checked against 50..520 MHz, encoded back from parsed decimal text, and clamped to band edges
 * while typed. Tones are a two-byte word holding either a CTCSS value in tenths or an octal DCS
 * code with an inverted flag. Option bits change by masked read-modify-write, and insert, delete
 * and copy move whole records together with their scan bits.
 */
#include "model/ChannelCodec.h"

#include "model/Codecs.h"
#include "model/Decimal.h"
#include "model/OptionLists.h"

namespace zr515 {

namespace {
using namespace ChannelField;

constexpr int kFrequencyScale = 5;  // 10 Hz steps
constexpr int kValidLowMHz = 50;
constexpr int kValidHighMHz = 520;
// Tenths values from here up decode as no tone rather than as a CTCSS value; 670 and 2541 bound
// typed CTCSS values in tenths, so 670 reads as 67.0.
constexpr int kToneNoneFrom = 2544;
constexpr int kCtcssMin = 670;
constexpr int kCtcssMax = 2541;
constexpr uint8_t kDcsBit = 0x20;
constexpr uint8_t kInvertedBit = 0x80;

int at(int n, int field)
{
    return ChannelOffset(n) + field;
}

FrequencyBcd readBcd(const RadioImage &image, int offset)
{
    return {image.at(offset), image.at(offset + 1), image.at(offset + 2), image.at(offset + 3)};
}

void writeBcd(RadioImage &image, int offset, const FrequencyBcd &bytes)
{
    for (int k = 0; k < 4; ++k)
        image.set(offset + k, bytes[static_cast<std::size_t>(k)]);
}

// Keeps the bits selected by keepMask and ORs in bits; callers pass the complement of a field's
// mask, so other fields sharing the byte survive.
void setBits(RadioImage &image, int offset, uint8_t keepMask, uint8_t bits)
{
    image.set(offset, static_cast<uint8_t>((image.at(offset) & keepMask) | bits));
}

void fillEmpty(RadioImage &image, int offset, int count)
{
    for (int i = 0; i < count; ++i)
        image.set(offset + i, ImageMap::Empty);
}
} // namespace

int ChannelOffset(int n)
{
    return ImageMap::ChannelTable + ImageMap::ChannelRecordSize * n;
}

// The high byte printed in hex gives its two BCD digits, then one nibble of the next byte comes
// before the point; bytes 00 25 50 14 (low first) give "14" + "5" + "." + "0" + "25" + "00" =
// "145.02500".
DecodedFrequency DecodeFrequency(const FrequencyBcd &b)
{
    DecodedFrequency result;
    const auto nibbles = [](uint8_t byte) {
        return QString::number(byte >> 4) + QString::number(byte & 0x0F);
    };
    result.text = QString::number(b[3], 16).toUpper() + QString::number(b[2] >> 4)
                  + QLatin1Char('.') + QString::number(b[2] & 0x0F) + nibbles(b[1]) + nibbles(b[0]);
    const auto value = Decimal::parse(result.text);
    result.valid = value && value->compare(kValidLowMHz) >= 0 && value->compare(kValidHighMHz) <= 0;
    return result;
}

// Text that does not parse, or whose step count needs more than the eight BCD digits four bytes
// hold, comes back as four Empty bytes.
FrequencyBcd EncodeFrequency(const QString &text)
{
    const auto value = Decimal::parse(text);
    FrequencyBcd bytes{ImageMap::Empty, ImageMap::Empty, ImageMap::Empty, ImageMap::Empty};
    if (!value)
        return bytes;
    int64_t steps = value->scaled(kFrequencyScale);
    if (steps > 99999999)
        return bytes;
    // Peels off two decimal digits per byte, lowest pair first: 14502500 steps give 0x00, 0x25,
    // 0x50, 0x14.
    for (auto &byte : bytes) {
        byte = BcdEncode(static_cast<uint8_t>(steps % 100));
        steps /= 100;
    }
    return bytes;
}

// Text already at or beyond the field length is returned unchanged, never cut.
QString PadFrequencyText(const QString &text)
{
    QString padded = text;
    if (padded.size() < FrequencyFieldMaxLength) {
        // The point is added only when missing, so "145" becomes "145.00000" and "145.1" becomes
        // "145.10000".
        if (!padded.contains(QLatin1Char('.')))
            padded.append(QLatin1Char('.'));
        while (padded.size() < FrequencyFieldMaxLength)
            padded.append(QLatin1Char('0'));
    }
    return padded;
}

NormalisedFrequency NormaliseFrequencyText(const QString &text, int low, int high)
{
    NormalisedFrequency result{text, false};
    const auto edge = [](int mhz) { return QString::number(mhz) + QStringLiteral(".00000"); };
    // A lone point counts as out of range and is replaced by the low edge before parsing.
    if (text == QLatin1String(".")) {
        result.outOfRange = true;
        result.text = edge(low);
    }
    const auto value = Decimal::parse(result.text);
    // Unparsable text also falls back to the low edge; with low 400 and high 470, "480" becomes
    // "470.00000" and outOfRange is set.
    if (!value || value->compare(low) < 0) {
        result.outOfRange = true;
        result.text = edge(low);
    } else if (value->compare(high) > 0) {
        result.outOfRange = true;
        result.text = edge(high);
    }
    // Padding runs for in-range text too, so the caller always gets the full-length form.
    result.text = PadFrequencyText(result.text);
    return result;
}

// Bit 5 of the high byte picks DCS over CTCSS; 0xFF in both bytes is the unset word.
QString DecodeTone(ToneWord word)
{
    if (word.low == 0xFF && word.high == 0xFF)
        return ToneNoneText();
    if ((word.high & kDcsBit) == 0) {
        // The low nibble of the high byte and the low byte form the tenths, so low 0x75 and high
        // 0x03 give 885.
        const int tenths = (word.high & 0x0F) * 256 + word.low;
        return tenths < kToneNoneFrom ? TenthsText(tenths) : ToneNoneText();
    }
    // The 9-bit code is shown as three octal digits, bit 8 coming from bit 0 of the high byte; low
    // 0x13 gives "D023N", or "D023I" when bit 7 of the high byte is set.
    const int digit1 = ((word.low & 0xC0) >> 6) + ((word.high & 0x01) ? 4 : 0);
    const int digit2 = (word.low & 0x38) >> 3;
    const int digit3 = word.low & 0x07;
    return QStringLiteral("D%1%2%3%4")
        .arg(digit1)
        .arg(digit2)
        .arg(digit3)
        .arg(QLatin1Char((word.high & kInvertedBit) ? 'I' : 'N'));
}

QString NormaliseToneText(const QString &text)
{
    if (IsToneNoneText(text))
        return text;
    if (text.startsWith(QLatin1Char('D'))) {
        QString result = QStringLiteral("D");
        // A missing digit becomes 0 and a character above '7' becomes 7, so "D2" gives "D200N" and
        // "D89" gives "D770N".
        for (int i = 1; i <= 3; ++i) {
            if (i >= text.size())
                result.append(QLatin1Char('0'));
            else if (text.at(i) > QLatin1Char('7'))
                result.append(QLatin1Char('7'));
            else if (text.at(i) < QLatin1Char('0'))
                result.append(QLatin1Char('0'));
            else
                result.append(text.at(i));
        }
        result.append(QLatin1Char(text.size() > 4 && text.at(4) == QLatin1Char('I') ? 'I' : 'N'));
        return result;
    }
    // Unparsable text and values below 67 become 670 tenths; values above 2541 tenths are capped
    // there.
    const auto value = Decimal::parse(text);
    if (!value)
        return TenthsText(kCtcssMin);
    int64_t tenths = value->scaled(1);
    if (value->compare(67) < 0)
        tenths = kCtcssMin;
    else if (tenths > kCtcssMax)
        tenths = kCtcssMax;
    return TenthsText(tenths);
}

// Normalising first keeps DCS digits within 0..7; the parse dereference below relies on the
// normalised CTCSS text parsing.
ToneWord EncodeToneText(const QString &typed)
{
    const QString text = NormaliseToneText(typed);
    // No tone encodes as the default word, 0xFF in both bytes, which DecodeTone reads back as no
    // tone.
    if (IsToneNoneText(text))
        return {};
    if (text.startsWith(QLatin1Char('D'))) {
        const int m = text.mid(1, 3).toInt();
        const int code = (m / 100) * 64 + ((m % 100) / 10) * 8 + (m % 10);
        uint8_t high = static_cast<uint8_t>(((code & 0xF00) >> 8) | kDcsBit);
        if (text.endsWith(QLatin1Char('I')))
            high |= kInvertedBit;
        return {static_cast<uint8_t>(code & 0xFF), high};
    }
    const int tenths = static_cast<int>(Decimal::parse(text)->scaled(1));
    // After clamping, tenths stay at or below 2541 (0x9ED), so the high byte holds at most 0x09
    // and the DCS bit stays clear.
    return {static_cast<uint8_t>(tenths & 0xFF), static_cast<uint8_t>((tenths & 0xF00) >> 8)};
}

FrequencyBcd RxBytes(const RadioImage &image, int n) { return readBcd(image, at(n, Rx)); }
FrequencyBcd TxBytes(const RadioImage &image, int n) { return readBcd(image, at(n, Tx)); }
void SetRxBytes(RadioImage &image, int n, const FrequencyBcd &b) { writeBcd(image, at(n, Rx), b); }
void SetTxBytes(RadioImage &image, int n, const FrequencyBcd &b) { writeBcd(image, at(n, Tx), b); }
DecodedFrequency DecodeRx(const RadioImage &image, int n) { return DecodeFrequency(RxBytes(image, n)); }
DecodedFrequency DecodeTx(const RadioImage &image, int n) { return DecodeFrequency(TxBytes(image, n)); }
// A channel counts as empty whenever its RX bytes do not decode to a valid frequency, whatever its
// other bytes hold.
bool IsChannelEmpty(const RadioImage &image, int n) { return !DecodeRx(image, n).valid; }

ToneWord DecodeToneWord(const RadioImage &image, int n)
{
    return {image.at(at(n, DecodeToneLow)), image.at(at(n, DecodeToneLow) + 1)};
}

ToneWord EncodeToneWord(const RadioImage &image, int n)
{
    return {image.at(at(n, EncodeToneLow)), image.at(at(n, EncodeToneLow) + 1)};
}

void SetDecodeTone(RadioImage &image, int n, ToneWord word)
{
    image.set(at(n, DecodeToneLow), word.low);
    image.set(at(n, DecodeToneLow) + 1, word.high);
}

void SetEncodeTone(RadioImage &image, int n, ToneWord word)
{
    image.set(at(n, EncodeToneLow), word.low);
    image.set(at(n, EncodeToneLow) + 1, word.high);
}

// Channel index n is bit n % 8 of bitmap byte n / 8, so index 10 is bit 2 of the second byte.
bool GetScanAdd(const RadioImage &image, int n)
{
    return (image.at(ImageMap::ScanBitmap + n / 8) >> (n % 8)) & 1;
}

void SetScanAdd(RadioImage &image, int n, bool on)
{
    const int offset = ImageMap::ScanBitmap + n / 8;
    const auto bit = ShiftLeft(1, n % 8);
    image.set(offset, static_cast<uint8_t>(on ? (image.at(offset) | bit) : (image.at(offset) & ~bit)));
}

int TxPowerIndex(const RadioImage &image, int n) { return (image.at(at(n, OptionB)) & PowerHighBit) ? 1 : 0; }
int SpacingIndex(const RadioImage &image, int n) { return (image.at(at(n, OptionB)) & WideBit) ? 1 : 0; }
bool ScrambleOn(const RadioImage &image, int n) { return (image.at(at(n, OptionB)) & ScrambleBit) != 0; }
int ScrambleTypeIndex(const RadioImage &image, int n) { return image.at(at(n, OptionC)) & ScrambleTypeMask; }

// Any other pattern in the field, including both bits set, reads as no lock-out.
int BusyLockIndex(const RadioImage &image, int n)
{
    switch (image.at(at(n, OptionA)) & BusyMask) {
    case BusyCarrier:
        return 1;
    case BusyQtDqt:
        return 2;
    default:
        return 0;
    }
}

void SetTxPower(RadioImage &image, int n, int index)
{
    setBits(image, at(n, OptionB), static_cast<uint8_t>(~PowerHighBit), index ? PowerHighBit : 0);
}

void SetSpacing(RadioImage &image, int n, int index)
{
    setBits(image, at(n, OptionB), static_cast<uint8_t>(~WideBit), index ? WideBit : 0);
}

void SetScramble(RadioImage &image, int n, bool on)
{
    setBits(image, at(n, OptionB), static_cast<uint8_t>(~ScrambleBit), on ? ScrambleBit : 0);
}

// The index is masked to three bits, so values above 7 wrap.
void SetScrambleType(RadioImage &image, int n, int index)
{
    setBits(image, at(n, OptionC), static_cast<uint8_t>(~ScrambleTypeMask),
            static_cast<uint8_t>(index & ScrambleTypeMask));
}

void SetBusyLock(RadioImage &image, int n, int index)
{
    // Indices other than 1 and 2 clear the field.
    const uint8_t bits = index == 1 ? BusyCarrier : index == 2 ? BusyQtDqt : 0;
    setBits(image, at(n, OptionA), static_cast<uint8_t>(~BusyMask), bits);
}

// The scan bitmap lies outside the record, so the scan bit is cleared separately.
void ClearChannel(RadioImage &image, int n)
{
    fillEmpty(image, ChannelOffset(n), ImageMap::ChannelRecordSize);
    SetScanAdd(image, n, false);
}

void ClearTx(RadioImage &image, int n)
{
    ClearTxFrequency(image, n);
    fillEmpty(image, at(n, EncodeToneLow), 2);
}

void ClearTxFrequency(RadioImage &image, int n)
{
    fillEmpty(image, at(n, Tx), 4);
}

// Sets only option bytes A, B and C and the scan bit; frequencies and tones are left to the
// caller. Option B becomes 0xB0 (scramble, high power, wide), and option C's scramble-type bits
// are 7 for the grid and 0 for the channel editor.
void InitNewChannel(RadioImage &image, int n, NewChannelCaller caller)
{
    image.set(at(n, OptionA), 0x00);
    image.set(at(n, OptionB), ScrambleBit | PowerHighBit | WideBit);
    image.set(at(n, OptionC), caller == NewChannelCaller::Grid ? 0xF7 : 0xF8);
    SetScanAdd(image, n, true);
}

namespace {
// Moves the record and scan bit of channel index `from` onto `to` and empties `from`.
void moveChannel(RadioImage &image, int from, int to)
{
    for (int i = 0; i < ImageMap::ChannelRecordSize; ++i) {
        image.set(ChannelOffset(to) + i, image.at(ChannelOffset(from) + i));
        image.set(ChannelOffset(from) + i, ImageMap::Empty);
    }
    SetScanAdd(image, to, GetScanAdd(image, from));
}
} // namespace

// Opens an empty slot at a 1-based channel number by shifting later records down; it does nothing
// unless the last channel is empty, so no record is pushed off the end.
void InsertChannel(RadioImage &image, int channel)
{
    if (channel < 1 || channel > ImageMap::ChannelCount || !IsChannelEmpty(image, ImageMap::ChannelCount - 1))
        return;
    // Runs backwards so each record moves before its slot is overwritten; inserting at 3 moves
    // index 14 to 15 first and index 2 to 3 last, leaving index 2 empty.
    for (int k = ImageMap::ChannelCount - 1; k >= channel; --k)
        moveChannel(image, k - 1, k);
}

// Accepts channel numbers 1 to ChannelCount - 1; deleting 3 moves index 3 to 2 through index 15 to
// 14, overwriting the deleted record and leaving the last index empty.
void DeleteChannel(RadioImage &image, int channel)
{
    if (channel < 1 || channel >= ImageMap::ChannelCount)
        return;
    for (int k = channel; k < ImageMap::ChannelCount; ++k)
        moveChannel(image, k, k - 1);
}

// Takes 1-based channel numbers and overwrites the destination record completely, leaving the
// source untouched; copying onto itself returns false and changes nothing.
bool CopyChannel(RadioImage &image, int fromChannel, int toChannel)
{
    if (fromChannel == toChannel)
        return false;
    const int from = fromChannel - 1;
    const int to = toChannel - 1;
    for (int i = 0; i < ImageMap::ChannelRecordSize; ++i)
        image.set(ChannelOffset(to) + i, image.at(ChannelOffset(from) + i));
    SetScanAdd(image, to, GetScanAdd(image, from));
    return true;
}

} // namespace zr515
