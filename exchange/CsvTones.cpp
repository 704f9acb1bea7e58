/*
 * Converts between a channel's encode and decode tone words and the CSV tone columns.
 * ToneColumnsOf classifies each side from its decoded text as none, CTCSS or DCS and picks the
 * Tone, TSQL, DTCS or Cross mode, filling unused fields with the format's defaults.
 * ParseToneColumns does the reverse, validating each value through a ToneReader. That reader uses
 * EntryRules and adds a problem for each value the radio cannot take. The polarity letters are
 * shared by both sides and checked once per row.
 */
#include "exchange/CsvTones.h"

#include "exchange/ChannelCsvFormat.h"
#include "exchange/EntryRules.h"
#include "model/OptionLists.h"

#include <QCoreApplication>

namespace zr515 {

namespace {
using namespace ChannelCsvFormat;

enum class Kind { None, Ctcss, Dcs };

// One side of a channel's signalling as the grid shows it.
struct Side
{
    Kind kind = Kind::None;
    QString value;  // "67.0" or the three octal digits "023"
    bool inverted = false;
};

Side sideOf(ToneWord word)
{
    // Text starting with 'D' is DCS, and an 'I' at the end marks it inverted, e.g. D023I gives
    // code 023 inverted. Any other text that is not "none" is a CTCSS frequency.
    const QString text = DecodeTone(word);
    if (IsToneNoneText(text))
        return {};
    if (text.startsWith(QLatin1Char('D')))
        return {Kind::Dcs, text.mid(1, 3), text.endsWith(QLatin1Char('I'))};
    return {Kind::Ctcss, text, false};
}

QString sideName(Kind kind)
{
    // None yields an empty name, so a one-sided cross mode reads e.g. "Tone->".
    return kind == Kind::Ctcss ? QStringLiteral("Tone") : kind == Kind::Dcs ? QStringLiteral("DTCS") : QString();
}

QChar polarityLetter(bool inverted)
{
    return QLatin1Char(inverted ? 'R' : 'N');
}

QString valueOr(const std::optional<QString> &field, QLatin1String fallback)
{
    // A missing column gives the fallback, while a present empty cell gives an empty string that
    // then fails validation.
    return field ? field->trimmed() : QString(fallback);
}

// Reads the row's tone fields one at a time; each failure adds a problem.
class ToneReader
{
public:
    ToneReader(const ToneInput &input, QStringList *problems) : m_input(input), m_problems(problems) {}

    // A missing column becomes 88.5. A value the radio does not take adds a problem and returns an
    // empty word.
    ToneWord ctcss(const char *column, const std::optional<QString> &field)
    {
        const QString text = valueOr(field, DefaultCtcss());
        if (const auto word = EntryRules::AcceptCtcss(text))
            return *word;
        fail(QCoreApplication::translate("ChannelCsv", "%1 \"%2\" is not a CTCSS tone the radio takes "
                                                       "(67.0-254.1 Hz, at most one decimal)")
                 .arg(QLatin1String(column), text));
        return {};
    }

    ToneWord dcs(const char *column, const std::optional<QString> &field, int polarityIndex)
    {
        const QString text = valueOr(field, DefaultDcs());
        // Polarity is checked before the code, so a bad polarity stops the code from being
        // validated.
        const auto inverted = polarity(polarityIndex);
        if (!inverted)
            return {};
        if (const auto word = EntryRules::AcceptDcs(text, *inverted))
            return *word;
        fail(QCoreApplication::translate("ChannelCsv", "%1 \"%2\" is not a DCS code the radio has")
                 .arg(QLatin1String(column), text));
        return {};
    }

    void fail(const QString &problem)
    {
        m_ok = false;
        m_problems->append(problem);
    }

    bool ok() const { return m_ok; }

private:
    // Whether side 0 (TX) or 1 (RX) is inverted; the pair is checked once.
    std::optional<bool> polarity(int index)
    {
        // The first letter is TX and the second RX, accepted in any case, e.g. "nr" means TX
        // normal, RX inverted.
        const QString text = valueOr(m_input.dtcsPolarity, DefaultPolarity()).toUpper();
        const bool valid = text.size() == 2
                           && (text.at(0) == QLatin1Char('N') || text.at(0) == QLatin1Char('R'))
                           && (text.at(1) == QLatin1Char('N') || text.at(1) == QLatin1Char('R'));
        if (!valid) {
            // Reported once even when both sides ask for the polarity.
            if (!m_polarityReported)
                fail(QCoreApplication::translate("ChannelCsv", "DtcsPolarity \"%1\" is not two letters N or R")
                         .arg(valueOr(m_input.dtcsPolarity, DefaultPolarity())));
            m_polarityReported = true;
            m_ok = false;
            return std::nullopt;
        }
        return text.at(index) == QLatin1Char('R');
    }

