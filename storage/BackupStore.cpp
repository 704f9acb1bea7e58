/*
 * Keeps each image as a timestamped data file in one folder and caps their number: keep() picks an
 * unused name, writes it through WriteFileDurably and, only after that succeeds, calls prune(),
 * which removes the oldest surplus backups.
 */
#include "storage/BackupStore.h"

#include "storage/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zr515 {

BackupStore::BackupStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString BackupStore::defaultFolder()
{
    return UserDataFolder() + QStringLiteral("/backups");
}

WriteResult BackupStore::keep(const RadioImage &image, const SoftwareData &software, const QDateTime &when,
                              QString *path) const
{
    QDir().mkpath(m_folder);
    const QString stem =
        m_folder + QStringLiteral("/ZR515-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".rdat");
    // A clash within one second gives "-2", then "-3"; no existing file is overwritten.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1.rdat").arg(n);
    if (path)
        *path = name;
    const WriteResult result = WriteFileDurably(name, EncodeDataFile(image, software));
    if (result)
        prune();
    return result;
}

void BackupStore::prune(int kept) const
{
    static const QRegularExpression pattern(QStringLiteral("^ZR515-\\d{8}-\\d{6}(-\\d+)?\\.rdat$"));
    QStringList names;
    for (const QString &name : QDir(m_folder).entryList(QDir::Files))
        if (pattern.match(name).hasMatch())
            names << name;
    // Oldest first: by the time in the name, then by the number after it.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // The first 21 characters are "ZR515-", eight date digits, a dash and six time digits, so
        // comparing them as text orders by time.
        const QString stemA = a.left(21);
        const QString stemB = b.left(21);
        if (stemA != stemB)
            return stemA < stemB;
        const auto number = [](const QString &n) {
            // A plain name is 26 characters and counts as 1; for "...-3.rdat" mid(22) gives
            // "3.rdat" and chopped(5) leaves 3.
            return n.size() == 26 ? 1 : n.mid(22).chopped(5).toInt();
        };
        return number(a) < number(b);
    });
    // With `kept` or fewer files nothing is removed.
    for (int i = 0; i < names.size() - kept; ++i)
        QFile::remove(m_folder + QLatin1Char('/') + names.at(i));
}

} // namespace zr515
