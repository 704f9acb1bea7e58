#pragma once

#include "storage/DataFile.h"
#include "storage/DurableFile.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zr515 {

// The per-user data folder: recovery file and backups live here
// ($XDG_DATA_HOME/Orvel/ZR515 on Linux).
QString UserDataFolder();

// Unsaved work kept on disk so that a crash loses nothing. The work is an
// ordinary data file (recovery.rdat, it opens like any other); beside it
// recovery.info names the file the work belonged to and when it was kept.
class RecoveryStore
{
public:
    struct Work
    {
        DataFileContents contents;
        QString filePath; // empty for work never saved
        QString fileTitle;
        QDateTime keptAt;
    };

    explicit RecoveryStore(QString folder = UserDataFolder());

    QString dataPath() const;
    QString infoPath() const;

    // Writes both files durably; the result of the first step that failed.
    WriteResult keep(const RadioImage &image, const SoftwareData &software, const QString &filePath,
                     const QString &fileTitle, const QDateTime &when = QDateTime::currentDateTime()) const;
    // The kept work, when there is a readable recovery file.
    std::optional<Work> find() const;
    void remove() const;

private:
    QString m_folder;
};

} // namespace zr515
