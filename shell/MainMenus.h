#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace zr515 {

// The main window's menu bar and toolbar: every item with its object name,
// shortcut, check mark and help context, and their texts in the current
// language (retranslate() after a language switch).
class MainMenus : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MainMenus)

public:
    MainMenus(QMenuBar &menuBar, QToolBar &toolBar, QObject *parent = nullptr);

    QAction *action(const char *objectName) const;
    QMenu *windowMenu() const { return m_windowMenu; }
    // Toolbar buttons by their keys ("新建", "打开", ...).
    QAction *toolButton(const QString &key) const;

    void retranslate();

    // The help page for F1 on a highlighted menu item, from its help context.
    static QString helpTopicFor(const QAction *item);

private:
    struct Item
    {
        QAction *action;
        const char *text;
    };
    struct Tool
    {
        QAction *action;
        const char *tooltip;
    };

    QList<Item> m_items;
    QList<Tool> m_tools;
    QMenu *m_windowMenu = nullptr;
};

} // namespace zr515
