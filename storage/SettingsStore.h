#pragma once

#include <QString>

namespace zr515 {

// The program's one persisted setting lives under this key, per user: in the
// registry (HKEY_CURRENT_USER) on Windows, a configuration file elsewhere.
inline QString SettingsKeyPath()
{
    return QStringLiteral("SoftWare\\Orvel\\ZR515");
}

// Reads a text value; empty when the key or value is absent or unreadable.
QString QueryKeyValue(const QString &keyPath, const QString &valueName);
// Writes a text value, creating the key; true only when it was stored.
bool SetKeyValue(const QString &keyPath, const QString &valueName, const QString &text);

// "Language" = "True" means English; anything else, or nothing, Chinese.
bool ReadLanguageIsEnglish();
bool WriteLanguageIsEnglish(bool english);

} // namespace zr515
