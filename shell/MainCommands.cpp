// The main window's commands: what each menu item, toolbar button and tree
// node does, and the editor windows it can open.
#include "shell/MDIFormMain.h"

#include "editors/FormChannelEdit.h"
#include "editors/FormChannelInformation.h"
#include "editors/FormKeySetting.h"
#include "editors/FormOption.h"
#include "link/FormProcess.h"
#include "model/ModelSignature.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "shell/EditorWindows.h"
#include "shell/LeftPane.h"
#include "shell/MainMenus.h"
#include "shell/PopupStrip.h"
#include "shell/dialogs/FormComPort.h"
#include "shell/dialogs/FormLanguage.h"
#include "shell/dialogs/FormModelInformation.h"
#include "shell/dialogs/frmAbout.h"
#include "storage/DataFile.h"
#include "storage/FileCommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStatusBar>
#include <QToolBar>

namespace zr515 {

void MDIFormMain::registerEditors()
{
    m_editors->registerEditor(EditorKind::ChannelInformation, FormChannelInformation::WindowMenuCommand,
                              [](AppState &state, EditorHost &host) -> QWidget * {
                                  return new FormChannelInformation(state, host);
                              });
    m_editors->registerEditor(EditorKind::ChannelEdit, WindowCommand::None,
                              [](AppState &state, EditorHost &host) -> QWidget * {
                                  return new FormChannelEdit(state, host);
                              });
    m_editors->registerEditor(EditorKind::FunctionSetup, FormOption::WindowMenuCommand,
                              [](AppState &state, EditorHost &host) -> QWidget * {
                                  return new FormOption(state, host);
                              });
    m_editors->registerEditor(EditorKind::KeySetting, FormKeySetting::WindowMenuCommand,
                              [](AppState &state, EditorHost &host) -> QWidget * {
                                  return new FormKeySetting(state, host);
                              });
}

void MDIFormMain::connectCommands()
{
    const auto on = [this](const char *name, void (MDIFormMain::*slot)()) {
        connect(m_menus->action(name), &QAction::triggered, this, slot);
    };
    on("MenuNew", &MDIFormMain::newFile);
    on("MenuOpen", &MDIFormMain::openFile);
    on("MenuSave", &MDIFormMain::saveFile);
    on("MenuSaveAs", &MDIFormMain::saveFileAs);
    on("MenuModelInformation", &MDIFormMain::modelInformation);
    on("MenuRead", &MDIFormMain::readFromRadio);
    on("MenuWrite", &MDIFormMain::writeToRadio);
    on("MenuCom", &MDIFormMain::setComPort);
    on("MenuLanguage", &MDIFormMain::setLanguage);
    on("MenuAbout", &MDIFormMain::showAbout);
    connect(m_menus->action("MenuExit"), &QAction::triggered, this, &QWidget::close);
    connect(m_menus->action("MenuChannel"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::ChannelInformation); });
    connect(m_menus->action("MenuOption"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::FunctionSetup); });
    connect(m_menus->action("MenuKey"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::KeySetting); });
    connect(m_menus->action("MenuCeng"), &QAction::triggered, this, [this] { m_editors->cascade(); });
    connect(m_menus->action("MenuCloseAll"), &QAction::triggered, this, [this] { m_editors->closeAll(); });
    connect(m_menus->action("MenuHelpPage"), &QAction::triggered, this,
            [this] { m_services.help.showTopic(QStringLiteral("general.htm")); });

    const auto toggle = [this](const char *name, QWidget *target) {
        connect(m_menus->action(name), &QAction::toggled, target, &QWidget::setVisible);
    };
    toggle("MenuTree", m_PictureTree);
    toggle("MenuToolBar", findChild<QToolBar *>(QStringLiteral("Toolbar1")));
    toggle("MenuStatus", statusBar());

    const auto tool = [this](const char *key, void (MDIFormMain::*slot)()) {
        connect(m_menus->toolButton(QString::fromUtf8(key)), &QAction::triggered, this, slot);
    };
    tool("新建", &MDIFormMain::newFile);
    tool("打开", &MDIFormMain::openFile);
    tool("保存", &MDIFormMain::saveFile);
    tool("读取", &MDIFormMain::readFromRadio);
    tool("串口", &MDIFormMain::setComPort);
    tool("写频", &MDIFormMain::writeToRadio);
    tool("帮助", &MDIFormMain::showContextHelp);

    auto *contextHelp = new QAction(this);
    contextHelp->setObjectName(QStringLiteral("ContextHelp"));
    contextHelp->setShortcut(QKeySequence::HelpContents);
    contextHelp->setShortcutContext(Qt::ApplicationShortcut);
    connect(contextHelp, &QAction::triggered, this, &MDIFormMain::showContextHelp);
    addAction(contextHelp);
}

