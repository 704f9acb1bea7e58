/*
 * Builds the main window and wires up helpers that share its Document and AppState: EditorWindows
 * for the child windows, FileCommands (its first hook re-creates the editors, its second records a
 * path among the recent files), RecoveryKeeper and ChannelExchangeCommands. The constructor only
 * builds and connects; load() must follow to fill the document from the default data, build the
 * tree, open the channel window and start Timer1. Each Timer1 tick refreshes the title and the
 * date and time panels, then either runs a layout that a resize left pending or steps the pop-up
 * strip. It then sets the next interval: 500 ms normally, 50 ms while the strip shrinks, 1 ms
 * after a resize.
 */
#include "shell/MDIFormMain.h"

#include "model/Document.h"
#include "model/ModelSignature.h"
#include "model/SoftwarePasswords.h"
#include "platform/HelpViewer.h"
#include "platform/Prompter.h"
#include "shell/ChannelExchangeCommands.h"
#include "shell/EditorWindows.h"
#include "shell/LeftPane.h"
#include "shell/MainMenus.h"
#include "shell/MenuHelpKey.h"
#include "shell/PopupStrip.h"
#include "shell/Twips.h"
#include "shell/dialogs/PortNames.h"
#include "storage/DataFile.h"
#include "storage/FileCommands.h"
#include "shell/RecoveryKeeper.h"
#include "storage/RecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

using namespace std::chrono_literals;

namespace zr515 {

namespace {
constexpr auto kTickInterval = 500ms;
constexpr auto kShrinkInterval = 50ms;
constexpr auto kLayoutDelay = 1ms;

const QString kKeyRole = QStringLiteral("key");

struct TreeNodeDef
{
    const char *key;
    const char *text;
};

// Each item stores its key as Qt::UserRole data, and onTreeClicked compares against these same
// strings, so a key changed here must change there too. The texts are only marked here and are
// translated in rebuildTree.
const TreeNodeDef kTreeNodes[] = {
    {"TreeChannelInforamtion", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Channel Information")},
    {"TreeOption", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Function Setup")},
    {"TreeKey", QT_TRANSLATE_NOOP("zr515::MDIFormMain", "Key Setting")},
};
} // namespace

// The pane and the work area have no parent until buildCentralArea puts them into the layout;
// m_PicturePop and m_menus stay null until they are built below.
MDIFormMain::MDIFormMain(Document &document, AppState &state, ShellServices services, QWidget *parent)
    : QMainWindow(parent), m_document(document), m_state(state), m_services(std::move(services)), m_mdiArea(new QMdiArea),
      m_PictureTree(new LeftPane), m_PicturePop(nullptr), m_menus(nullptr), m_Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("MDIFormMain"));
    setWindowTitle(QStringLiteral("ZR515"));
    resize(900, 640);

    auto *toolBar = addToolBar(QString());
    toolBar->setMovable(false);
    // The toolbar shows and hides through View > Toolbar only, so that its
    // check mark always tells the truth.
    toolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_menus = new MainMenus(*menuBar(), *toolBar, this);

    buildCentralArea();

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 1 shows the band, 2 the COM port, 3 the date and 4 the time; only the first one
    // stretches.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setContentsMargins(6, 0, 6, 0);
        statusBar()->addWidget(m_panels[i], i == 0 ? 1 : 0);
    }

    // Needs the Window menu, so it must come after MainMenus.
    m_editors = std::make_unique<EditorWindows>(m_document, m_state, *m_mdiArea, *m_menus->windowMenu(),
                                                m_services.prompter, m_services.help);
    m_files = std::make_unique<FileCommands>(m_document, m_state, m_services.fileDialogs, m_services.prompter,
                                             FileCommands::Hooks{[this] { m_editors->recreate(); },
                                                                 [this](const QString &path) {
                                                                     RecentFiles::add(path);
                                                                     rebuildRecentMenu();
                                                                 }},
                                             m_services.defaultDataPath);
    m_recovery = std::make_unique<RecoveryKeeper>(m_document, m_services.prompter,
                                                  RecoveryStore(m_services.dataFolder));
    connect(m_recovery.get(), &RecoveryKeeper::keepFailed, this, &MDIFormMain::showPopupMessage);
    setAcceptDrops(true);
    m_exchange = std::make_unique<ChannelExchangeCommands>(m_document, m_services.fileDialogs,
                                                           m_services.prompter, this);

    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(kTickInterval);
    connect(m_Timer1, &QTimer::timeout, this, &MDIFormMain::onTimerTick);

