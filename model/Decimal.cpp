/*
 * Parses typed numbers into digit strings and turns them into exact scaled integers or comparisons
 * with whole numbers, so no value passes through floating point. parse only splits and checks the
 * text; scaled and compare then read the two digit strings, and both rely on parse having dropped
 * the leading zeros of the integer part.
 */
#include "model/Decimal.h"

namespace zr515 {

namespace {
constexpr int64_t kSaturate = INT64_C(1) << 50;
constexpr int kMaxSignificantDigits = 15;
} // namespace

std::optional<Decimal> Decimal::parse(const QString &text)
{
    const QString t = text.trimmed();
    Decimal d;
    bool seenPoint = false;
    for (const QChar c : t) {
        if (c == QLatin1Char('.')) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (seenPoint ? d.fractionDigits : d.integerDigits).append(c);
        } else {
            return std::nullopt;
        }
    }
    if (d.integerDigits.isEmpty() && d.fractionDigits.isEmpty())
        return std::nullopt;
    // Stripping leading zeros lets size() count significant integer digits: "007.5" keeps "7", and
    // "0.5" leaves an empty integer part that reads as 0.
    while (d.integerDigits.startsWith(QLatin1Char('0')))
        d.integerDigits.remove(0, 1);
    return d;
}

int64_t Decimal::scaled(int scale) const
{
    // Fifteen digits keep the value below 10^15, well inside int64_t; integer "145" at scale 5
    // needs 8 digits.
    if (integerDigits.size() + scale > kMaxSignificantDigits)
        return kSaturate;
    int64_t value = 0;
    for (const QChar c : integerDigits)
        value = value * 10 + (c.unicode() - '0');
    for (int i = 0; i < scale; ++i) {
        const int digit = i < fractionDigits.size() ? fractionDigits.at(i).unicode() - '0' : 0;
        value = value * 10 + digit;
    }
    // With no digits cut off the value is exact: "145.025" at scale 5 pads to 14502500.
    if (fractionDigits.size() <= scale)
        return value;

    // Round on the digits that were cut off: above half up, below half down,
    // exactly half to the even neighbour.
    const QString rest = fractionDigits.mid(scale);
    const int first = rest.at(0).unicode() - '0';
    bool beyondFirst = false;
    for (int i = 1; i < rest.size(); ++i)
        beyondFirst = beyondFirst || rest.at(i) != QLatin1Char('0');
    // The parity test looks at the already truncated value: "0.125" at scale 2 truncates to 12,
    // which is even, so it stays 12; "0.135" truncates to 13 and becomes 14.
    if (first > 5 || (first == 5 && beyondFirst) || (first == 5 && !beyondFirst && (value % 2) != 0))
        ++value;
    return value;
}

int Decimal::compare(int64_t whole) const
{
    // Compare the exact value: integer part first, then any non-zero fraction.
    if (integerDigits.size() > kMaxSignificantDigits)
        return 1;
    int64_t intPart = 0;
    for (const QChar c : integerDigits)
        intPart = intPart * 10 + (c.unicode() - '0');
    if (intPart != whole)
        return intPart < whole ? -1 : 1;
    // When the integer parts are equal, any non-zero fraction digit makes the decimal the larger:
    // "5.01" against 5 gives 1, while "5.00" gives 0.
    for (const QChar c : fractionDigits)
        if (c != QLatin1Char('0'))
            return 1;
    return 0;
}

QString TenthsText(int64_t tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

} // namespace zr515
