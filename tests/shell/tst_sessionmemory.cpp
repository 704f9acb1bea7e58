/*
 * Checks what the main window keeps between sessions: the recent-files list in the File menu, the
 * window size, pane separator, toolbar and status-bar visibility, and the folder the Open Backup
 * dialog starts in. Many cases run one SessionWindow, destroy it, then start a second on a fresh
 * data folder, so anything the second shows must have come through the settings. A SettingsSandbox
 * made in init and dropped in cleanup gives each case empty settings, and the data files go into a
 * temporary folder that is also replaced per case. Drops are simulated with drag-enter and drop
 * events carrying file URLs.
 */
#include "tests/shell/SessionFixture.h"

#include "shell/LeftPane.h"
#include "storage/RecentFiles.h"
#include "tests/support/SettingsSandbox.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>

using namespace zr515;
using namespace zr515::testing;

namespace {
// The texts of the File menu's recent entries, in order.
QStringList recentEntries(SessionWindow &f)
{
    QStringList texts;
    auto *menu = f.window->findChild<QMenu *>(QStringLiteral("MenuFile"));
    // Keeps only File menu actions whose object name starts with MenuRecent, in menu order, e.g.
    // &1 b.rdat then &2 a.rdat.
    for (QAction *action : menu->actions())
        if (action->objectName().startsWith(QLatin1String("MenuRecent")))
            texts << action->text();
    return texts;
}
} // namespace

// What the program remembers for the user between sessions: the files last
// used, the layout of the main window, and where backups are found.
class TestSessionMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recentFiles_data();
    void recentFiles();
    void recentFileGone();
    void dropOnlyDataFiles_data();
    void dropOnlyDataFiles();
    void layoutRemembered_data();
    void layoutRemembered();
    void openBackupStartsInBackups();

private:
    QString dataFile(const QString &name);
    // Replaced in each init, so each case writes its data files into a new folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Created in init and reset in cleanup, so each case's settings end with it.
    std::unique_ptr<SettingsSandbox> m_settings;
};

void TestSessionMemory::init()
{
    // Each case starts with no settings at all (on Windows, an empty registry key).
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsSandbox>();
}

void TestSessionMemory::cleanup()
{
    // Dropping the sandbox at the end of each case keeps its settings from reaching the next one.
    m_settings.reset();
}

QString TestSessionMemory::dataFile(const QString &name)
{
    const QString path = m_dir->filePath(name);
    // QVERIFY returns from the function it is in, so it sits in a lambda; dataFile can still
    // return the path and QTest still records the failure.
    [&] { QVERIFY(WriteDataFile(path, BuiltInDefaultData().image, SoftwareData{}).isEmpty()); }();
    return path;
}

void TestSessionMemory::recentFiles_data()
{
    QTest::addColumn<QStringList>("used"); // "open NAME" or "save NAME", in order
    // Expected menu texts, newest first, each with its accelerator number.
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("opened") << QStringList{"open a", "open b"} << QStringList{"&1 b.rdat", "&2 a.rdat"};
    // Opening a again moves it to the top without a second entry.
    QTest::newRow("again goes first, once")
        << QStringList{"open a", "open b", "open a"} << QStringList{"&1 a.rdat", "&2 b.rdat"};
    QTest::newRow("saved as") << QStringList{"open a", "save c"} << QStringList{"&1 c.rdat", "&2 a.rdat"};
    // Only four entries are kept: after five opens the oldest, a, falls off.
    QTest::newRow("four at most") << QStringList{"open a", "open b", "open c", "open d", "open e"}
                                  << QStringList{"&1 e.rdat", "&2 d.rdat", "&3 c.rdat", "&4 b.rdat"};
}

void TestSessionMemory::recentFiles()
{
    QFETCH(QStringList, used);
    QFETCH(QStringList, entries);
    {
        QTemporaryDir data;
        SessionWindow f(data.path());
        f.start();
        for (const QString &step : used) {
            // step.mid(5) skips open or save and the space, e.g. open a gives a.rdat in the case
            // folder.
            const QString path = m_dir->filePath(step.mid(5) + QStringLiteral(".rdat"));
            if (step.startsWith(QLatin1String("open"))) {
                dataFile(step.mid(5) + QStringLiteral(".rdat"));
                QVERIFY(f.window->openAtStartup(path));
            } else {
                // Save As takes its path from the scripted dialog, and the saved file becomes the
                // newest entry.
                f.dialogs.paths = {path};
                f.action("MenuSaveAs")->trigger();
            }
        }
        QCOMPARE(recentEntries(f), entries);
        // The entries stand right before Exit.
        auto *menu = f.window->findChild<QMenu *>(QStringLiteral("MenuFile"));
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.last()->objectName(), QStringLiteral("MenuExit"));
        // The last entry, named with the entry count, stands third from the end, so exactly one
        // action lies between it and Exit.
        if (!entries.isEmpty())
            QCOMPARE(actions.at(actions.size() - 3)->objectName(),
                     QStringLiteral("MenuRecent%1").arg(entries.size()));
    }
    // Kept for the next session.
    QTemporaryDir data;
    // The first window was destroyed at the closing brace; a new one on a new data folder must
    // show the same list from settings alone.
    SessionWindow next(data.path());
    next.start();
    QCOMPARE(recentEntries(next), entries);
}

