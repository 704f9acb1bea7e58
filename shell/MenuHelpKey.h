#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QMenuBar;

namespace zr515 {

// F1 while a menu of the menu bar is open: the menus close and the help page
// of the highlighted item opens (of the menu itself when nothing is
// highlighted). The menu claims the key before the application-wide F1
// shortcut can take it for the help of the active window.
class MenuHelpKey : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MenuHelpKey)

public:
    using ShowTopic = std::function<void(const QString &page)>;

    MenuHelpKey(QMenuBar &menuBar, ShowTopic showTopic, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QMenu *menu);

    ShowTopic m_showTopic;
};

} // namespace zr515
