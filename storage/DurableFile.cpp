/*
 * Writes a file so that a failure at any step leaves the old file untouched: the data goes into a
 * temporary file named with a leading dot in the target's folder, is synced, closed and read back
 * for comparison, and only then replaces the target. Before each step the test fault hook may make
 * that step fail with a chosen errno, or corrupt the read-back. failure() turns any failed step
 * into a WriteResult whose reason and message come from DurableFileTexts. On Unix a TemporaryFile
 * and on Windows a Remover delete the temporary file on every early return.
 */
#include "storage/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QUuid>

#include <io.h>
#include <windows.h>
#endif

namespace zr515 {

namespace {
// A negative code that no errno uses and that differs from CorruptReadBack (-1), so causeText can
// give it its own text.
constexpr int NotRegularFile = -2;

DurableWriteTesting::FaultHook &faultHook()
{
    static DurableWriteTesting::FaultHook hook;
    return hook;
}

int injectedFault(WriteStep step)
{
    // With no hook set the result is 0 and every step runs.
    return faultHook() ? faultHook()(step) : 0;
}

// A symbolic link keeps linking: the file it points to is the one replaced.
QString resolveTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // canonicalFilePath is empty for a link whose target does not exist yet; the link's own target
    // is then used, so the write creates that file.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

WriteResult failure(const QString &path, WriteStep step, int systemError, bool oldFileKept)
{
    WriteResult result;
    result.failedStep = step;
    result.systemError = systemError;
    // A differing read-back has no system cause, so its reason is the step text alone; any other
    // failure reads "step: cause".
    const QString stepText =
        DurableFileTexts::stepText(step, systemError == DurableWriteTesting::CorruptReadBack);
    result.reason =
        systemError == DurableWriteTesting::CorruptReadBack
            ? stepText
            : DurableFileTexts::tr("%1: %2").arg(stepText, DurableFileTexts::causeText(systemError));
    // Callers pass true when a file already existed, so the unchanged-file sentence appears only
    // when there was one.
    result.message = DurableFileTexts::message(path, result.reason, oldFileKept);
    return result;
}
} // namespace

void DurableWriteTesting::setFaultHook(FaultHook hook)
{
    faultHook() = std::move(hook);
}

QString DurableFileTexts::stepText(WriteStep step, bool differs)
{
    switch (step) {
    case WriteStep::Create:
        return tr("A temporary file could not be created beside it");
    case WriteStep::Write:
        return tr("The data could not be written");
    case WriteStep::Sync:
        return tr("The data could not be stored on the disk");
    case WriteStep::Close:
        return tr("The file could not be completed");
    case WriteStep::ReadBack:
        return differs ? tr("The data read back differs from the data written")
                       : tr("The written data could not be read back");
    case WriteStep::Replace:
        return tr("The old file could not be replaced");
    }
    return {};
}

QString DurableFileTexts::causeText(int systemError)
{
    switch (systemError) {
    case NotRegularFile:
        return tr("it is not a regular file");
#ifdef Q_OS_UNIX
    case EISDIR:
        return tr("it is a folder");
    case EDQUOT:
        return tr("the disk quota is used up");
#endif
    case ENOSPC:
        return tr("the disk is full");
    case EROFS:
        return tr("the disk is read-only");
    case EACCES:
    case EPERM:
        return tr("access is denied");
    case ENOENT:
    case ENOTDIR:
        return tr("the folder does not exist");
    case EIO:
        return tr("the device reported an input/output error");
    default:
        return qt_error_string(systemError);
    }
}

QString DurableFileTexts::message(const QString &path, const QString &reason, bool oldFileKept)
{
    QString text = tr("Cannot save the file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason);
    if (oldFileKept)
        text += QLatin1Char('\n') + tr("The existing file has not been changed.");
    return text;
}

#ifdef Q_OS_UNIX

namespace {
// Owns the descriptor and name of the temporary file; the destructor closes and unlinks it unless
// keep() was called, which covers every early return in WriteFileDurably.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString &target)
        : m_target(target)
    {
    }
    ~TemporaryFile() { discard(); }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Creates a new file beside the target; an errno value when that fails.
    int create(mode_t mode)
    {
        int error = EEXIST;
        // O_EXCL makes open fail with EEXIST when the name is taken, so up to 16 random names are
        // tried; any other error ends the loop at once.
        for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
            // A random 32-bit number in base 36; the name sits in the target's folder, so the
            // later rename stays on one file system.
            const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
            const QFileInfo target(m_target);
            m_path = QFile::encodeName(target.dir().filePath(QLatin1Char('.') + target.fileName() +
                                                             QStringLiteral(".tmp-") + suffix));
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            error = m_fd < 0 ? errno : 0;
        }
        // The last name tried may belong to another file (EEXIST), so it is cleared and discard()
        // cannot unlink it.
        if (m_fd < 0)
            m_path.clear();
        return error;
    }
    int fd() const { return m_fd; }
    const QByteArray &path() const { return m_path; }
    int close()
    {
        // exchange sets the descriptor to -1 first, so discard() never closes it a second time,
        // even when close failed.
        const int result = ::close(std::exchange(m_fd, -1));
        return result == 0 ? 0 : errno;
    }
    // Called after the rename: the temporary name no longer holds the data, so the destructor
    // leaves it alone.
    void keep() { m_path.clear(); }
    void discard()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        m_path.clear();
    }

private:
    QString m_target;
    QByteArray m_path;
    int m_fd = -1;
};

