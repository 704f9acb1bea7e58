/*
 * Tells what kind of thing a path names, and reads the start of it only when it is a regular file.
 * On Unix the kind comes from stat; the file is then opened without blocking and checked again
 * with fstat before any byte is read. Elsewhere QFileInfo decides. Every refusal returns a
 * RegularFileRead with ok false and a translated reason.
 */
#include "storage/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zr515 {

// Text for a kind that is not read; Regular and Other fall through to the generic sentence.
QString RegularFileTexts::notRegular(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return tr("It is a folder, not a file.");
    case FileKind::Pipe:
        return tr("It is a named pipe, not a file.");
    case FileKind::Device:
        return tr("It is a device, not a file.");
    case FileKind::Socket:
        return tr("It is a socket, not a file.");
    case FileKind::Missing:
        return tr("The file does not exist.");
    case FileKind::Regular:
    case FileKind::Other:
        break;
    }
    return tr("It is not a regular file.");
}

#ifdef Q_OS_UNIX

namespace {
// Maps a stat mode to a kind; character and block devices both count as Device.
FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}
} // namespace

FileKind KindOfFile(const QString &path)
{
    struct stat info = {};
    // Any stat failure, not only a path that does not exist, is reported as Missing. stat follows
    // symbolic links, so a link to a regular file counts as Regular.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Missing;
    return kindOf(info.st_mode);
}

RegularFileRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead result;
    result.kind = KindOfFile(path);
    if (result.kind == FileKind::Missing) {
        // Missing gets the system's no-such-file text rather than the translated sentence.
        result.reason = qt_error_string(ENOENT);
        return result;
    }
    if (result.kind != FileKind::Regular) {
        result.reason = RegularFileTexts::notRegular(result.kind);
        return result;
    }
    // The path may have been swapped for a pipe since it was looked at: open
    // without waiting and look again at what was actually opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.reason = qt_error_string(errno);
        return result;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The reason names the kind of what was actually opened, not what stat saw earlier.
        result.kind = S_ISREG(info.st_mode) ? FileKind::Other : kindOf(info.st_mode);
        result.reason = RegularFileTexts::notRegular(result.kind);
        ::close(fd);
        return result;
    }
    QFile file;
    // AutoCloseHandle hands the descriptor to the QFile, which closes it when it is destroyed.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        result.reason = file.errorString();
        ::close(fd);
        return result;
    }
    result.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        // On a read error no partial bytes are returned.
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

#else

// Without stat, only Missing, Folder, Regular and Other are told apart.
FileKind KindOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

RegularFileRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead result;
    result.kind = KindOfFile(path);
    if (result.kind != FileKind::Regular) {
        result.reason = RegularFileTexts::notRegular(result.kind);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.read(maxBytes);
    result.ok = file.error() == QFileDevice::NoError;
    if (!result.ok)
        result.reason = file.errorString();
    return result;
}

#endif

} // namespace zr515
