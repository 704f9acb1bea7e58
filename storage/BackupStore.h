#pragma once

#include "storage/DataFile.h"
#include "storage/DurableFile.h"

#include <QDateTime>
#include <QString>

namespace zr515 {

// Every completed read from a radio is also kept as a data file in the
// backups folder: ZR515-YYYYMMDD-HHMMSS.rdat (a "-2", "-3"... before the
// suffix when a second read comes within the same second). Only the newest
// ones are kept.
class BackupStore
{
public:
    static constexpr int Kept = 200;

    explicit BackupStore(QString folder);
    // The folder under the per-user data folder.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    // Writes the backup durably, then prunes; `path` receives the name used.
    WriteResult keep(const RadioImage &image, const SoftwareData &software,
                     const QDateTime &when = QDateTime::currentDateTime(), QString *path = nullptr) const;
    // Removes the oldest backups beyond `kept`. Only files named as backups go.
    void prune(int kept = Kept) const;

private:
    QString m_folder;
};

} // namespace zr515
