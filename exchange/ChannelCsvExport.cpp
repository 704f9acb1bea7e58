/*
 * Writes the image's channels as CSV: a header from ChannelCsvFormat::Columns, then one line per
 * non-empty channel in channel order. rowOf decodes each record through the codec helpers into the
 * 21 fields, leaving the second column and the last four empty. CsvLine turns each field list into
 * one line.
 */
#include "exchange/ChannelCsv.h"

#include "exchange/ChannelCsvFormat.h"
#include "exchange/CsvTable.h"
#include "exchange/CsvTones.h"
#include "exchange/EntryRules.h"
#include "model/ChannelCodec.h"
#include "model/Decimal.h"

namespace zr515 {

namespace {
using namespace ChannelCsvFormat;

// Indexed by BusyLockIndex, so that index must stay within 0..2.
const char *const kBusyNames[] = {"none", "carrier", "qt"};

// The frequency the grid shows, in 10 Hz steps.
int64_t stepsOf(const DecodedFrequency &frequency)
{
    // Five decimals of MHz are scaled out: 145.5 MHz becomes 14550000 steps of 10 Hz.
    return Decimal::parse(frequency.text)->scaled(5);
}

QString mhz(int64_t steps)
{
    return EntryRules::StepsText(steps, FrequencyDecimals);
}

QString commentOf(const RadioImage &image, int n)
{
    const QString scramble = ScrambleOn(image, n) ? QString::number(ScrambleTypeIndex(image, n) + 1)
                                                  : QStringLiteral("off");
    return QStringLiteral("busy-lock=%1 scramble=%2")
        .arg(QLatin1String(kBusyNames[BusyLockIndex(image, n)]), scramble);
}

QStringList rowOf(const RadioImage &image, int n)
{
    const int64_t rx = stepsOf(DecodeRx(image, n));
    const DecodedFrequency txFrequency = DecodeTx(image, n);
    QString duplex;
    int64_t offset = 0;
    // No valid transmit frequency gives duplex off, and equal frequencies leave duplex empty with
    // offset 0. For example, receive 145.5 MHz and transmit 145.0 MHz give "-" and an offset of
    // 50000 steps.
    if (!txFrequency.valid) {
        duplex = QStringLiteral("off");
    } else if (const int64_t tx = stepsOf(txFrequency); tx > rx) {
        duplex = QStringLiteral("+");
        offset = tx - rx;
    } else if (tx < rx) {
        duplex = QStringLiteral("-");
        offset = rx - tx;
    }
    const ToneColumns tones = ToneColumnsOf(EncodeToneWord(image, n), DecodeToneWord(image, n));

    // Location is 1-based, and Skip is "S" for a channel outside the scan list. Spacing index 1 is
    // FM and power index 1 is High.
    return {QString::number(n + 1),
            QString(),
            mhz(rx),
            duplex,
            mhz(offset),
            tones.tone,
            tones.rToneFreq,
            tones.cToneFreq,
            tones.dtcsCode,
            tones.dtcsPolarity,
            tones.rxDtcsCode,
            tones.crossMode,
            SpacingIndex(image, n) == 1 ? QStringLiteral("FM") : QStringLiteral("NFM"),
            TuningStep(),
            GetScanAdd(image, n) ? QString() : QStringLiteral("S"),
            TxPowerIndex(image, n) == 1 ? QStringLiteral("High") : QStringLiteral("Low"),
            commentOf(image, n),
            QString(),
            QString(),
            QString(),
            QString()};
}
} // namespace

QByteArray ExportChannelsCsv(const RadioImage &image)
{
    QStringList header;
    for (const char *column : Columns)
        header.append(QLatin1String(column));
    QByteArray csv = CsvLine(header);
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        if (!IsChannelEmpty(image, n))
            csv.append(CsvLine(rowOf(image, n)));
    return csv;
}

} // namespace zr515
