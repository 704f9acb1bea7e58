#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace zr515 {

// The program's one persisted setting lives under this key, per user: in the
// registry (HKEY_CURRENT_USER) on Windows, a configuration file elsewhere.
inline QString SettingsKeyPath()
{
    return QStringLiteral("SoftWare\\Orvel\\ZR515");
}

// The per-user settings of the program, or nullptr when a settings file is
// there but is not a regular file (a pipe, a device, a folder): then the
// built-in defaults apply and nothing is written. Every use of the settings
// goes through here.
std::unique_ptr<QSettings> OpenUserSettings();
// False when one of the files the settings of this organisation and
// application would read exists but is not a regular file.
bool SettingsFilesUsable(const QString &organisation, const QString &application);

// Reads a text value; empty when the key or value is absent or unreadable.
QString QueryKeyValue(const QString &keyPath, const QString &valueName);
// Writes a text value, creating the key; true only when it was stored.
bool SetKeyValue(const QString &keyPath, const QString &valueName, const QString &text);

// "Language" = "True" means English; anything else, or nothing, Chinese.
bool ReadLanguageIsEnglish();
bool WriteLanguageIsEnglish(bool english);

} // namespace zr515
