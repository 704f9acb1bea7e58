/*
 * Parses one data row of a channel CSV into ChannelValues, collecting every problem rather than
 * stopping at the first. CsvColumns maps header names, compared without case, to field indexes.
 * RowReader bundles the row, columns, band and the caller's problem list with an ok flag.
 * ReadChannelRow runs the frequency, tone, option and comment readers in turn, each adding to the
 * same problem list, and returns values only if none failed.
 */
#include "exchange/CsvRow.h"

#include "exchange/ChannelCsvFormat.h"
#include "exchange/EntryRules.h"
#include "model/Decimal.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zr515 {

namespace {
using namespace ChannelCsvFormat;

// A wattage of 2 W or more counts as high power, anything below as low.
constexpr int kHighPowerWatts = 2;

bool same(const QString &text, const char *name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The row's fields one at a time; each failure adds a problem.
class RowReader
{
public:
    RowReader(const CsvRecord &row, const CsvColumns &columns, const BandState &band, QStringList *problems)
        : m_row(row), m_columns(columns), m_band(band), m_problems(problems)
    {
    }

    std::optional<QString> field(const char *name) const { return m_columns.field(m_row, name); }

    void fail(const QString &problem)
    {
        m_ok = false;
        m_problems->append(problem);
    }
    // For failures whose problem text was already appended elsewhere, such as by ParseToneColumns.
    void markFailed() { m_ok = false; }
    bool ok() const { return m_ok; }

    // A frequency field in MHz, as 10 Hz steps.
    std::optional<int64_t> steps(const char *column, const QString &text)
    {
        // Syntax is checked first, then exactness in 10 Hz steps. Example: "145.500" is 14550000
        // steps, while "145.500005" parses but fails the second check.
        if (!Decimal::parse(text)) {
            fail(QCoreApplication::translate("ChannelCsv", "%1 \"%2\" is not a frequency in MHz")
                     .arg(QLatin1String(column), text));
            return std::nullopt;
        }
        const auto steps = EntryRules::ExactSteps(text);
        if (!steps)
            fail(QCoreApplication::translate("ChannelCsv", "%1 %2 MHz is not a whole multiple of 10 Hz")
                     .arg(QLatin1String(column), text));
        return steps;
    }

    // The caller chooses the upper limit: band.high for RX, band.upperLimit for TX. A failure
    // shows the frequency with six decimals.
    std::optional<FrequencyBcd> inBand(bool transmit, int64_t steps, int high)
    {
        if (const auto bytes = EntryRules::AcceptFrequency(steps, m_band.low, high))
            return bytes;
        const QString text =
            transmit ? QCoreApplication::translate("ChannelCsv", "TX %1 MHz is outside the band %2-%3 MHz")
                     : QCoreApplication::translate("ChannelCsv", "RX %1 MHz is outside the band %2-%3 MHz");
        fail(text.arg(EntryRules::StepsText(steps, FrequencyDecimals)).arg(m_band.low).arg(high));
        return std::nullopt;
    }

private:
    const CsvRecord &m_row;
    const CsvColumns &m_columns;
    const BandState &m_band;
    QStringList *m_problems;
    bool m_ok = true;
};

void readFrequencies(RowReader &read, const BandState &band, ChannelValues &values)
{
    const QString rxText = read.field("Frequency").value_or(QString());
    const auto rx = read.steps("Frequency", rxText);
    std::optional<FrequencyBcd> rxBytes;
    if (rx)
        rxBytes = read.inBand(false, *rx, band.high);

    const QString duplex = read.field("Duplex").value_or(QString());
    // A missing Offset column counts as "0". A present but empty Offset cell fails wherever the
    // offset is needed.
    const QString offsetText = read.field("Offset").value_or(QStringLiteral("0"));
    std::optional<int64_t> tx;
    if (duplex.isEmpty()) {
        // Simplex: TX equals RX, and stays empty if RX failed.
        tx = rx;
    } else if (duplex == QLatin1String("+") || duplex == QLatin1String("-")) {
        const auto offset = read.steps("Offset", offsetText);
        if (rx && offset)
            tx = duplex == QLatin1String("+") ? *rx + *offset : *rx - *offset;
    } else if (same(duplex, "split")) {
        // With split, Offset holds the TX frequency itself rather than a difference.
        tx = read.steps("Offset", offsetText);
    } else if (same(duplex, "off")) {
        // With off, the channel has no transmit frequency and ReadChannelRow later drops its
        // encode tone.
        values.tx.reset();
    } else {
        read.fail(QCoreApplication::translate("ChannelCsv", "Duplex \"%1\" is not one of +, -, split or off")
                      .arg(duplex));
    }
    if (rxBytes)
        values.rx = *rxBytes;
    // The transmit side is judged once the receive side stands.
    if (tx && rxBytes)
        values.tx = read.inBand(true, *tx, band.upperLimit);
}

void readOptions(RowReader &read, ChannelValues &values)
{
    // An empty cell says no more than a missing column: the default stays.
    if (const auto mode = read.field("Mode"); mode && !mode->isEmpty()) {
        // FM selects spacing index 1 and NFM index 0.
        if (same(*mode, "FM"))
            values.spacingIndex = 1;
        else if (same(*mode, "NFM"))
            values.spacingIndex = 0;
        else
            read.fail(QCoreApplication::translate("ChannelCsv", "Mode \"%1\" is neither FM nor NFM").arg(*mode));
    }
    // Without a Skip column the scan default (on) stays, and an empty cell also means scan.
    if (const auto skip = read.field("Skip")) {
        // "P" (priority scan) keeps the channel in the scan list too.
        if (skip->isEmpty() || same(*skip, "P"))
            values.scan = true;
        else if (same(*skip, "S"))
            values.scan = false;
        else
            read.fail(QCoreApplication::translate("ChannelCsv", "Skip \"%1\" is neither empty nor S").arg(*skip));
    }
    if (const auto power = read.field("Power"); power && !power->isEmpty()) {
        // Accepts wattages such as "5W", "0.5 W", ".5w" or "5.W".
        static const QRegularExpression watts(QStringLiteral("^(\\d+(?:\\.\\d*)?|\\.\\d+)\\s*W$"),
                                              QRegularExpression::CaseInsensitiveOption);
        const auto match = watts.match(*power);
        if (same(*power, "High"))
            values.powerIndex = 1;
        else if (same(*power, "Low"))
            values.powerIndex = 0;
        else if (match.hasMatch())
            values.powerIndex = Decimal::parse(match.captured(1))->compare(kHighPowerWatts) >= 0 ? 1 : 0;
        else
            read.fail(QCoreApplication::translate("ChannelCsv", "Power \"%1\" is neither High, Low nor a wattage such as 5.0W").arg(*power));
    }
}

// "busy-lock=carrier scramble=3" among any other words of the comment.
void readComment(RowReader &read, ChannelValues &values)
{
    // A missing Comment column reads as an empty comment and changes nothing.
    const QString comment = read.field("Comment").value_or(QString());
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : comment.split(blanks, Qt::SkipEmptyParts)) {
        const int equals = word.indexOf(QLatin1Char('='));
        const QString key = word.left(equals);
        const QString value = word.mid(equals + 1);
        // Words without '=' are ordinary comment text and are skipped, as are keys other than the
        // two below. A repeated key's later word wins.
        if (equals < 0) {
            continue;
        } else if (same(key, "busy-lock")) {
            // none, carrier and qt map to busy lock-out indexes 0, 1 and 2.
            const int index = same(value, "none") ? 0 : same(value, "carrier") ? 1 : same(value, "qt") ? 2 : -1;
            if (index < 0)
                read.fail(QCoreApplication::translate("ChannelCsv", "Comment: busy-lock \"%1\" is not none, carrier or qt").arg(value));
            else
                values.busyLockIndex = index;
        } else if (same(key, "scramble")) {
            bool number = false;
            const int type = value.toInt(&number);
            if (same(value, "off")) {
                values.scramble = false;
            } else if (number && type >= 1 && type <= 8) {
                values.scramble = true;
                values.scrambleTypeIndex = type - 1;
            } else {
                read.fail(QCoreApplication::translate("ChannelCsv", "Comment: scramble \"%1\" is not off or 1-8").arg(value));
            }
        }
    }
}
} // namespace

