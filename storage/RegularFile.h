#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace zr515 {

// What a path names. Only regular files (or symbolic links to them) are ever
// opened for reading: opening a named pipe waits for a writer, and a device
// may never end, so both would hang the program.
enum class FileKind { Missing, Regular, Folder, Pipe, Device, Socket, Other };

// Looks at the path without opening it (a symbolic link is followed).
FileKind KindOfFile(const QString &path);

struct RegularFileRead
{
    bool ok = false;
    FileKind kind = FileKind::Missing;
    QByteArray bytes;
    QString reason; // why it could not be read, in the user's language
};

// Reads at most maxBytes from the start of a regular file. Anything else is
// refused at once, never waited for.
RegularFileRead ReadRegularFile(const QString &path, qint64 maxBytes);

class RegularFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)

public:
    static QString notRegular(FileKind kind);
};

} // namespace zr515
