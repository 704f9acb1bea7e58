/*
 * Saves unsaved work as two files in one folder, a data file and a small key=value description,
 * and reads them back. keep writes the description first and then the data, each durably, and
 * stops at the first failure. find needs only a readable data file and fills in what the
 * description provides. remove deletes both files.
 */
#include "storage/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zr515 {

namespace {
const QString kPathKey = QStringLiteral("path=");
const QString kTitleKey = QStringLiteral("title=");
const QString kTimeKey = QStringLiteral("time=");
// Cap on how much of the description is read; anything past this size is ignored.
constexpr qint64 kMaxInfoSize = 64 * 1024;
} // namespace

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

RecoveryStore::RecoveryStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString RecoveryStore::dataPath() const
{
    return m_folder + QStringLiteral("/recovery.rdat");
}

QString RecoveryStore::infoPath() const
{
    return m_folder + QStringLiteral("/recovery.info");
}

WriteResult RecoveryStore::keep(const RadioImage &image, const SoftwareData &software,
                                const QString &filePath, const QString &fileTitle,
                                const QDateTime &when) const
{
    // Creates the whole folder chain when needed. Its result is not checked: a folder that cannot
    // be made shows up as a failed write below.
    QDir().mkpath(m_folder);
    // The description first: a crash between the two writes leaves the older
    // work with a newer description, never work without one.
    const QString info = kPathKey + filePath + QLatin1Char('\n') + kTitleKey + fileTitle + QLatin1Char('\n') +
                         kTimeKey + when.toString(Qt::ISODateWithMs) + QLatin1Char('\n');
    const WriteResult infoResult = WriteFileDurably(infoPath(), info.toUtf8());
    if (!infoResult)
        return infoResult;
    return WriteFileDurably(dataPath(), EncodeDataFile(image, software));
}

std::optional<RecoveryStore::Work> RecoveryStore::find() const
{
    const DataFileResult data = ReadDataFile(dataPath());
    if (data.status != DataFileStatus::Ok)
        return std::nullopt;
    Work work;
    work.contents = data.contents;
    // Defaults for a description that is missing, unreadable or lacks a line: a generic title and
    // the data file's modification time.
    work.fileTitle = QStringLiteral("new.rdat");
    work.keptAt = QFileInfo(dataPath()).lastModified();
    QFile info(infoPath());
    // Only a regular file is read, and only as much as a description needs.
    if (QFileInfo(infoPath()).isFile() && info.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(info.read(kMaxInfoSize)).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // Lines are matched by prefix, and a later line with the same key replaces an earlier
            // one. An empty title keeps the default and an invalid time keeps the file time, but
            // an empty path is taken as it is.
            if (line.startsWith(kPathKey))
                work.filePath = line.mid(kPathKey.size());
            else if (line.startsWith(kTitleKey) && line.size() > kTitleKey.size())
                work.fileTitle = line.mid(kTitleKey.size());
            else if (line.startsWith(kTimeKey)) {
                const QDateTime time = QDateTime::fromString(line.mid(kTimeKey.size()), Qt::ISODateWithMs);
                if (time.isValid())
                    work.keptAt = time;
            }
        }
    }
    return work;
}

void RecoveryStore::remove() const
{
    // Both removals are attempted and their results ignored, so calling this with nothing kept
    // does nothing.
    QFile::remove(dataPath());
    QFile::remove(infoPath());
}

} // namespace zr515
