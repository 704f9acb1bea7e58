#pragma once

#include "model/AppState.h"
#include "storage/RecoveryStore.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QMdiArea;
class QTimer;
class QTreeWidgetItem;

namespace zr515 {

class ChannelExchangeCommands;
class Document;
class EditorWindows;
class FileCommands;
class FileDialogs;
class HelpViewer;
class LeftPane;
class MainMenus;
class PopupStrip;
class PortProber;
class Prompter;
class RecoveryKeeper;

// The platform services the main window works through; the application
// passes the real ones, tests scripted ones.
struct ShellServices
{
    Prompter &prompter;
    FileDialogs &fileDialogs;
    HelpViewer &help;
    PortProber &ports;
    QString defaultDataPath;
    // The per-user data folder: the recovery file and the backups of reads.
    QString dataFolder = UserDataFolder();
};

// The application's main window: menus, toolbar, page tree, status bar,
// title, pop-up strip and the child editor windows. It runs the file
// commands, the programming transfers and the language switch.
class MDIFormMain : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MDIFormMain)

public:
    MDIFormMain(Document &document, AppState &state, ShellServices services, QWidget *parent = nullptr);
    ~MDIFormMain() override;

    // Start-up: default data, language, layout, and the channel window.
    void load();
    // Opens a data file given on the command line.
    bool openAtStartup(const QString &path);
    // Offers work a crash left behind (load() does this last); true when it was restored.
    bool offerRecovery();
    RecoveryKeeper &recovery() { return *m_recovery; }

    EditorWindows &editors() { return *m_editors; }
    MainMenus &menus() { return *m_menus; }
    PopupStrip &popup() { return *m_PicturePop; }
    LeftPane &leftPane() { return *m_PictureTree; }
    QString statusPanelText(int panel) const;

    void ApplyLanguage();
    // Pops the message strip up for two ticks, then lets it shrink away.
    void showPopupMessage(const QString &text);
    // The body of Timer1; public so that tests drive it tick by tick.
    void onTimerTick();
    int timerInterval() const;

    // Commands of the menus and the toolbar.
    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void openBackup();
    void openRecent(const QString &path);
    void modelInformation();
    void readFromRadio();
    void writeToRadio();
    void setComPort();
    void setLanguage();
    void showAbout();
    void showContextHelp();
    void undo();
    void redo();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildCentralArea();
    void connectCommands();
    void registerEditors();
    void rebuildTree();
    void onTreeClicked(QTreeWidgetItem *item);
    void onSeparatorDragged(int clientX);
    void widenForChildWindow();
    void refreshTitleAndStatus();
    void updateComPanel();
    void runTransfer(bool read);
    void connectDocument();
    void updateUndoActions();
    void rebuildRecentMenu();
    void saveLayout() const;
    void restoreLayout();
    void backUpRead(const RadioImage &read);

    Document &m_document;
    AppState &m_state;
    ShellServices m_services;
    QMdiArea *m_mdiArea;
    LeftPane *m_PictureTree;
    PopupStrip *m_PicturePop;
    MainMenus *m_menus;
    QTimer *m_Timer1;
    QLabel *m_panels[4];
    std::unique_ptr<EditorWindows> m_editors;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    QList<QAction *> m_recentActions;
    std::unique_ptr<ChannelExchangeCommands> m_exchange;
    bool m_layoutPending = false;
};

} // namespace zr515
