#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace zr515 {

namespace {
QTranslator *appTranslator()
{
    static QTranslator *translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

QTranslator *qtTranslator()
{
    static QTranslator *translator = new QTranslator(QCoreApplication::instance());
    return translator;
}
// Qt's catalogue sits in Qt's own translations folder where Qt is installed
// system-wide, and in "translations" beside the program where Qt's libraries
// are shipped with it (a Windows folder, or a test program run against Qt's
// libraries from elsewhere).
void loadQtCatalogue(QTranslator *translator)
{
    const QString name = QStringLiteral("qtbase_zh_CN");
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString &folder : folders) {
        if (translator->load(name, folder))
            return;
    }
}
} // namespace

void InstallLanguage(bool english)
{
    QCoreApplication::removeTranslator(appTranslator());
    QCoreApplication::removeTranslator(qtTranslator());
    if (english)
        return;
    if (appTranslator()->isEmpty())
        (void)appTranslator()->load(QStringLiteral(":/i18n/zr515_zh_CN.qm"));
    if (qtTranslator()->isEmpty())
        loadQtCatalogue(qtTranslator());
    QCoreApplication::installTranslator(appTranslator());
    QCoreApplication::installTranslator(qtTranslator());
}

} // namespace zr515
