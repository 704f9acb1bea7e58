/*
 * Filters single key presses for the frequency and tone edit fields, returning the key to insert
 * or a null QChar to drop it. Also provides two byte helpers the channel codec uses for scan bits
 * and BCD digits.
 */
#include "model/Codecs.h"

namespace zr515 {

namespace {
constexpr char16_t kBackspace = u'\b';
constexpr char16_t kEnter = u'\r';
} // namespace

// A second point is refused in any field; a full frequency field takes only control keys unless a
// selection will be replaced.
QChar FilterKeyPress(const QString &text, bool hasSelection, QChar key, FieldKind kind)
{
    if (key == QLatin1Char('.') && text.contains(QLatin1Char('.')))
        return {};
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
        key = key.toUpper();
    const bool control = key == kBackspace || key == kEnter;
    if (kind == FieldKind::Frequency) {
        const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
        if (!digit && !control && key != QLatin1Char('.'))
            return {};
        if (text.size() == FrequencyFieldMaxLength && !hasSelection && !control)
            return {};
    }
    return key;
}

QChar FilterToneKey(const QString &text, bool hasSelection, QChar key, int maxLength,
                    bool lowerCaseRejected)
{
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z')) {
        if (lowerCaseRejected)
            return {};
        key = key.toUpper();
    }
    const bool accepted = key == QLatin1Char('D') || key == QLatin1Char('N') || key == QLatin1Char('I')
                          || (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
                          || key == QLatin1Char('.') || key == kBackspace;
    if (!accepted)
        return {};
    // A maxLength of zero or less means no limit; enter is never accepted here.
    if (maxLength > 0 && text.size() >= maxLength && !hasSelection && key != kBackspace)
        return {};
    return key;
}

uint8_t ShiftLeft(uint8_t value, int count)
{
    if (count <= 0)
        return value;
    if (count >= 8)
        return 0;
    return static_cast<uint8_t>((value << count) & 0xFF);
}

// Meant for 0..99, as in steps % 100: 25 gives 0x25.
uint8_t BcdEncode(uint8_t value)
{
    return static_cast<uint8_t>((value / 10) * 16 + (value % 10));
}

} // namespace zr515
