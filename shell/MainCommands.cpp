// The main window's commands: what each menu item, toolbar button and tree
// node does, and the editor windows it can open.
#include "shell/MDIFormMain.h"

#include "editors/FormChannelEdit.h"
#include "editors/FormChannelInformation.h"
#include "editors/FormKeySetting.h"
#include "editors/FormOption.h"
#include "link/FormProcess.h"
#include "model/Document.h"
#include "model/ModelSignature.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "shell/ChannelExchangeCommands.h"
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
#include <QUndoStack>

namespace zr515 {

// Each editor kind is bound to its Window-menu command and to a factory that builds the form on
// the shared AppState and EditorHost, which m_editors keeps to create the window later.
// ChannelEdit is registered with WindowCommand::None rather than a form's own WindowMenuCommand.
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
    // Connects the menu item with the given object name to a member slot. The names must match
    // those in the MainMenus table, because action() yields nullptr for any other name.
    const auto on = [this](const char *name, void (MDIFormMain::*slot)()) {
        connect(m_menus->action(name), &QAction::triggered, this, slot);
    };
    on("MenuNew", &MDIFormMain::newFile);
    on("MenuOpen", &MDIFormMain::openFile);
    on("MenuSave", &MDIFormMain::saveFile);
    on("MenuSaveAs", &MDIFormMain::saveFileAs);
    on("MenuOpenBackup", &MDIFormMain::openBackup);
    on("MenuModelInformation", &MDIFormMain::modelInformation);
    on("MenuRead", &MDIFormMain::readFromRadio);
    on("MenuWrite", &MDIFormMain::writeToRadio);
    on("MenuCom", &MDIFormMain::setComPort);
    on("MenuLanguage", &MDIFormMain::setLanguage);
    on("MenuAbout", &MDIFormMain::showAbout);
    on("MenuUndo", &MDIFormMain::undo);
    on("MenuRedo", &MDIFormMain::redo);
    // Redo answers to both of the usual keys.
    m_menus->action("MenuRedo")->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // command is a pointer to a ChannelExchangeCommands member. The lambda captures it by value
    // and applies it to the object m_exchange points to when the item is triggered, so one helper
    // serves all three exchange items.
    const auto exchange = [this](const char *name, auto command) {
        connect(m_menus->action(name), &QAction::triggered, this,
                [this, command] { (*m_exchange.*command)(); });
    };
    exchange("MenuImportChannels", &ChannelExchangeCommands::importChannels);
    exchange("MenuExportChannels", &ChannelExchangeCommands::exportChannels);
    exchange("MenuPrintSheet", &ChannelExchangeCommands::printSheet);
    // Exit goes through close(), so closeEvent still asks about unsaved changes and may keep the
    // window open.
    connect(m_menus->action("MenuExit"), &QAction::triggered, this, &QWidget::close);
    connect(m_menus->action("MenuChannel"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::ChannelInformation); });
    connect(m_menus->action("MenuOption"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::FunctionSetup); });
    connect(m_menus->action("MenuKey"), &QAction::triggered, this,
            [this] { m_editors->open(EditorKind::KeySetting); });
    connect(m_menus->action("MenuCeng"), &QAction::triggered, this, [this] { m_editors->cascade(); });
    connect(m_menus->action("MenuCloseAll"), &QAction::triggered, this, [this] { m_editors->closeAll(); });
    // Help Topics always opens the general page, whatever has the focus. F1 and the toolbar's help
    // button go through showContextHelp instead.
    connect(m_menus->action("MenuHelpPage"), &QAction::triggered, this,
            [this] { m_services.help.showTopic(QStringLiteral("general.htm")); });

    // View items are wired on toggled rather than triggered, so a check state set from code, as
    // restoreLayout does, also shows or hides the widget.
    const auto toggle = [this](const char *name, QWidget *target) {
        connect(m_menus->action(name), &QAction::toggled, target, &QWidget::setVisible);
    };
    toggle("MenuTree", m_PictureTree);
    // Found by the object name that MainMenus gives the toolbar.
    toggle("MenuToolBar", findChild<QToolBar *>(QStringLiteral("Toolbar1")));
    toggle("MenuStatus", statusBar());

    // Toolbar buttons are looked up by their key property. The literal is decoded with fromUtf8
    // here just as MainMenus decodes it, so both strings match.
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

    // F1 anywhere in the application runs the context help. The action has to be added to a widget
    // for its shortcut to be live. While a menu is open, MenuHelpKey claims F1 first.
    auto *contextHelp = new QAction(this);
    contextHelp->setObjectName(QStringLiteral("ContextHelp"));
    contextHelp->setShortcut(QKeySequence::HelpContents);
    contextHelp->setShortcutContext(Qt::ApplicationShortcut);
    connect(contextHelp, &QAction::triggered, this, &MDIFormMain::showContextHelp);
    addAction(contextHelp);
}

