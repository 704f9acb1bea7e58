#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
        (void)qtTranslator()->load(QStringLiteral("qtbase_zh_CN"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(appTranslator());
    QCoreApplication::installTranslator(qtTranslator());
}

} // namespace zr515
