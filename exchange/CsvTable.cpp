/*
 * Splits CSV text into records in one pass and writes records back with quoting only where needed.
 * ReadCsv drops a UTF-8 byte-order mark and decodes the rest. Reader walks the text with a
 * position, the current file line and the table being built. readRecord switches between quoted
 * and unquoted handling per character. Every consumed line break, inside quotes or not, advances
 * the line count, so each record keeps the file line it starts on.
 */
#include "exchange/CsvTable.h"

#include <QString>

namespace zr515 {

namespace {
// The UTF-8 encoding of the byte-order mark.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

bool isBlank(const QStringList &fields)
{
    for (const QString &field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

// Walks the text once; a line break outside quotes ends a record.
class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) {}

    CsvTable read()
    {
        while (m_pos < m_text.size())
            readRecord();
        return m_table;
    }

private:
    QChar peek(int ahead = 0) const
    {
        const int at = m_pos + ahead;
        // Past the end, peek returns a null character, so a quote at the very end is never taken
        // as a doubled quote.
        return at < m_text.size() ? m_text.at(at) : QChar();
    }

    // Consumes a line break at the current position (CRLF counts once).
    bool takeLineBreak()
    {
        // A lone CR also ends a line. CR LF counts once, while LF CR counts twice.
        if (peek() == QLatin1Char('\r')) {
            ++m_pos;
            if (peek() == QLatin1Char('\n'))
                ++m_pos;
        } else if (peek() == QLatin1Char('\n')) {
            ++m_pos;
        } else {
            return false;
        }
        ++m_line;
        return true;
    }

    void readRecord()
    {
        CsvRecord record;
        record.line = m_line;
        QString field;
        bool quoted = false;
        while (m_pos < m_text.size()) {
            const QChar c = peek();
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    // A doubled quote inside quotes is one literal quote, e.g. "a""b" gives a"b.
                    if (peek(1) == QLatin1Char('"')) {
                        field.append(c);
                        m_pos += 2;
                    } else {
                        quoted = false;
                        ++m_pos;
                    }
                } else if (takeLineBreak()) {
                    // A break inside quotes is stored as LF whatever form it had in the file, and
                    // the line count still advances.
                    field.append(QLatin1Char('\n'));
                } else {
                    field.append(c);
                    ++m_pos;
                }
                continue;
            }
            if (c == QLatin1Char(',')) {
                record.fields.append(field);
                field.clear();
                ++m_pos;
            } else if (takeLineBreak()) {
                break;
            } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
                // A quote opens a quoted field only at the field's start;
                // anywhere else it is an ordinary character.
                field.clear();
                quoted = true;
                ++m_pos;
            } else {
                field.append(c);
                ++m_pos;
            }
        }
        // Only the first unclosed quote is recorded. Such a quote runs to the end of the text, so
        // its record is the last.
        if (quoted && m_table.unclosedQuoteLine == 0)
            m_table.unclosedQuoteLine = record.line;
        // The last field is always appended: "a," gives two fields, the second empty.
        record.fields.append(field);
        // Blank records are dropped, but their lines were counted, so later line numbers still
        // match the file.
        if (!isBlank(record.fields))
            m_table.records.append(record);
    }

    const QString &m_text;
    int m_pos = 0;
    int m_line = 1;
    CsvTable m_table;
};
} // namespace

CsvTable ReadCsv(const QByteArray &bytes)
{
    const QByteArray body = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    const QString text = QString::fromUtf8(body);
    return Reader(text).read();
}

QByteArray CsvLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields) {
        // Leading or trailing blanks force quotes as well. Example: say "hi" becomes "say ""hi"""
        // in the output.
        const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                                 || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
                                 || field != field.trimmed();
        if (needsQuotes) {
            QString escaped = field;
            escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
            written.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            written.append(field);
        }
    }
    // Each record ends in a single LF.
    return written.join(QLatin1Char(',')).toUtf8() + '\n';
}

} // namespace zr515