    const ToneInput &m_input;
    QStringList *m_problems;
    bool m_ok = true;
    bool m_polarityReported = false;
};
} // namespace

ToneColumns ToneColumnsOf(ToneWord encode, ToneWord decode)
{
    // Every field starts at its default, and an empty Tone means no signalling.
    ToneColumns columns{QString(),          DefaultCtcss(), DefaultCtcss(), DefaultDcs(),
                        DefaultPolarity(),  DefaultDcs(),   DefaultCrossMode()};
    const Side tx = sideOf(encode);
    const Side rx = sideOf(decode);
    // A CTCSS or empty side always gets N.
    const QString polarity = QString(polarityLetter(tx.kind == Kind::Dcs && tx.inverted))
                             + polarityLetter(rx.kind == Kind::Dcs && rx.inverted);

    if (tx.kind == Kind::None && rx.kind == Kind::None)
        return columns;
    // Example: TX CTCSS 100.0 with RX none gives Tone, with rToneFreq 100.0.
    if (tx.kind == Kind::Ctcss && rx.kind == Kind::None) {
        columns.tone = QStringLiteral("Tone");
        columns.rToneFreq = tx.value;
    } else if (tx.kind == Kind::Ctcss && rx.kind == Kind::Ctcss && tx.value == rx.value) {
        columns.tone = QStringLiteral("TSQL");
        columns.cToneFreq = tx.value;
    } else if (tx.kind == Kind::Dcs && rx.kind == Kind::Dcs && tx.value == rx.value) {
        columns.tone = QStringLiteral("DTCS");
        columns.dtcsCode = tx.value;
        columns.rxDtcsCode = tx.value;
        columns.dtcsPolarity = polarity;
    } else {
        // Any other pair, e.g. TX 100.0 with RX 88.5, gives Cross "Tone->Tone", and TX none with
        // RX CTCSS gives "->Tone".
        columns.tone = QStringLiteral("Cross");
        columns.crossMode = sideName(tx.kind) + QStringLiteral("->") + sideName(rx.kind);
        if (tx.kind == Kind::Ctcss)
            columns.rToneFreq = tx.value;
        if (rx.kind == Kind::Ctcss)
            columns.cToneFreq = rx.value;
        if (tx.kind == Kind::Dcs)
            columns.dtcsCode = tx.value;
        if (rx.kind == Kind::Dcs)
            columns.rxDtcsCode = rx.value;
        columns.dtcsPolarity = polarity;
    }
    return columns;
}

std::optional<TonePair> ParseToneColumns(const ToneInput &input, QStringList *problems)
{
    ToneReader read(input, problems);
    TonePair pair;
    // A missing Tone column counts as empty: no signalling either way.
    const QString mode = input.tone ? input.tone->trimmed() : QString();
    const auto is = [&mode](const char *name) { return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };

    if (mode.isEmpty()) {
        // No signalling either way.
    } else if (is("Tone")) {
        pair.encode = read.ctcss("rToneFreq", input.rToneFreq);
    } else if (is("TSQL")) {
        // TSQL uses the same cToneFreq tone both ways.
        pair.encode = pair.decode = read.ctcss("cToneFreq", input.cToneFreq);
    } else if (is("DTCS")) {
        // One code both ways; RxDtcsCode belongs to cross mode only.
        pair.encode = read.dcs("DtcsCode", input.dtcsCode, 0);
        // The decode side is read only if encode succeeded, so a bad code is reported once.
        if (read.ok())
            pair.decode = read.dcs("DtcsCode", input.dtcsCode, 1);
    } else if (is("Cross")) {
        // A missing CrossMode column counts as "Tone->Tone".
        const QString cross = valueOr(input.crossMode, DefaultCrossMode());
        QStringList sides = cross.split(QStringLiteral("->"));
        for (QString &side : sides)
            side = side.trimmed();
        const auto known = [](const QString &side) {
            return side.isEmpty() || side.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0
                   || side.compare(QLatin1String("DTCS"), Qt::CaseInsensitive) == 0;
        };
        // Requires exactly two sides, each empty, Tone or DTCS, and not both empty. So "DTCS->" is
        // accepted and "->" is rejected.
        if (sides.size() != 2 || !known(sides.at(0)) || !known(sides.at(1))
            || (sides.at(0).isEmpty() && sides.at(1).isEmpty())) {
            read.fail(QCoreApplication::translate("ChannelCsv", "CrossMode \"%1\" is not a cross mode the radio has")
                          .arg(cross));
            return std::nullopt;
        }
        const auto isTone = [](const QString &side) { return side.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0; };
        // The TX side reads rToneFreq or DtcsCode with polarity letter 0; the RX side reads
        // cToneFreq or RxDtcsCode with letter 1.
        if (!sides.at(0).isEmpty())
            pair.encode = isTone(sides.at(0)) ? read.ctcss("rToneFreq", input.rToneFreq)
                                              : read.dcs("DtcsCode", input.dtcsCode, 0);
        if (!sides.at(1).isEmpty())
            pair.decode = isTone(sides.at(1)) ? read.ctcss("cToneFreq", input.cToneFreq)
                                              : read.dcs("RxDtcsCode", input.rxDtcsCode, 1);
    } else {
        read.fail(QCoreApplication::translate("ChannelCsv", "Tone \"%1\" is not one of Tone, TSQL, DTCS or Cross")
                      .arg(mode));
    }
    // Any failure, including a bad polarity, yields no pair.
    if (!read.ok())
        return std::nullopt;
    return pair;
}

} // namespace zr515
