/*
 * Turns a channel CSV into a staged copy of the radio image's channel area, and reports every
 * problem tagged with its file line. The header must name Location and Frequency. Each data row is
 * checked for a usable, unrepeated location and parsed with ReadChannelRow. Rows without problems
 * are written through the channel codec onto a copy of the base image, and every channel no good
 * row wrote is cleared, so the file replaces the whole channel list. ApplyChannelImport copies the
 * staged channels into an image only once the header has passed.
 */
#include "exchange/ChannelCsv.h"

#include "exchange/CsvRow.h"
#include "exchange/CsvTable.h"
#include "model/ChannelCodec.h"

#include <QCoreApplication>
#include <QHash>

namespace zr515 {

namespace {
QString onLine(int line, const QString &problem)
{
    return QCoreApplication::translate("ChannelCsv", "line %1: %2").arg(line).arg(problem);
}

// The busy lock-out and scramble a new channel of the grid starts with.
struct NewChannelOptions
{
    int busyLockIndex;
    bool scramble;
    int scrambleTypeIndex;
};

// Runs the grid's new-channel initialisation on channel 0 of a scratch image and reads the options
// back. The defaults therefore follow InitNewChannel rather than being repeated here.
NewChannelOptions newChannelOptions()
{
    RadioImage scratch;
    ClearChannel(scratch, 0);
    InitNewChannel(scratch, 0, NewChannelCaller::Grid);
    return {BusyLockIndex(scratch, 0), ScrambleOn(scratch, 0), ScrambleTypeIndex(scratch, 0)};
}

// Writes one channel through the codec. A channel that exists in the base
// image is overwritten field by field, so the record bits the program does not
// interpret stay; an empty one starts as the grid starts a new channel.
void writeChannel(RadioImage &staging, const RadioImage &base, const ChannelValues &values)
{
    // Computed on the first call only and reused for every later row and import.
    static const NewChannelOptions defaults = newChannelOptions();
    // Location 1..16 maps to record index 0..15.
    const int n = values.location - 1;
    // Emptiness is judged on the base image, which staging started as a copy of. Only a channel
    // with no record there is cleared and initialised as the grid does.
    if (IsChannelEmpty(base, n)) {
        ClearChannel(staging, n);
        InitNewChannel(staging, n, NewChannelCaller::Grid);
    }
    SetRxBytes(staging, n, values.rx);
    SetDecodeTone(staging, n, values.tones.decode);
    if (values.tx) {
        SetTxBytes(staging, n, *values.tx);
        SetEncodeTone(staging, n, values.tones.encode);
    } else {
        // Without a transmit frequency, the TX side is cleared and the encode tone is not written.
        ClearTx(staging, n);
    }
    SetTxPower(staging, n, values.powerIndex);
    SetSpacing(staging, n, values.spacingIndex);
    SetScanAdd(staging, n, values.scan);
    SetBusyLock(staging, n, values.busyLockIndex.value_or(defaults.busyLockIndex));
    if (values.scramble) {
        SetScramble(staging, n, *values.scramble);
        // Scramble given without a type (e.g. "scramble=off") leaves the type the record already
        // holds.
        if (values.scrambleTypeIndex)
            SetScrambleType(staging, n, *values.scrambleTypeIndex);
    } else {
        // No scramble keyword in the comment: both on/off and type go back to the new-channel
        // defaults, even for an existing channel.
        SetScramble(staging, n, defaults.scramble);
        SetScrambleType(staging, n, defaults.scrambleTypeIndex);
    }
}
} // namespace

ChannelImport ImportChannelsCsv(const QByteArray &csv, const RadioImage &base, const BandState &band)
{
    ChannelImport result;
    // Starts from the base channels and with readable false, so an early return changes nothing
    // when applied.
    result.channels = ChannelArea::Of(base);
    const CsvTable table = ReadCsv(csv);
    if (table.records.isEmpty()) {
        // Reached for an empty file or one whose records are all blank.
        result.problems.append(onLine(1, QCoreApplication::translate("ChannelCsv", "the file holds no header row")));
        return result;
    }
    const CsvRecord &header = table.records.first();
    const CsvColumns columns(header.fields);
    // Both columns are checked before returning, so a file missing both reports both.
    for (const char *required : {"Location", "Frequency"}) {
        if (!columns.has(required))
            result.problems.append(onLine(header.line, QCoreApplication::translate("ChannelCsv", "the column %1 is missing")
                                                            .arg(QLatin1String(required))));
    }
    if (result.hasProblems())
        return result;
    result.readable = true;

    RadioImage staging = base;
    // Marks which records a good row wrote; everything else is cleared after the loop.
    std::array<bool, ImageMap::ChannelCount> imported{};
    QHash<int, int> lineOfLocation;
    // Starts at 1 to skip the header record.
    for (int r = 1; r < table.records.size(); ++r) {
        const CsvRecord &row = table.records.at(r);
        QStringList problems;
        const QString locationText = columns.field(row, "Location").value_or(QString());
        const auto location = ParseLocation(locationText);
        if (!location) {
            problems.append(QCoreApplication::translate("ChannelCsv", "Location \"%1\" is not a channel number 1-16")
                                .arg(locationText));
        } else if (lineOfLocation.contains(*location)) {
            problems.append(QCoreApplication::translate("ChannelCsv", "Location %1 is already used on line %2")
                                .arg(*location)
                                .arg(lineOfLocation.value(*location)));
        } else {
            lineOfLocation.insert(*location, row.line);
        }
        // The row is read even when its location failed, so all of its problems are reported
        // together.
        auto values = ReadChannelRow(row, columns, band, &problems);
        // An unclosed quote is blamed on the record where it opened.
        if (table.unclosedQuoteLine == row.line)
            problems.append(QCoreApplication::translate("ChannelCsv", "a quoted field is not closed"));

        // A row with any problem writes nothing. Its channel stays unmarked and so ends up cleared
        // below.
        if (!problems.isEmpty()) {
            for (const QString &problem : problems)
                result.problems.append(onLine(row.line, problem));
            continue;
        }
        // ReadChannelRow does not read the location, so it is filled in here.
        values->location = *location;
        writeChannel(staging, base, *values);
        imported[static_cast<std::size_t>(*location - 1)] = true;
        ++result.goodCount;
    }
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        if (!imported[static_cast<std::size_t>(n)])
            ClearChannel(staging, n);
    // The staged channels are returned even when some rows had problems; only the header decides
    // readability.
    result.channels = ChannelArea::Of(staging);
    return result;
}

void ApplyChannelImport(const ChannelImport &result, RadioImage &image)
{
    // Row problems do not block applying; the caller decides whether to apply a result that has
    // them.
    if (result.readable)
        result.channels.applyTo(image);
}

} // namespace zr515