    registerEditors();
    connectCommands();
    connectDocument();
    new MenuHelpKey(*menuBar(), [this](const QString &page) { m_services.help.showTopic(page); }, this);
    rebuildRecentMenu();
}

MDIFormMain::~MDIFormMain()
{
    // The child windows are closed in the body, while every member is still alive.
    m_editors->closeAll();
}

void MDIFormMain::buildCentralArea()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_PictureTree);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    // A work area smaller than a child window scrolls, so that all of the
    // window, its Close and Help buttons too, can be reached.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);
    m_PicturePop = new PopupStrip(central);
    connect(m_PictureTree, &LeftPane::separatorDragged, this, &MDIFormMain::onSeparatorDragged);
    connect(m_PictureTree, &LeftPane::nodeOpened, this, &MDIFormMain::onTreeClicked);
}

void MDIFormMain::load()
{
    // reset keeps the current file path and title, so only the image and the software data come
    // from the default file.
    const DataFileContents blank = LoadDefaultData(m_services.defaultDataPath);
    // The band shown is the band of the image in memory.
    m_document.reset(blank.image, blank.software, m_document.filePath(), m_document.fileTitle());
    AnalyseSoftwareData(blank.software, m_state);
    ApplyLanguage();
    // The separator goes back to its start position and widens for the labels; restoreLayout may
    // then put back a saved layout.
    m_PictureTree->layoutFor(LeftPane::InitialSeparatorTwips);
    m_PictureTree->fitLabels();
    restoreLayout();
    m_PictureTree->tree()->expandAll();
    m_editors->open(EditorKind::ChannelInformation);
    // Needs the channel window open first, because it measures the active child window.
    widenForChildWindow();
    refreshTitleAndStatus();
    m_Timer1->start();
    offerRecovery();
}

void MDIFormMain::widenForChildWindow()
{
    // The first child window fits beside the tree, as far as the screen has
    // room to the right of the main window.
    const QMdiSubWindow *child = m_mdiArea->activeSubWindow();
    const QScreen *display = screen();
    if (!child || !display || isMaximized() || isFullScreen() || child->isMaximized())
        return;
    // Example: a 200 px tree, 1 px frames and a child whose right edge is at 599 need 802; a 700
    // px central widget misses 102, and with 50 px of screen to the right the window widens by 50.
    const int needed = m_PictureTree->width() + 2 * m_mdiArea->frameWidth() + child->geometry().right() + 1;
    const int missing = needed - centralWidget()->width();
    const int room = display->availableGeometry().right() - frameGeometry().right();
    if (missing > 0 && room > 0)
        resize(width() + std::min(missing, room), height());
}

bool MDIFormMain::openAtStartup(const QString &path)
{
    // Restored work is unsaved: the file named on the command line asks first.
    return m_files->openAsking(path);
}

void MDIFormMain::ApplyLanguage()
{
    m_menus->retranslate();
    updateUndoActions();
    rebuildTree();
    updateComPanel();
}

void MDIFormMain::rebuildTree()
{
    QTreeWidget *tree = m_PictureTree->tree();
    tree->clear();
    // The root's key matches none that onTreeClicked knows, so opening the root does nothing.
    auto *root = new QTreeWidgetItem(tree, {QStringLiteral("ZR515")});
    root->setData(0, Qt::UserRole, QStringLiteral("ZR515"));
    for (const TreeNodeDef &node : kTreeNodes) {
        auto *child = new QTreeWidgetItem(root, {QCoreApplication::translate("zr515::MDIFormMain", node.text)});
        child->setData(0, Qt::UserRole, QLatin1String(node.key));
    }
    // Translated labels may be wider, so the pane widens for them.
    m_PictureTree->fitLabels();
}

