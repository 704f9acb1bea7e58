/*
 * A single help window that shows the bundled HTML pages of one language folder in a QTextBrowser,
 * with Back, Forward and Contents buttons. Every page request goes through openPage, which shows a
 * readable error page when the file is missing from the current folder. Link clicks come back
 * through followLink, because the browser is told not to follow links itself. showTopic and
 * followLanguage set the shared m_folder, while openPage and the sourceChanged handler keep
 * m_page, so that a language change can reload the same page from the other folder. placeOnScreen
 * uses the static PlaceInside to keep the window and its frame on a screen.
 */
#include "platform/widgets/HelpBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zr515 {

namespace {
// The page that the Contents button and the not-found page's link open.
const QString kContentsPage = QStringLiteral("general.htm");
// A window manager's frame before the window has been shown once: the
// title bar above, thin borders elsewhere.
const QMargins kUsualFrame(8, 36, 8, 8);

// The page name in the form openPage takes it, with the anchor kept: qrc:/help/en/general.htm#keys
// gives general.htm#keys.
QString pageOf(const QUrl &url)
{
    return url.hasFragment() ? url.fileName() + QLatin1Char('#') + url.fragment() : url.fileName();
}
} // namespace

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
    // Both start disabled; the backwardAvailable and forwardAvailable connections below enable
    // them once the browser has history.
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
    // Back and Forward change the source without going through openPage, so m_page is updated here
    // as well; an invalid URL leaves it unchanged.
    connect(m_TextBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        if (url.isValid())
            m_page = pageOf(url);
    });
    connect(m_TextBrowser, &QTextBrowser::backwardAvailable, m_CommandBack, &QWidget::setEnabled);
    connect(m_TextBrowser, &QTextBrowser::forwardAvailable, m_CommandForward, &QWidget::setEnabled);
    connect(m_CommandBack, &QToolButton::clicked, m_TextBrowser, &QTextBrowser::backward);
    connect(m_CommandForward, &QToolButton::clicked, m_TextBrowser, &QTextBrowser::forward);
    connect(m_CommandContents, &QToolButton::clicked, this, [this] { openPage(kContentsPage); });

    // changeEvent runs applyTexts again on every LanguageChange.
    applyTexts();
}

QString HelpBrowser::PageFolder(bool english)
{
    // Resource paths: QFile::exists checks ":/help/en/name", and openPage puts "qrc" in front to
    // make the URL qrc:/help/en/name.
    return english ? QStringLiteral(":/help/en/") : QStringLiteral(":/help/zh/");
}

void HelpBrowser::showTopic(const QString &page)
{
    // The language is asked on every call, so the folder follows the language the program uses
    // now.
    const QString folder = PageFolder(m_isEnglish());
    const bool languageChanged = folder != m_folder;
    m_folder = folder;
    applyTexts();
    // Clearing the history after the new page has loaded means that Back cannot return to a page
    // from the previous language.
    openPage(page);
    // Pages of the other language must not come back through Back.
    if (languageChanged)
        m_TextBrowser->clearHistory();
    if (isMinimized())
        showNormal();
    // A window that is already visible is not moved; it is only brought to the front.
    if (!isVisible())
        placeOnScreen();
    show();
    raise();
    activateWindow();
}

// Example: available (0,0,1920x1040), preferred 640x520, invalid around, frame (8,36,8,8): room is
// 1904x996, so the size stays 640x520; the centre (959,519) gives left clamp(639, 8, 1272) = 639
// and top clamp(259, 36, 512) = 259.
QRect HelpBrowser::PlaceInside(const QRect &available, const QSize &preferred, const QRect &around,
                               const QMargins &frame)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // The 1x1 floor keeps the size positive when the frame leaves no room at all.
    const QSize size = preferred.boundedTo(room).expandedTo(QSize(1, 1));
    const QPoint centre = around.isValid() ? around.center() : available.center();
    // The lowest allowed position keeps the left frame inside and the highest keeps the right
    // frame inside; std::max keeps the high bound at or above the low one, as std::clamp requires.
    const int left =
        std::clamp(centre.x() - size.width() / 2, available.left() + frame.left(),
                   std::max(available.left() + frame.left(),
                            available.left() + available.width() - frame.right() - size.width()));
    const int top = std::clamp(centre.y() - size.height() / 2, available.top() + frame.top(),
                               std::max(available.top() + frame.top(), available.top() + available.height() -
                                                                           frame.bottom() - size.height()));
    return {QPoint(left, top), size};
}

void HelpBrowser::placeOnScreen()
{
    // Over the program's window the first time; later where the user left
    // it, as long as that is still inside the screen.
    const QWidget *program = QApplication::activeWindow();
    // When the help window itself is active, there is no program window to centre on, so the
    // primary screen is used.
    if (program == this)
        program = nullptr;
    const QScreen *screen = program ? program->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // WA_Moved is set once the window has been positioned; after that its own geometry is the
    // centre, pulled back inside the screen.
    const bool placed = testAttribute(Qt::WA_Moved);
    const QRect frameRect = frameGeometry();
    const QRect client = geometry();
    // Before the first show, the frame and client rects are equal, so the usual frame is assumed;
    // after that it is measured.
    const QMargins frame =
        frameRect == client
            ? kUsualFrame
            : QMargins(client.left() - frameRect.left(), client.top() - frameRect.top(),
                       frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
    const QRect around = placed ? client : program ? program->geometry() : QRect();
    setGeometry(PlaceInside(screen->availableGeometry(), size(), around, frame));
}

void HelpBrowser::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        followLanguage();
}

void HelpBrowser::followLanguage()
{
    applyTexts();
    const QString folder = PageFolder(m_isEnglish());
    // An empty folder means that no topic has been shown yet, and showTopic will choose it; the
    // same folder needs only the texts.
    if (m_folder.isEmpty() || folder == m_folder)
        return;
    m_folder = folder;
    if (!m_page.isEmpty())
        openPage(m_page);
    // Pages of the other language must not come back through Back.
    m_TextBrowser->clearHistory();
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
    // The name is kept even when the page is missing, so that a later language change tries the
    // same page again.
    m_page = page;
    const int hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    // Only a bare file name is accepted, so a page never comes from outside the language folder.
    const bool safeName =
        !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'));
    if (!safeName || !QFile::exists(m_folder + file)) {
        // The page name is escaped together with the message; the contents link comes back through
        // followLink.
        m_TextBrowser->setHtml(
            QStringLiteral("<h2>%1</h2><p>%2</p><p><a href=\"%3\">%4</a></p>")
                .arg(tr("Page not found").toHtmlEscaped(),
                     tr("The help page \"%1\" is not available.").arg(page).toHtmlEscaped(), kContentsPage,
                     tr("Go to the contents").toHtmlEscaped()));
        return;
    }
    // "qrc" + ":/help/en/general.htm" makes qrc:/help/en/general.htm.
    QUrl url(QStringLiteral("qrc") + m_folder + file);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    m_TextBrowser->setSource(url);
}

void HelpBrowser::followLink(const QUrl &url)
{
    // Web and mail links go to the desktop's handlers.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // A link such as "#keys" scrolls within the current page.
    if (url.path().isEmpty() && url.hasFragment()) {
        m_TextBrowser->scrollToAnchor(url.fragment());
        return;
    }
    // Only the last path segment is kept, so "sub/x.htm#a" opens "x.htm#a" from the current
    // language folder.
    QString page = url.fileName();
    if (url.hasFragment())
        page += QLatin1Char('#') + url.fragment();
    openPage(page);
}

} // namespace zr515