void MDIFormMain::freshData()
{
    if (auto *grid = m_editors->editorAs<FormChannelInformation>(EditorKind::ChannelInformation))
        grid->FreshData();
}

void MDIFormMain::newFile()
{
    m_files->newFile();
}

void MDIFormMain::openFile()
{
    m_files->open();
}

void MDIFormMain::saveFile()
{
    m_files->save();
}

void MDIFormMain::saveFileAs()
{
    m_files->saveAs();
}

void MDIFormMain::modelInformation()
{
    // A pending grid edit belongs to the image a model change replaces.
    freshData();
    FormModelInformation dialog(m_state, m_services.prompter, this);
    dialog.exec();
    if (!m_state.modelChanged)
        return;
    // A new band starts from the blank configuration; the passwords stay.
    m_state.image = LoadDefaultData(m_services.defaultDataPath).image;
    WriteModelSignature(m_state.image, m_state.band.high);
    m_editors->recreate();
    m_state.modelChanged = false;
}

void MDIFormMain::readFromRadio()
{
    runTransfer(true);
}

void MDIFormMain::writeToRadio()
{
    runTransfer(false);
}

void MDIFormMain::runTransfer(bool read)
{
    freshData();
    m_state.isReadTransfer = read;
    FormProcess dialog(m_state, m_services.prompter, this);
    dialog.exec();
    if (!m_state.transferSucceeded)
        return;
    showPopupMessage(dialog.resultText());
    if (!read)
        return;
    AnalyseModel();
    if (auto *grid = m_editors->editorAs<FormChannelInformation>(EditorKind::ChannelInformation))
        grid->AnalyseChannelInformation();
    if (auto *option = m_editors->editorAs<FormOption>(EditorKind::FunctionSetup))
        option->AnalyseOption();
    if (auto *key = m_editors->editorAs<FormKeySetting>(EditorKind::KeySetting))
        key->AnalyseKeySetting();
    if (auto *edit = m_editors->editorAs<FormChannelEdit>(EditorKind::ChannelEdit))
        edit->AnalyseOneChannel();
}

void MDIFormMain::setComPort()
{
    FormComPort dialog(m_state, m_services.ports, this);
    dialog.exec();
    updateComPanel();
}

void MDIFormMain::setLanguage()
{
    FormLanguage dialog(m_state, this);
    dialog.exec();
    if (!m_state.languageChanged)
        return;
    InstallLanguage(m_state.isEnglish);
    m_editors->closeAll();
    ApplyLanguage();
    m_editors->open(EditorKind::ChannelInformation);
    m_state.languageChanged = false;
}

void MDIFormMain::showAbout()
{
    frmAbout dialog(this);
    dialog.exec();
}

void MDIFormMain::showContextHelp()
{
    // The help of the window that has the focus: a dialog or editor names its
    // topic; the main window itself has the general page.
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        const QString topic = widget->property("helpTopic").toString();
        if (!topic.isEmpty()) {
            m_services.help.showTopic(topic);
            return;
        }
    }
    const QString active = m_editors->activeHelpTopic();
    m_services.help.showTopic(active.isEmpty() ? QStringLiteral("general.htm") : active);
}

} // namespace zr515
