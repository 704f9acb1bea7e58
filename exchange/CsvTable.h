#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zr515 {

// One record of a comma-separated file and the file line it starts on
// (1 = the first line). A quoted field may span lines, so the next record can
// start several lines further down.
struct CsvRecord
{
    int line = 0;
    QStringList fields;
};

struct CsvTable
{
    QList<CsvRecord> records;  // records whose fields are all blank are left out
    int unclosedQuoteLine = 0; // the line of a record whose quoted field never ends, else 0
};

// Reads UTF-8 text with or without a byte-order mark, lines ended by CRLF, LF
// or CR, fields quoted with '"' where they hold commas, quotes or line breaks
// ('""' inside quotes is one '"'). Bytes that are not UTF-8 become U+FFFD.
CsvTable ReadCsv(const QByteArray &bytes);

// One record as UTF-8 ending in LF; a field is quoted only when it needs it.
QByteArray CsvLine(const QStringList &fields);

} // namespace zr515
