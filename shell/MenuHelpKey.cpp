#include "shell/MenuHelpKey.h"

#include "shell/MainMenus.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace zr515 {

MenuHelpKey::MenuHelpKey(QMenuBar &menuBar, ShowTopic showTopic, QObject *parent)
    : QObject(parent)
    , m_showTopic(std::move(showTopic))
{
    for (QMenu *menu : menuBar.findChildren<QMenu *>())
        watch(menu);
    // Menus added later (and their submenus) are watched as they arrive.
    menuBar.installEventFilter(this);
}

void MenuHelpKey::watch(QMenu *menu)
{
    menu->removeEventFilter(this);
    menu->installEventFilter(this);
    for (QMenu *submenu : menu->findChildren<QMenu *>())
        watch(submenu);
}

bool MenuHelpKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ActionAdded) {
        if (QMenu *menu = static_cast<QActionEvent *>(event)->action()->menu())
            watch(menu);
        return false;
    }
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!key->matches(QKeySequence::HelpContents))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key goes to the menu, not to the application's F1 shortcut.
        event->accept();
        return true;
    }
    const QString topic =
        MainMenus::helpTopicFor(menu->activeAction() ? menu->activeAction() : menu->menuAction());
    // Every open menu closes, down to the menu bar, before the help shows.
    for (int open = 0; open < 16; ++open) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    menu->hide();
    m_showTopic(topic);
    return true;
}

} // namespace zr515
