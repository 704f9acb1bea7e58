/*
 * Wraps the data file reader and writer for the command line, turning each failure into one error
 * message with the path in native separators. Load returns nothing on any failure; save returns
 * false after reporting the writer's failure text.
 */
#include "cli/ImageFiles.h"

#include "cli/CliText.h"
#include "cli/Console.h"

#include <QDir>

namespace zr515 {

std::optional<DataFileContents> LoadImageFile(const QString &path, Console &console)
{
    const DataFileResult result = ReadDataFile(path);
    switch (result.status) {
    case DataFileStatus::Ok:
        return result.contents;
    case DataFileStatus::CannotRead:
    case DataFileStatus::NotRegularFile:
        // Both read failures give the same message, using the reader's own error text.
        console.error(Cli::tr("cannot read %1: %2").arg(QDir::toNativeSeparators(path), result.errorString));
        break;
    case DataFileStatus::NotDataFile:
        console.error(Cli::tr("%1 is not a ZR515 data file (wrong header, or shorter than %2 bytes)")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(DataFileFormat::FileSize));
        break;
    }
    return std::nullopt;
}

bool SaveImageFile(const QString &path, const DataFileContents &contents, Console &console)
{
    const QString failure = WriteDataFile(path, contents.image, contents.software);
    // An empty failure string from the writer means success.
    if (failure.isEmpty())
        return true;
    console.error(Cli::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(path), failure));
    return false;
}

} // namespace zr515
