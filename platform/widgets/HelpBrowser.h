#pragma once

#include "platform/HelpViewer.h"

#include <QWidget>

#include <functional>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace zr515 {

// The help window: one non-modal window over the HTML pages bundled under
// :/help/en and :/help/zh. showTopic() brings it to the front at a page in
// the language the program currently uses; the same window is reused.
class HelpBrowser : public QWidget, public HelpViewer
{
    Q_OBJECT
    Q_DISABLE_COPY(HelpBrowser)

public:
    explicit HelpBrowser(std::function<bool()> isEnglish, QWidget *parent = nullptr);

    void showTopic(const QString &page) override;

    // The folder of bundled pages for a language, e.g. ":/help/en/".
    static QString PageFolder(bool english);

private:
    void openPage(const QString &page);
    void followLink(const QUrl &url);
    void applyTexts();

    std::function<bool()> m_isEnglish;
    QString m_folder;

    QToolButton *m_CommandBack;
    QToolButton *m_CommandForward;
    QToolButton *m_CommandContents;
    QTextBrowser *m_TextBrowser;
};

} // namespace zr515
