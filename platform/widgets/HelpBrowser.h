#pragma once

#include "platform/HelpViewer.h"

#include <QWidget>

#include <functional>

class QTextBrowser;
class QToolButton;
class QUrl;
class QMargins;
class QRect;
class QSize;

namespace zr515 {

// The help window: one non-modal window over the HTML pages bundled under
// :/help/en and :/help/zh. showTopic() brings it to the front at a page in
// the language the program currently uses; the same window is reused. When
// the language changes, its texts change and the page shown is reloaded
// in the new language. It always opens inside the screen.
class HelpBrowser : public QWidget, public HelpViewer
{
    Q_OBJECT
    Q_DISABLE_COPY(HelpBrowser)

public:
    explicit HelpBrowser(std::function<bool()> isEnglish, QWidget *parent = nullptr);

    void showTopic(const QString &page) override;

    // The folder of bundled pages for a language, e.g. ":/help/en/".
    static QString PageFolder(bool english);

    // The client geometry of a window that would like `preferred` size,
    // centred on `around`, with a frame of `frame` around it: shrunk to what
    // the available screen area offers and moved so that the whole frame
    // stays inside it.
    static QRect PlaceInside(const QRect &available, const QSize &preferred, const QRect &around,
                             const QMargins &frame);

protected:
    void changeEvent(QEvent *event) override;

private:
    void placeOnScreen();
    void followLanguage();
    void openPage(const QString &page);
    void followLink(const QUrl &url);
    void applyTexts();

    std::function<bool()> m_isEnglish;
    QString m_folder;
    QString m_page; // the page shown, with its anchor

    QToolButton *m_CommandBack;
    QToolButton *m_CommandForward;
    QToolButton *m_CommandContents;
    QTextBrowser *m_TextBrowser;
};

} // namespace zr515
