#include "platform/widgets/HelpBrowser.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace zr515 {

namespace {
const QString kContentsPage = QStringLiteral("general.htm");
}

HelpBrowser::HelpBrowser(std::function<bool()> isEnglish, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_isEnglish(std::move(isEnglish))
    , m_CommandBack(new QToolButton(this))
    , m_CommandForward(new QToolButton(this))
    , m_CommandContents(new QToolButton(this))
    , m_TextBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpBrowser"));
    m_CommandBack->setObjectName(QStringLiteral("CommandBack"));
    m_CommandForward->setObjectName(QStringLiteral("CommandForward"));
    m_CommandContents->setObjectName(QStringLiteral("CommandContents"));
    m_TextBrowser->setObjectName(QStringLiteral("TextBrowser"));

    // Links are followed here so that a missing page gets a readable message
    // and web links open in the desktop's browser.
    m_TextBrowser->setOpenLinks(false);
    m_CommandBack->setEnabled(false);
    m_CommandForward->setEnabled(false);
    m_CommandBack->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_CommandForward->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_CommandContents->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_CommandBack);
    buttons->addWidget(m_CommandForward);
    buttons->addWidget(m_CommandContents);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_TextBrowser, 1);
    resize(640, 520);

    connect(m_TextBrowser, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
    connect(m_TextBrowser, &QTextBrowser::backwardAvailable, m_CommandBack, &QWidget::setEnabled);
    connect(m_TextBrowser, &QTextBrowser::forwardAvailable, m_CommandForward, &QWidget::setEnabled);
    connect(m_CommandBack, &QToolButton::clicked, m_TextBrowser, &QTextBrowser::backward);
    connect(m_CommandForward, &QToolButton::clicked, m_TextBrowser, &QTextBrowser::forward);
    connect(m_CommandContents, &QToolButton::clicked, this, [this] { openPage(kContentsPage); });

    applyTexts();
}

QString HelpBrowser::PageFolder(bool english)
{
    return english ? QStringLiteral(":/help/en/") : QStringLiteral(":/help/zh/");
}

void HelpBrowser::showTopic(const QString &page)
{
    const QString folder = PageFolder(m_isEnglish());
    const bool languageChanged = folder != m_folder;
    m_folder = folder;
    applyTexts();
    openPage(page);
    // Pages of the other language must not come back through Back.
    if (languageChanged)
        m_TextBrowser->clearHistory();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void HelpBrowser::applyTexts()
{
    setWindowTitle(tr("ZR515 Help"));
    m_CommandBack->setText(tr("< &Back"));
    m_CommandForward->setText(tr("&Forward >"));
    m_CommandContents->setText(tr("&Contents"));
}

void HelpBrowser::openPage(const QString &page)
{
    const int hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const bool safeName =
        !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'));
    if (!safeName || !QFile::exists(m_folder + file)) {
        m_TextBrowser->setHtml(
            QStringLiteral("<h2>%1</h2><p>%2</p><p><a href=\"%3\">%4</a></p>")
                .arg(tr("Page not found").toHtmlEscaped(),
                     tr("The help page \"%1\" is not available.").arg(page).toHtmlEscaped(), kContentsPage,
                     tr("Go to the contents").toHtmlEscaped()));
        return;
    }
    QUrl url(QStringLiteral("qrc") + m_folder + file);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    m_TextBrowser->setSource(url);
}

void HelpBrowser::followLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (url.path().isEmpty() && url.hasFragment()) {
        m_TextBrowser->scrollToAnchor(url.fragment());
        return;
    }
    QString page = url.fileName();
    if (url.hasFragment())
        page += QLatin1Char('#') + url.fragment();
    openPage(page);
}

} // namespace zr515
