#pragma once

#include "storage/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

namespace zr515 {

// Keeps a test's settings apart from the user's own and from earlier tests.
// Where QSettings' native format is a file, it is redirected into a fresh
// temporary folder. On Windows it is the registry, which cannot be
// redirected: the program's key is saved and emptied here and restored when
// the sandbox goes, so every test starts from an absent setting there too.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
#ifdef Q_OS_WIN
        QSettings key = programKey();
        for (const QString &name : key.allKeys())
            m_saved.insert(name, key.value(name));
        key.clear();
#endif
    }

    ~SettingsSandbox()
    {
#ifdef Q_OS_WIN
        QSettings key = programKey();
        key.clear();
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            key.setValue(it.key(), it.value());
#endif
    }

    SettingsSandbox(const SettingsSandbox &) = delete;
    SettingsSandbox &operator=(const SettingsSandbox &) = delete;

    bool isValid() const { return m_dir.isValid(); }

private:
#ifdef Q_OS_WIN
    static QSettings programKey()
    {
        return QSettings(QStringLiteral("HKEY_CURRENT_USER\\") + SettingsKeyPath(), QSettings::NativeFormat);
    }
#endif

    QTemporaryDir m_dir;
    QVariantMap m_saved;
};

} // namespace zr515