void MDIFormMain::onTreeClicked(QTreeWidgetItem *item)
{
    const QString key = item->data(0, Qt::UserRole).toString();
    if (key == QLatin1String("TreeChannelInforamtion"))
        m_editors->open(EditorKind::ChannelInformation);
    else if (key == QLatin1String("TreeOption"))
        m_editors->open(EditorKind::FunctionSetup);
    else if (key == QLatin1String("TreeKey"))
        m_editors->open(EditorKind::KeySetting);
}

void MDIFormMain::onSeparatorDragged(int clientX)
{
    // The pixel x becomes twips and is clamped to at least the minimum and at most half the main
    // window's width.
    const int xTwips = LeftPane::clampSeparator(clientX * TwipsPerPixel, width() * TwipsPerPixel);
    m_PictureTree->layoutFor(xTwips);
}

QString MDIFormMain::statusPanelText(int panel) const
{
    // panel counts from 1, so 1 to 4 are valid.
    return m_panels[panel - 1]->text();
}

void MDIFormMain::refreshTitleAndStatus()
{
    const QLocale locale = QLocale::system();
    // Date and time follow the system locale and are renewed each tick.
    m_panels[2]->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    m_panels[3]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    const BandState &band = m_document.band();
    // A trailing "*" says there are changes not yet saved.
    setWindowTitle(tr("ZR515[%1: %2 - %3 MHz] [FileName:%4]")
                       .arg(band.name)
                       .arg(band.low)
                       .arg(band.upperLimit)
                       .arg(m_document.fileTitle())
                   + (m_document.isModified() ? QStringLiteral("*") : QString()));
    m_panels[0]->setText(QStringLiteral("%1[%2-%3 MHz]").arg(band.name).arg(band.low).arg(band.upperLimit));
}

void MDIFormMain::updateComPanel()
{
    m_panels[1]->setText(ComPortStatusText(m_state.comPort, m_state.isEnglish));
}

int MDIFormMain::timerInterval() const
{
    return m_Timer1->interval();
}

void MDIFormMain::showPopupMessage(const QString &text)
{
    m_PicturePop->popUp(text);
    // Held for whole ticks, even if an older message was still shrinking.
    m_Timer1->setInterval(kTickInterval);
}

void MDIFormMain::onTimerTick()
{
    // Stopped here and started again at the end, so the next interval, which may change below,
    // runs from now.
    m_Timer1->stop();
    refreshTitleAndStatus();
    // A pending layout takes the whole tick; the strip steps on the next one.
    if (m_layoutPending) {
        m_layoutPending = false;
        m_Timer1->setInterval(kTickInterval);
        m_PictureTree->layoutFor(m_PictureTree->separatorTwips());
        m_PicturePop->followParent();
    } else {
        // Shrinking moves to the fast interval and Finished back to the slow one; Idle and Holding
        // keep whatever interval is set.
        switch (m_PicturePop->tick()) {
        case PopupStrip::Tick::Shrinking:
            m_Timer1->setInterval(kShrinkInterval);
            break;
        case PopupStrip::Tick::Finished:
            m_Timer1->setInterval(kTickInterval);
            break;
        case PopupStrip::Tick::Idle:
        case PopupStrip::Tick::Holding:
            break;
        }
    }
    m_Timer1->start();
}

void MDIFormMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Lay out on the next tick rather than inside the resize.
    m_layoutPending = true;
    // While the timer runs, start() restarts it with the short interval; before load() starts it,
    // the flag just waits for the first tick.
    m_Timer1->setInterval(kLayoutDelay);
    if (m_Timer1->isActive())
        m_Timer1->start();
}

} // namespace zr515
