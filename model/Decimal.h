#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zr515 {

// Numbers typed as text, handled as exact decimals. A value is kept as an
// integer count of units of 10^-scale, so "145.025" at scale 5 is 14502500
// exactly, and rounding ties go to even on the decimal digits themselves.
struct Decimal
{
    // Accepts optional surrounding blanks, digits with at most one '.', and at
    // least one digit ("5.", ".5" and "5" parse; "." and "" do not).
    static std::optional<Decimal> parse(const QString &text);

    // The value in units of 10^-scale, rounded half to even. Saturates far
    // beyond any frequency or tone so that comparisons stay meaningful.
    int64_t scaled(int scale) const;

    // Compares with a whole number.
    int compare(int64_t whole) const;

    QString integerDigits;  // without leading zeros' significance
    QString fractionDigits;
};

// Shortest text of value / 10: 670 -> "67.0", 693 -> "69.3", 1000 -> "100.0".
QString TenthsText(int64_t tenths);

} // namespace zr515