// Repeats write() until every byte is out, since one call may write only part; an interrupted call
// is retried, and any other error is returned as its errno.
int writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += n;
    }
    return 0;
}

int readAll(const QByteArray &path, qint64 expected, QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    bytes.resize(expected + 1); // one more shows a file longer than the data
    qint64 done = 0;
    int error = 0;
    // For 1057 bytes of data the buffer holds 1058; a file with extra bytes fills the 1058th and
    // then differs from the data in the comparison.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    bytes.resize(done);
    return error;
}

// After the rename the folder entry itself must reach the disk. Some file
// systems cannot sync a folder; the data is safe either way, so a failure here
// is not reported.
void syncFolder(const QString &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

WriteResult WriteFileDurably(const QString &path, const QByteArray &data)
{
    const QString target = resolveTarget(path);
    struct stat old = {};
    const bool oldExists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (oldExists && !S_ISREG(old.st_mode))
        return failure(path, WriteStep::Create, S_ISDIR(old.st_mode) ? EISDIR : NotRegularFile, true);
    const auto fail = [&](WriteStep step, int error) { return failure(path, step, error, oldExists); };

    TemporaryFile temp(target);
    int error = injectedFault(WriteStep::Create);
    if (!error)
        error = temp.create(oldExists ? (old.st_mode & 07777) : 0666);
    if (error)
        return fail(WriteStep::Create, error);
    if (oldExists)
        (void)::fchmod(temp.fd(), old.st_mode & 07777); // keep the file's permissions

    error = injectedFault(WriteStep::Write);
    if (error) {
        (void)writeAll(temp.fd(), data.constData(), data.size() / 2);
        return fail(WriteStep::Write, error);
    }
    if ((error = writeAll(temp.fd(), data.constData(), data.size())))
        return fail(WriteStep::Write, error);

    // The data must be on the disk before the name points at it, or a crash
    // just after the rename could leave an empty file under the old name.
    error = injectedFault(WriteStep::Sync);
    if (error || ::fsync(temp.fd()) != 0)
        return fail(WriteStep::Sync, error ? error : errno);

    error = injectedFault(WriteStep::Close);
    if (error || (error = temp.close()))
        return fail(WriteStep::Close, error);

    QByteArray readBack;
    error = injectedFault(WriteStep::ReadBack);
    // CorruptReadBack is not an errno: the read runs normally and its bytes are changed
    // afterwards.
    const bool corrupt = error == DurableWriteTesting::CorruptReadBack;
    if (corrupt)
        error = 0;
    if (error || (error = readAll(temp.path(), data.size(), readBack)))
        return fail(WriteStep::ReadBack, error);
    // Flipping the first byte, or adding one to an empty read, makes sure the comparison fails.
    if (corrupt && readBack.isEmpty())
        readBack.append('\0');
    else if (corrupt)
        readBack[0] = char(~readBack[0]);
    // Catches a short file, a long one (the extra byte from readAll) and changed bytes alike.
    if (readBack != data)
        return fail(WriteStep::ReadBack, DurableWriteTesting::CorruptReadBack);

    error = injectedFault(WriteStep::Replace);
    // rename() replaces the target in one step, so a reader sees either the old file or the whole
    // new one.
    if (error || ::rename(temp.path().constData(), QFile::encodeName(target).constData()) != 0)
        return fail(WriteStep::Replace, error ? error : errno);
    temp.keep();
    syncFolder(target);

    WriteResult result;
    result.ok = true;
    return result;
}

#else

// Windows: the same steps with the C runtime's commit for the sync and a
// write-through move that replaces the old file in one step.
WriteResult WriteFileDurably(const QString &path, const QByteArray &data)
{
    const QString target = resolveTarget(path);
    const QFileInfo old(target);
    if (old.exists() && !old.isFile())
        return failure(path, WriteStep::Create, NotRegularFile, true);
    const bool oldExists = old.exists();
    const auto fail = [&](WriteStep step, int error) { return failure(path, step, error, oldExists); };

    // A name of its own beside the target; whatever happens it goes again.
    const QString tempPath = old.absolutePath() + QStringLiteral("/.") + old.fileName() + QLatin1Char('.')
                             + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
    // Removes the temporary file on every return until keep is set after the successful move.
    struct Remover
    {
        QString path;
        bool keep = false;
        ~Remover()
        {
            if (!keep)
                QFile::remove(path);
        }
    } remover{tempPath};

    QFile temp(tempPath);
    int error = injectedFault(WriteStep::Create);
    if (error || !temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(WriteStep::Create, error ? error : EACCES);
    error = injectedFault(WriteStep::Write);
    if (error || temp.write(data) != data.size() || !temp.flush())
        return fail(WriteStep::Write, error ? error : ENOSPC);
    error = injectedFault(WriteStep::Sync);
    // _commit flushes the data of the C runtime handle to the disk, taking the place of fsync.
    if (error || ::_commit(temp.handle()) != 0)
        return fail(WriteStep::Sync, error ? error : EIO);
    temp.close();
    error = injectedFault(WriteStep::Close);
    // A failure while closing shows only in the file's error state afterwards.
    if (error || temp.error() != QFileDevice::NoError)
        return fail(WriteStep::Close, error ? error : EIO);

    error = injectedFault(WriteStep::ReadBack);
    const bool corrupt = error == DurableWriteTesting::CorruptReadBack;
    if (corrupt)
        error = 0;
    QFile check(tempPath);
    if (error || !check.open(QIODevice::ReadOnly))
        return fail(WriteStep::ReadBack, error ? error : EIO);
    QByteArray readBack = check.readAll();
    check.close();
    // An appended byte makes the corrupted read-back differ in length.
    if (corrupt)
        readBack.append('\0');
    if (readBack != data)
        return fail(WriteStep::ReadBack, DurableWriteTesting::CorruptReadBack);

    error = injectedFault(WriteStep::Replace);
    const QString from = QDir::toNativeSeparators(tempPath);
    const QString to = QDir::toNativeSeparators(target);
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has reached the disk,
    // taking the place of the Unix folder sync.
    if (error
        || !::MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()), reinterpret_cast<LPCWSTR>(to.utf16()),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(WriteStep::Replace, error ? error : EACCES);
    remover.keep = true;
    WriteResult result;
    result.ok = true;
    return result;
}

#endif

} // namespace zr515