void MDIFormMain::connectDocument()
{
    // Title and status are rebuilt on any change of the modified flag, the file name or the band.
    connect(&m_document, &Document::modifiedChanged, this, &MDIFormMain::refreshTitleAndStatus);
    connect(&m_document, &Document::fileNameChanged, this, &MDIFormMain::refreshTitleAndStatus);
    connect(&m_document, &Document::bandChanged, this, &MDIFormMain::refreshTitleAndStatus);
    QUndoStack &stack = m_document.undoStack();
    // The undo and redo items follow the stack's position and texts. The direct call at the end
    // sets them for the current stack before any signal arrives.
    connect(&stack, &QUndoStack::indexChanged, this, &MDIFormMain::updateUndoActions);
    connect(&stack, &QUndoStack::undoTextChanged, this, &MDIFormMain::updateUndoActions);
    connect(&stack, &QUndoStack::redoTextChanged, this, &MDIFormMain::updateUndoActions);
    updateUndoActions();
}

void MDIFormMain::updateUndoActions()
{
    const QUndoStack &stack = m_document.undoStack();
    QAction *undo = m_menus->action("MenuUndo");
    QAction *redo = m_menus->action("MenuRedo");
    undo->setEnabled(stack.canUndo());
    redo->setEnabled(stack.canRedo());
    // When there is something to undo, the caption names the command from undoText. Otherwise it
    // returns to the plain caption, which tr translates in the same zr515::MDIFormMain context as
    // the menu table.
    undo->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("&Undo"));
    redo->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("&Redo"));
}

void MDIFormMain::undo()
{
    // A half-typed value is committed first, so that undo takes back the
    // newest change rather than leaving it to land afterwards.
    m_document.commitPendingEdits();
    m_document.undoStack().undo();
}

void MDIFormMain::redo()
{
    m_document.commitPendingEdits();
    m_document.undoStack().redo();
}

void MDIFormMain::newFile()
{
    // The four file slots only forward to m_files, so the menu items and the toolbar buttons reach
    // the same code.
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
    // A pending edit belongs to the image a model change replaces; unsaved
    // work is offered a save first.
    if (!m_files->maybeSave())
        return;
    // The dialog works on the document and reports afterwards whether the model changed and which
    // band was chosen. With no change, the document stays as it was.
    FormModelInformation dialog(m_document, m_services.prompter, this);
    dialog.exec();
    if (!dialog.modelChanged())
        return;
    // A new band starts from the blank configuration; the passwords stay.
    const BandState band = dialog.chosenBand();
    // The blank image comes from the default data file, and its model signature is written for
    // band.high before the document takes it. The editors are then rebuilt on the new image.
    RadioImage image = LoadDefaultData(m_services.defaultDataPath).image;
    WriteModelSignature(image, band.high);
    m_document.changeModel(image, band);
    m_editors->recreate();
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
    // Committed before the save question and the transfer, so a write sends the value still being
    // typed and a read's save includes it.
    m_document.commitPendingEdits();
    // A read replaces the configuration: unsaved work is offered a save first.
    if (read && !m_files->maybeSave())
        return;
    // FormProcess takes the direction from m_state, so the flag is set before the dialog is built.
    // The dialog reports success back through m_state.transferSucceeded.
    m_state.isReadTransfer = read;
    FormProcess dialog(m_state, m_document.image(), m_services.prompter, this);
    dialog.exec();
    if (!m_state.transferSucceeded)
        return;
    // Both directions pop up the dialog's result text. Only a read goes on to change the document.
    showPopupMessage(dialog.resultText());
    if (!read)
        return;
    // The read is one undoable step; the open windows follow it at once.
    m_document.applyRead(dialog.readImage());
    backUpRead(dialog.readImage());
}

void MDIFormMain::setComPort()
{
    FormComPort dialog(m_state, m_services.ports, this);
    dialog.exec();
    // The COM panel is refreshed whatever the dialog's outcome.
    updateComPanel();
}

void MDIFormMain::setLanguage()
{
    FormLanguage dialog(m_state, this);
    dialog.exec();
    if (!dialog.languageChanged())
        return;
    // First the new translation is installed and the open editors are closed rather than
    // retranslated. Then the window and the document take the new texts, and the channel
    // information editor is opened afresh, so it is built in the new language.
    InstallLanguage(m_state.isEnglish);
    m_editors->closeAll();
    ApplyLanguage();
    m_document.retranslate();
    m_editors->open(EditorKind::ChannelInformation);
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
    // Falls back to the active editor's topic, and to the general page when that is empty too.
    const QString active = m_editors->activeHelpTopic();
    m_services.help.showTopic(active.isEmpty() ? QStringLiteral("general.htm") : active);
}

} // namespace zr515
