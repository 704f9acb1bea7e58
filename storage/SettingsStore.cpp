#include "storage/SettingsStore.h"

#include <QSettings>
#include <QStringList>

#include <memory>

namespace zr515 {

namespace {
// "SoftWare\Maker\Product" names the organisation and application of QSettings.
std::unique_ptr<QSettings> openKey(const QString &keyPath)
{
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QString organisation = parts.size() >= 2 ? parts.at(parts.size() - 2) : QString();
    const QString application = parts.isEmpty() ? QString() : parts.constLast();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                       application);
}

const QString kLanguage = QStringLiteral("Language");
} // namespace

QString QueryKeyValue(const QString &keyPath, const QString &valueName)
{
    const auto settings = openKey(keyPath);
    if (settings->status() != QSettings::NoError)
        return {};
    const QVariant value = settings->value(valueName);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool SetKeyValue(const QString &keyPath, const QString &valueName, const QString &text)
{
    const auto settings = openKey(keyPath);
    settings->setValue(valueName, text);
    settings->sync();
    return settings->status() == QSettings::NoError && settings->isWritable();
}

bool ReadLanguageIsEnglish()
{
    return QueryKeyValue(SettingsKeyPath(), kLanguage) == QLatin1String("True");
}

bool WriteLanguageIsEnglish(bool english)
{
    return SetKeyValue(SettingsKeyPath(), kLanguage,
                       english ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace zr515
