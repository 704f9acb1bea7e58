/*
 * Keeps a short, newest-first list of paths in the user settings. add and remove each reload the
 * stored list, change it and write it back.
 */
#include "storage/RecentFiles.h"

#include "storage/SettingsStore.h"

#include <QSettings>

namespace zr515 {

namespace {
const QString kKey = QStringLiteral("RecentFiles");
} // namespace

QStringList RecentFiles::load()
{
    const auto settings = OpenUserSettings();
    if (!settings)
        return {};
    QStringList list = settings->value(kKey).toStringList();
    // Empty entries and repeats are dropped, and at most Limit entries come back even if the
    // settings held more.
    list.removeAll(QString());
    list.removeDuplicates();
    return list.mid(0, Limit);
}

QStringList RecentFiles::add(const QString &path)
{
    QStringList list = load();
    list.removeAll(path);
    // With Limit 4, [a,b,c,d] plus c gives [c,a,b,d]; plus e gives [e,a,b,c].
    list.prepend(path);
    list = list.mid(0, Limit);
    store(list);
    return list;
}

QStringList RecentFiles::remove(const QString &path)
{
    QStringList list = load();
    list.removeAll(path);
    store(list);
    return list;
}

void RecentFiles::store(const QStringList &list)
{
    if (const auto settings = OpenUserSettings())
        settings->setValue(kKey, list);
}

} // namespace zr515
