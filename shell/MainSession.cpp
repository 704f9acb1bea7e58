// What the main window keeps across sessions and crashes: the question about
// unsaved changes at close, the recovery of kept work, recent files, dropped
// files, the backups of reads and the window's layout.
#include "shell/MDIFormMain.h"

#include "model/Document.h"
#include "model/Product.h"
#include "model/SoftwarePasswords.h"
#include "platform/Prompter.h"
#include "shell/EditorWindows.h"
#include "shell/LeftPane.h"
#include "shell/MainMenus.h"
#include "shell/RecoveryKeeper.h"
#include "shell/Twips.h"
#include "storage/BackupStore.h"
#include "storage/DataFile.h"
#include "storage/FileCommands.h"
#include "storage/RecentFiles.h"
#include "storage/SettingsStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace zr515 {

namespace {
// The three view items whose check states are saved and restored under Layout, each defaulting to
// checked.
const char *const kViewActions[] = {"MenuTree", "MenuToolBar", "MenuStatus"};

// The first local .rdat file among dropped URLs.
QString droppedDataFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".rdat"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}
} // namespace

bool MDIFormMain::offerRecovery()
{
    // offer() has already asked the user; a value means restore was chosen.
    const std::optional<RecoveryStore::Work> work = m_recovery->offer();
    if (work) {
        // The work goes over the file it belonged to, when that is still
        // readable, so that undo leads back to what is on the disk.
        DataFileContents base = LoadDefaultData(m_services.defaultDataPath);
        if (!work->filePath.isEmpty()) {
            const DataFileResult original = ReadDataFile(work->filePath);
            if (original.status == DataFileStatus::Ok)
                base = original.contents;
        }
        // The document is first reset to the base, and the kept image is then applied over it.
        // After that, m_state takes the kept software data and the editors are rebuilt.
        m_document.reset(base.image, work->contents.software, work->filePath, work->fileTitle);
        m_document.applyRestored(work->contents.image);
        AnalyseSoftwareData(work->contents.software, m_state);
        m_editors->recreate();
    }
    // Keeping starts only after the question, whether work was restored or not. arm() then at once
    // keeps or clears according to the document's modified state.
    m_recovery->arm();
    return work.has_value();
}

void MDIFormMain::closeEvent(QCloseEvent *event)
{
    // A cancelled save question ignores the event and the window stays open. The layout is saved
    // only on an accepted close.
    if (!m_files->maybeSave()) {
        event->ignore();
        return;
    }
    // Saved or discarded: nothing is left to recover.
    m_recovery->discard();
    saveLayout();
    event->accept();
}

void MDIFormMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedDataFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MDIFormMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedDataFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_files->openAsking(path);
}

void MDIFormMain::openBackup()
{
    // The folder is the one BackupStore derives from the data folder's backups path, the same path
    // backUpRead writes to.
    const QString folder = BackupStore(m_services.dataFolder + QStringLiteral("/backups")).folder();
    // Before the first read the folder is not there yet; the dialog starts in it anyway.
    QDir().mkpath(folder);
    m_files->openIn(folder);
}

void MDIFormMain::openRecent(const QString &path)
{
    // A recent entry whose file has gone is reported and dropped from the list, and the menu is
    // rebuilt instead of the file being opened.
    if (!QFileInfo::exists(path)) {
        m_services.prompter.inform(PromptIcon::Error, AppTitle(),
                                   tr("The file %1 is no longer there.").arg(QDir::toNativeSeparators(path)));
        RecentFiles::remove(path);
        rebuildRecentMenu();
        return;
    }
    m_files->openAsking(path);
}

void MDIFormMain::rebuildRecentMenu()
{
    QAction *exit = m_menus->action("MenuExit");
    // The File menu is found as the first object the Exit action is attached to. Without one, the
    // old entries are still deleted and none are added.
    QMenu *fileMenu = exit->associatedObjects().isEmpty()
                          ? nullptr
                          : qobject_cast<QMenu *>(exit->associatedObjects().first());
    // Deleting an action removes it from the menu, so the previous entries and their separator go
    // before the new ones are built.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    if (!fileMenu)
        return;
    const QStringList files = RecentFiles::load();
    // Entries go before Exit in list order, with numbered mnemonics. For two files the captions
    // are &1 and &2, each followed by the file name, with the full native path as the tooltip.
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        auto *action =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), fileMenu);
        action->setObjectName(QStringLiteral("MenuRecent%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
        fileMenu->insertAction(exit, action);
        m_recentActions.append(action);
    }
    // One separator between the entries and Exit, kept with them so the next rebuild deletes it.
    if (!files.isEmpty()) {
        auto *separator = new QAction(fileMenu);
        separator->setSeparator(true);
        fileMenu->insertAction(exit, separator);
        m_recentActions.append(separator);
    }
}

void MDIFormMain::backUpRead(const RadioImage &read)
{
    // The bytes as the radio sent them, before any window's repairs.
    const WriteResult result =
        BackupStore(m_services.dataFolder + QStringLiteral("/backups")).keep(read, m_document.software());
    // A failed backup is reported but leaves the applied read in place.
    if (!result)
        m_services.prompter.inform(PromptIcon::Error, AppTitle(), result.message);
}

void MDIFormMain::saveLayout() const
{
    const auto settings = OpenUserSettings();
    if (!settings)
        return;
    settings->beginGroup(QStringLiteral("Layout"));
    settings->setValue(QStringLiteral("Geometry"), saveGeometry());
    // The tree's separator position is saved in twips.
    settings->setValue(QStringLiteral("Separator"), m_PictureTree->separatorTwips());
    for (const char *name : kViewActions)
        settings->setValue(QLatin1String(name), m_menus->action(name)->isChecked());
}

void MDIFormMain::restoreLayout()
{
    const auto settings = OpenUserSettings();
    if (!settings)
        return;
    settings->beginGroup(QStringLiteral("Layout"));
    const QByteArray geometry = settings->value(QStringLiteral("Geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    bool ok = false;
    const int separator = settings->value(QStringLiteral("Separator")).toInt(&ok);
    // A stored separator is clamped against the current width converted to twips, so a value saved
    // in a wider window still fits.
    if (ok)
        m_PictureTree->layoutFor(LeftPane::clampSeparator(separator, width() * TwipsPerPixel));
    // setChecked emits toggled only on a change. A stored false therefore hides its widget only if
    // connectCommands has already connected the view items.
    for (const char *name : kViewActions)
        m_menus->action(name)->setChecked(settings->value(QLatin1String(name), true).toBool());
}

} // namespace zr515
