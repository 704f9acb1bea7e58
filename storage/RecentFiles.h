#pragma once

#include <QString>
#include <QStringList>

namespace zr515 {

// The files last opened or saved, newest first, kept in the user's settings.
class RecentFiles
{
public:
    static constexpr int Limit = 4;

    static QStringList load();
    // Puts `path` first (once) and stores the list.
    static QStringList add(const QString &path);
    static QStringList remove(const QString &path);

private:
    static void store(const QStringList &list);
};

} // namespace zr515
