/*
 * Turns finished text from a channel file into the bytes the grid would store, but only when
 * typing that text would have stored it unchanged. Each accept routine parses a decimal and
 * rejects digits finer than the grid keeps. It then renders the value as the grid's own text and
 * passes it through the normaliser typing uses; any change by the normaliser, or a range failure,
 * yields nothing.
 */
#include "exchange/EntryRules.h"

#include "model/Decimal.h"
#include "model/OptionLists.h"

#include <QSet>

namespace zr515::EntryRules {

namespace {
constexpr int kStepScale = 5;  // 10 Hz = 10^-5 MHz
constexpr int kGridDecimals = 5;

// True when no digit beyond `decimals` is other than 0.
bool exactTo(const Decimal &value, int decimals)
{
    // Digits at index `decimals` and beyond must all be '0': "446.00625" at 5 decimals has none
    // and passes, while "438.5000001" fails on its seventh fraction digit.
    for (int i = decimals; i < value.fractionDigits.size(); ++i)
        if (value.fractionDigits.at(i) != QLatin1Char('0'))
            return false;
    return true;
}

// The DCS entries of the shared tone list, "D023N" and so on: the codes the
// radio has, in both polarities.
const QSet<QString> &radioDcsTexts()
{
    // Built once, on first use, from every tone list entry that starts with D.
    static const QSet<QString> texts = [] {
        QSet<QString> set;
        for (const QString &entry : FillToneList())
            if (entry.startsWith(QLatin1Char('D')))
                set.insert(entry);
        return set;
    }();
    return texts;
}
} // namespace

std::optional<int64_t> ExactSteps(const QString &mhz)
{
    const auto value = Decimal::parse(mhz);
    if (!value || !exactTo(*value, kStepScale))
        return std::nullopt;
    return value->scaled(kStepScale);
}

QString StepsText(int64_t steps, int decimals)
{
    const bool negative = steps < 0;
    const int64_t magnitude = negative ? -steps : steps;
    // 10 Hz steps carry five decimals; more are zeros, fewer are cut.
    QString fraction = QStringLiteral("%1").arg(magnitude % 100000, kStepScale, 10, QLatin1Char('0'));
    fraction = decimals >= kStepScale ? fraction + QString(decimals - kStepScale, QLatin1Char('0'))
                                      : fraction.left(decimals);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100000)
        .arg(fraction);
}

std::optional<FrequencyBcd> AcceptFrequency(int64_t steps, int low, int high)
{
    if (steps < 0)
        return std::nullopt;
    // Rendered at five decimals and checked by the normaliser typing uses; outOfRange means typing
    // would have clamped it to a band edge.
    const NormalisedFrequency typed = NormaliseFrequencyText(StepsText(steps, kGridDecimals), low, high);
    if (typed.outOfRange)
        return std::nullopt;
    return EncodeFrequency(typed.text);
}

std::optional<ToneWord> AcceptCtcss(const QString &hz)
{
    const auto value = Decimal::parse(hz);
    if (!value || !exactTo(*value, 1))
        return std::nullopt;
    const QString typed = TenthsText(value->scaled(1));
    if (NormaliseToneText(typed) != typed)
        return std::nullopt;
    return EncodeToneText(typed);
}

std::optional<ToneWord> AcceptDcs(const QString &octal, bool inverted)
{
    const QString digits = octal.trimmed();
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('7'))
            return std::nullopt;
    // "23" becomes "D023N", or "D023I" when inverted; it is accepted only when that text is in the
    // radio's list and the normaliser leaves it as it is.
    const QString typed = QLatin1Char('D') + digits.rightJustified(3, QLatin1Char('0'))
                          + QLatin1Char(inverted ? 'I' : 'N');
    if (!radioDcsTexts().contains(typed) || NormaliseToneText(typed) != typed)
        return std::nullopt;
    return EncodeToneText(typed);
}

} // namespace zr515::EntryRules
