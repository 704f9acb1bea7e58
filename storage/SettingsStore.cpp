#include "storage/SettingsStore.h"

#include "storage/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace zr515 {

namespace {
// "SoftWare\Maker\Product" names the organisation and application of QSettings.
std::unique_ptr<QSettings> openKey(const QString &keyPath)
{
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QString organisation = parts.size() >= 2 ? parts.at(parts.size() - 2) : QString();
    const QString application = parts.isEmpty() ? QString() : parts.constLast();
    if (!SettingsFilesUsable(organisation, application))
        return nullptr;
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                       application);
}

const QString kLanguage = QStringLiteral("Language");
} // namespace

bool SettingsFilesUsable(const QString &organisation, const QString &application)
{
#ifdef Q_OS_WIN
    Q_UNUSED(organisation)
    Q_UNUSED(application)
    return true;  // the registry: no files
#else
    // QSettings reads its files as soon as it is created, so the files are
    // looked at first. Where they live (QSettings::setPath may have moved
    // them) is learnt from settings of a name nobody uses, whose files are
    // absent: creating those reads nothing.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("zr515-settings-probe"), QStringLiteral("probe"));
    const QDir userFolder(QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath());
    const QString suffix = QFileInfo(probe.fileName()).suffix();
    const QStringList files = {
        userFolder.filePath(organisation + QLatin1Char('/') + application + QLatin1Char('.') + suffix),
        userFolder.filePath(organisation + QLatin1Char('.') + suffix),
    };
    for (const QString &file : files) {
        const FileKind kind = KindOfFile(file);
        if (kind != FileKind::Missing && kind != FileKind::Regular)
            return false;
    }
    return true;
#endif
}

std::unique_ptr<QSettings> OpenUserSettings()
{
    return openKey(SettingsKeyPath());
}

QString QueryKeyValue(const QString &keyPath, const QString &valueName)
{
    const auto settings = openKey(keyPath);
    if (!settings || settings->status() != QSettings::NoError)
        return {};
    const QVariant value = settings->value(valueName);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool SetKeyValue(const QString &keyPath, const QString &valueName, const QString &text)
{
    const auto settings = openKey(keyPath);
    if (!settings)
        return false;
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
