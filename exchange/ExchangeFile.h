#pragma once

#include <QByteArray>
#include <QString>

namespace zr515 {

// The two file operations of channel lists and sheets, kept apart so that
// every file the program writes can go through one saving routine.
constexpr qint64 MaxExchangeFileSize = 1 << 20;  // far beyond 16 channels

// Reads a whole channel file. On failure returns false and sets `error` to a
// text in the current language naming the file and the reason.
bool ReadExchangeFile(const QString &path, QByteArray *bytes, QString *error);

// Writes the bytes so that the file is either wholly new or as it was.
bool WriteExchangeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace zr515
