/*
 * Formats and writes what the command line prints: results go to the output stream unless quiet,
 * errors always go to the error stream, and a block of progress rows is drawn on the error stream.
 * startProgress fixes the row names and draws the block once. setProgress redraws the whole block
 * in place, but only when a row's rounded percent or status changes. endProgress forgets the rows,
 * so the next block starts fresh below the old one. Rows are padded by display width, with wide
 * CJK characters counted as two columns, so the bars line up.
 */
#include "cli/Console.h"

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#include <io.h>
#define ZR515_ISATTY _isatty
#define ZR515_FILENO _fileno
#else
#include <unistd.h>
#define ZR515_ISATTY isatty
#define ZR515_FILENO fileno
#endif

namespace zr515 {

namespace {
// Number of characters in the bar between the brackets.
constexpr int BarWidth = 24;

// Converts to the local 8-bit encoding before writing; no newline or flush is added here.
void put(std::FILE *file, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

// True for code point ranges a terminal draws two columns wide, such as CJK ideographs, Hangul
// syllables and fullwidth forms.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
} // namespace

int DisplayWidth(const QString &text)
{
    int width = 0;
    // Works on UCS-4 so a character outside the Basic Multilingual Plane counts once rather than
    // as two surrogate halves.
    for (const char32_t c : text.toUcs4())
        width += wide(c) ? 2 : 1;
    return width;
}

QString PadToWidth(const QString &text, int width)
{
    // Text already wider than width comes back unchanged; it is never cut.
    return text + QString(std::max(0, width - DisplayWidth(text)), QLatin1Char(' '));
}

QString ProgressLine(const QString &name, int nameWidth, double fraction, const QString &status)
{
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // Example: fraction 0.4 gives 9.6, rounded to 10 '#' and 14 '-'; the clamp keeps filled within
    // 0..24.
    const int filled = static_cast<int>(std::lround(clamped * BarWidth));
    const QString bar = QString(filled, QLatin1Char('#')) + QString(BarWidth - filled, QLatin1Char('-'));
    // The percent is right-aligned in three characters, so " 40%" and "100%" take the same space.
    const QString percent = QStringLiteral("%1%").arg(std::lround(clamped * 100.0), 3);
    return PadToWidth(name, nameWidth) + QStringLiteral("  [") + bar + QStringLiteral("] ") + percent +
           (status.isEmpty() ? QString() : QStringLiteral("  ") + status);
}

Console::Console(std::FILE *out, std::FILE *err, bool quiet)
    : m_out(out)
    , m_err(err)
    , m_quiet(quiet)
    , m_progress(!quiet && ZR515_ISATTY(ZR515_FILENO(err)))
{
}

void Console::result(const QString &line)
{
    if (m_quiet)
        return;
    put(m_out, line + QLatin1Char('\n'));
    std::fflush(m_out);
}

void Console::error(const QString &line)
{
    put(m_err, line + QLatin1Char('\n'));
    std::fflush(m_err);
}

void Console::startProgress(const QStringList &names)
{
    m_names = names;
    // -1 marks a row with no value yet, so the first setProgress for a row always counts as a
    // change, even at 0%; it is drawn as 0%.
    m_percent = QList<int>(names.size(), -1);
    m_status = QStringList(names.size(), QString());
    m_drawn = false;
    if (m_progress)
        drawProgress(false);
}

void Console::setProgress(int row, double fraction, const QString &status)
{
    // Rows out of range are ignored, including every row after endProgress has cleared the names.
    if (row < 0 || row >= m_names.size())
        return;
    const int percent = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100.0));
    // Skips the redraw when nothing visible changed, so frequent small progress reports do not
    // flood the terminal.
    if (percent == m_percent.at(row) && status == m_status.at(row))
        return;
    m_percent[row] = percent;
    m_status[row] = status;
    if (m_progress)
        drawProgress(m_drawn);
}

void Console::endProgress()
{
    // Only the state is cleared; the drawn rows stay on screen and later output follows below
    // them.
    m_names.clear();
    m_drawn = false;
}

void Console::drawProgress(bool moveUp)
{
    int nameWidth = 0;
    for (const QString &name : m_names)
        nameWidth = std::max(nameWidth, DisplayWidth(name));
    QString text;
    if (moveUp)
        text += QStringLiteral("\x1b[%1A").arg(m_names.size());
    for (int row = 0; row < m_names.size(); ++row) {
        const double fraction = std::max(0, m_percent.at(row)) / 100.0;
        // \r returns to column zero and ESC [2K clears the line, so a shorter new row leaves
        // nothing of the old one behind.
        text += QStringLiteral("\r\x1b[2K") +
                ProgressLine(m_names.at(row), nameWidth, fraction, m_status.at(row)) + QLatin1Char('\n');
    }
    put(m_err, text);
    std::fflush(m_err);
    m_drawn = true;
}

} // namespace zr515
