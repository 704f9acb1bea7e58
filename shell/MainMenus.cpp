/*
 * Builds the main window's menu bar and toolbar from two static tables and keeps each created
 * action beside its untranslated caption, so retranslate() can set every text again after a
 * language switch. Other code reaches menu items by object name through action() and toolbar
 * buttons by key through toolButton(); both are linear scans over the kept lists. Each menu item
 * carries its help context as a property, which helpTopicFor() turns into a help page. The toolbar
 * gets the object name Toolbar1, by which the main window finds it.
 */
#include "shell/MainMenus.h"

#include "shell/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace zr515 {

namespace {
// One row of a menu. A row with a null name becomes a separator and is not kept, so action() never
// returns one.
struct MenuDef
{
    const char *name;  // object name; nullptr for a separator
    const char *text;  // English caption
    // Portable key text such as Ctrl+N, or nullptr for no shortcut.
    const char *shortcut;
    // Stored on the action as the helpContext property that helpTopicFor reads.
    int helpContext;
    // Makes the item checkable and starts it checked.
    bool checked;
};

struct TopMenuDef
{
    const char *name;
    const char *text;
    int helpContext;
    QList<MenuDef> items;
};

// The captions are string literals, so the pointers kept in m_items stay valid for the whole
// program.
const QList<TopMenuDef> &menuTable()
{
    // Captions are marked under the zr515::MDIFormMain context, the same context retranslate() and
    // MDIFormMain::tr use, so one translation serves both.
    static const QList<TopMenuDef> table = {
        {"MenuFile", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&File"), 1,
         {{"MenuNew", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&New"), "Ctrl+N", 2, false},
          {"MenuOpen", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Open"), "Ctrl+O", 3, false},
          {"MenuOpenBackup", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Open &Backup..."), nullptr, 3, false},
          {"MenuSave", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Save"), "Ctrl+S", 4, false},
          {"MenuSaveAs", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Save &As"), nullptr, 5, false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuImportChannels", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Import Channels…"), nullptr, 1,
           false},
          {"MenuExportChannels", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "E&xport Channels…"), nullptr, 1,
           false},
          {"MenuPrintSheet", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Print Channel Sheet…"), "Ctrl+P", 1,
           false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuExit", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Exit"), nullptr, 94, false}}},
        {"MenuMachine", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Model"), 6,
         {{"MenuModelInformation", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Model Information"), nullptr, 7,
           false}}},
        {"MenuEdit", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Edit"), 8,
         {{"MenuUndo", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Undo"), "Ctrl+Z", 8, false},
          {"MenuRedo", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Redo"), "Ctrl+Y", 8, false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuChannel", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Channel Information"), nullptr, 9, false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuOption", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Function Setup"), nullptr, 21, false},
          {"MenuKey", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Key Setting"), nullptr, 36, false}}},
        {"MenuProgram", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Program"), 77,
         {{"MenuRead", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Read From Radio"), "Ctrl+R", 78, false},
          {"MenuWrite", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Write To Radio"), "Ctrl+W", 79, false}}},
        {"MenuSetting", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Setting"), 81,
         {{"MenuCom", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Set &Com"), nullptr, 82, false},
          {"MenuLanguage", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Set &Language"), nullptr, 83, false}}},
        {"MenuView", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&View"), 84,
         {{"MenuTree", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Tree &View"), nullptr, 85, true},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuToolBar", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Toolbar"), nullptr, 86, true},
          {"MenuStatus", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Statusbar"), nullptr, 87, true}}},
        {"MenuWindow", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Window"), 88,
         {{"MenuCeng", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Cascade"), nullptr, 89, false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuCloseAll", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Close All &Windows"), nullptr, 90, false},
          {nullptr, nullptr, nullptr, 0, false}}},
        {"MenuHelp", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Help"), 91,
         {{"MenuHelpPage", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&Help Topics"), nullptr, 92, false},
          {nullptr, nullptr, nullptr, 0, false},
          {"MenuAbout", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "&About"), nullptr, 93, false}}},
    };
    return table;
}

struct ToolDef
{
    const char *key;  // the button's key, always the Chinese name
    const char *tooltip;
    ToolIcon icon;
};

// Positions 1-9; nullptr keys are the separators at 4 and 8.
const QList<ToolDef> &toolTable()
{
    // Separator rows carry ToolIcon::New only to fill the field; the constructor skips them before
    // any icon is made.
    static const QList<ToolDef> table = {
        {"新建", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "New"), ToolIcon::New},
        {"打开", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Open"), ToolIcon::Open},
        {"保存", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Save"), ToolIcon::Save},
        {nullptr, nullptr, ToolIcon::New},
        {"读取", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Read"), ToolIcon::Read},
        {"串口", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Set Com"), ToolIcon::SetCom},
        {"写频", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Write"), ToolIcon::Write},
        {nullptr, nullptr, ToolIcon::New},
        {"帮助", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Help"), ToolIcon::Help},
    };
    return table;
}
} // namespace

MainMenus::MainMenus(QMenuBar &menuBar, QToolBar &toolBar, QObject *parent) : QObject(parent)
{
    // Each top menu's name goes on both the QMenu and its menu action, and the menu action is kept
    // in m_items. That way action() finds it by the same name, and F1 on a menu with nothing
    // highlighted gets the menu's help context.
    for (const TopMenuDef &top : menuTable()) {
        // Captions start empty; the retranslate() call at the end sets them all.
        QMenu *menu = menuBar.addMenu(QString());
        menu->setObjectName(QLatin1String(top.name));
        menu->menuAction()->setObjectName(QLatin1String(top.name));
        menu->menuAction()->setProperty("helpContext", top.helpContext);
        m_items.append({menu->menuAction(), top.text});
        for (const MenuDef &item : top.items) {
            if (!item.name) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(QString());
            action->setObjectName(QLatin1String(item.name));
            action->setProperty("helpContext", item.helpContext);
            if (item.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
            if (item.checked) {
                // Checked while the menus are built, before MDIFormMain connects toggled to
                // setVisible, so this initial state moves no widget.
                action->setCheckable(true);
                action->setChecked(true);
            }
            m_items.append({action, item.text});
        }
        // The Window menu is remembered for windowMenu().
        if (qstrcmp(top.name, "MenuWindow") == 0)
            m_windowMenu = menu;
    }

    toolBar.setObjectName(QStringLiteral("Toolbar1"));
    toolBar.setIconSize(QSize(24, 24));
    for (const ToolDef &tool : toolTable()) {
        if (!tool.key) {
            toolBar.addSeparator();
            continue;
        }
        QAction *action = toolBar.addAction(MakeToolIcon(tool.icon), QString());
        // The key goes into a property for toolButton(). The object name is Tool_ followed by the
        // key.
        action->setProperty("key", QString::fromUtf8(tool.key));
        action->setObjectName(QStringLiteral("Tool_") + QString::fromUtf8(tool.key));
        m_tools.append({action, tool.tooltip});
    }
    retranslate();
}

// Returns the first kept item whose object name matches, or nullptr. Separators are never found
// because they are not kept.
QAction *MainMenus::action(const char *objectName) const
{
    for (const Item &item : m_items)
        if (item.action->objectName() == QLatin1String(objectName))
            return item.action;
    return nullptr;
}

QAction *MainMenus::toolButton(const QString &key) const
{
    for (const Tool &tool : m_tools)
        if (tool.action->property("key").toString() == key)
            return tool.action;
    return nullptr;
}

// Example: MenuOption carries 21 and gives optfeatures.htm, while its parent Edit menu carries 8
// and gives general.htm. A null item is read as 0.
QString MainMenus::helpTopicFor(const QAction *item)
{
    // Items that open an editor have that editor's page; everything else is
    // described on the general page.
    switch (item ? item->property("helpContext").toInt() : 0) {
    case 9:
        return QStringLiteral("chinfo.htm");
    case 21:
        return QStringLiteral("optfeatures.htm");
    case 36:
        return QStringLiteral("keyassign.htm");
    default:
        return QStringLiteral("general.htm");
    }
}

void MainMenus::retranslate()
{
    // Translated in the context the table's QT_TRANSLATE_NOOP marks use; a caption with no
    // translation comes back unchanged.
    for (const Item &item : std::as_const(m_items))
        item.action->setText(QCoreApplication::translate("zr515::MDIFormMain", item.text));
    for (const Tool &tool : std::as_const(m_tools)) {
        // A toolbar button shows the same translated string as its text and as its tooltip.
        const QString tip = QCoreApplication::translate("zr515::MDIFormMain", tool.tooltip);
        tool.action->setText(tip);
        tool.action->setToolTip(tip);
    }
}

} // namespace zr515