CsvColumns::CsvColumns(const QStringList &header)
{
    for (int i = 0; i < header.size(); ++i) {
        // Names are trimmed and lower-cased, and a repeated name keeps its first index.
        const QString name = header.at(i).trimmed().toLower();
        if (!m_index.contains(name))
            m_index.insert(name, i);
    }
}

bool CsvColumns::has(const char *name) const
{
    return m_index.contains(QString::fromLatin1(name).toLower());
}

std::optional<QString> CsvColumns::field(const CsvRecord &row, const char *name) const
{
    const auto found = m_index.constFind(QString::fromLatin1(name).toLower());
    if (found == m_index.constEnd())
        return std::nullopt;
    // A row shorter than the header gives an empty string for the column, not nothing.
    return found.value() < row.fields.size() ? row.fields.at(found.value()).trimmed() : QString();
}

std::optional<int> ParseLocation(const QString &text)
{
    bool number = false;
    // Surrounding blanks are allowed, but "0", "17" and "3.5" are all rejected.
    const int location = text.trimmed().toInt(&number);
    if (!number || location < 1 || location > ImageMap::ChannelCount)
        return std::nullopt;
    return location;
}

std::optional<ChannelValues> ReadChannelRow(const CsvRecord &row, const CsvColumns &columns,
                                            const BandState &band, QStringList *problems)
{
    RowReader read(row, columns, band, problems);
    ChannelValues values;
    // Frequencies are read first so that values.tx is settled when the encode tone is cleared at
    // the end.
    readFrequencies(read, band, values);

    const ToneInput toneInput{read.field("Tone"),         read.field("rToneFreq"),  read.field("cToneFreq"),
                              read.field("DtcsCode"),     read.field("DtcsPolarity"), read.field("RxDtcsCode"),
                              read.field("CrossMode")};
    if (const auto tones = ParseToneColumns(toneInput, problems))
        values.tones = *tones;
    else
        read.markFailed();

    // These run even after a failure, so every problem in the row is reported at once.
    readOptions(read, values);
    readComment(read, values);
    if (!read.ok())
        return std::nullopt;
    // No transmit frequency, no encode tone: the same as emptying the TX cell.
    if (!values.tx)
        values.tones.encode = ToneWord{};
    return values;
}

} // namespace zr515