void TestSessionMemory::recentFileGone()
{
    const QString kept = dataFile(QStringLiteral("kept.rdat"));
    const QString gone = dataFile(QStringLiteral("gone.rdat"));
    // gone is added last, so it becomes entry 1, and it is deleted before the window starts.
    RecentFiles::add(kept);
    RecentFiles::add(gone);
    QVERIFY(QFile::remove(gone));
    QTemporaryDir data;
    SessionWindow f(data.path());
    f.start();
    // Choosing the vanished file reports it, drops it from both the menu and the stored list, and
    // leaves the untitled configuration open.
    f.window->findChild<QAction *>(QStringLiteral("MenuRecent1"))->trigger();
    QCOMPARE(
        f.prompter.texts(),
        QStringList{QStringLiteral("The file %1 is no longer there.").arg(QDir::toNativeSeparators(gone))});
    QCOMPARE(recentEntries(f), QStringList{"&1 kept.rdat"});
    QCOMPARE(RecentFiles::load(), QStringList{kept});
    QCOMPARE(f.document.fileTitle(), QStringLiteral("new.rdat"));
}

void TestSessionMemory::dropOnlyDataFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content"); // "data", "text" or "folder"
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // Only the .rdat suffix, in any letter case, is accepted on drag enter; an accepted file that
    // cannot be read keeps new.rdat open and shows a message starting with the given text.
    QTest::newRow("data file") << "a.rdat"
                               << "data" << true << "";
    QTest::newRow("upper-case suffix") << "A.RDAT"
                                       << "data" << true << "";
    QTest::newRow("other suffix") << "a.txt"
                                  << "data" << false << "";
    QTest::newRow("not a data file") << "bad.rdat"
                                     << "text" << true << QString::fromUtf8("Error file！");
    QTest::newRow("a folder") << "dir.rdat"
                              << "folder" << true << "Cannot read the file";
}

void TestSessionMemory::dropOnlyDataFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    const QString path = m_dir->filePath(name);
    if (content == QLatin1String("data")) {
        dataFile(name);
    } else if (content == QLatin1String("folder")) {
        // A folder named like a data file passes the suffix check but cannot be read.
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a radio");
    }
    QTemporaryDir data;
    SessionWindow f(data.path());
    f.start();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // The drop is sent whatever the enter event answered, so a refused file must still not be
    // opened.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);

    // A file opens only when accepted with no message expected; otherwise the title stays
    // new.rdat.
    const bool opens = accepted && message.isEmpty();
    QCOMPARE(f.document.fileTitle(), opens ? name : QStringLiteral("new.rdat"));
    // Only the start of the first message is compared, and all messages are printed on failure.
    if (message.isEmpty())
        QCOMPARE(f.prompter.texts(), QStringList());
    else
        QVERIFY2(f.prompter.texts().value(0).startsWith(message), qPrintable(f.prompter.texts().join(u'|')));
}

void TestSessionMemory::layoutRemembered_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("statusBar");
    QTest::newRow("all shown") << true << true << true;
    QTest::newRow("tree hidden") << false << true << true;
    QTest::newRow("toolbar and status bar hidden") << true << false << false;
}

void TestSessionMemory::layoutRemembered()
{
    QFETCH(bool, tree);
    QFETCH(bool, toolbar);
    QFETCH(bool, statusBar);
    // Set in the first session; the second must come back with the same size.
    const QRect geometry(60, 70, 1000, 700);
    int separator = 0;
    {
        QTemporaryDir data;
        SessionWindow f(data.path());
        f.start();
        f.window->setGeometry(geometry);
        f.window->onTimerTick();
        // Emitting the drag signal directly sets the separator; the stored value is fifteen times
        // the dragged one, so 300 becomes 4500.
        emit f.window->leftPane().separatorDragged(300);
        separator = f.window->leftPane().separatorTwips();
        QCOMPARE(separator, 300 * 15);
        f.action("MenuTree")->setChecked(tree);
        f.action("MenuToolBar")->setChecked(toolbar);
        f.action("MenuStatus")->setChecked(statusBar);
        // The first window is closed and destroyed before the second starts, so only settings link
        // the two.
        QVERIFY(f.window->close());
    }
    QTemporaryDir data;
    SessionWindow next(data.path());
    next.start();
    QCOMPARE(next.window->size(), geometry.size());
    QCOMPARE(next.window->leftPane().separatorTwips(), separator);
    QCOMPARE(next.action("MenuTree")->isChecked(), tree);
    QCOMPARE(next.action("MenuToolBar")->isChecked(), toolbar);
    QCOMPARE(next.action("MenuStatus")->isChecked(), statusBar);
    // Beyond the menu checks, the restored window must actually show or hide the pane, the toolbar
    // and the status bar.
    QCOMPARE(next.window->leftPane().isVisible(), tree);
    QCOMPARE(next.window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->isVisible(), toolbar);
    QCOMPARE(next.window->statusBar()->isVisible(), statusBar);
}

void TestSessionMemory::openBackupStartsInBackups()
{
    QTemporaryDir data;
    SessionWindow f(data.path());
    f.start();
    // The backup lies in a backups folder inside the session's data folder.
    const QString backup = data.filePath(QStringLiteral("backups/ZR515-20240101-000000.rdat"));
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("backups"))));
    QVERIFY(WriteDataFile(backup, BuiltInDefaultData().image, SoftwareData{}).isEmpty());
    f.dialogs.paths = {backup};
    f.action("MenuOpenBackup")->trigger();
    // The Open dialog must be asked once, starting in the backups folder with a trailing slash,
    // and the chosen backup becomes the document's file.
    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests.first().kind, FileDialogKind::Open);
    QCOMPARE(f.dialogs.requests.first().defaultName,
             data.filePath(QStringLiteral("backups")) + QLatin1Char('/'));
    QCOMPARE(f.document.filePath(), backup);
}

QTEST_MAIN(TestSessionMemory)
#include "tst_sessionmemory.moc"
