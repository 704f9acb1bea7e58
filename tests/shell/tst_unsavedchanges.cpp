/*
 * Runs every command that replaces or ends the configuration against an unsaved edit, once for
 * each answer to the save question, and checks what follows. trigger turns a command name into a
 * menu action, a recent entry, a drag and drop or a window close. Save failures are forced with a
 * durable-write fault hook, and the cancelled Save dialog uses an unnamed configuration with an
 * empty dialog path. Afterwards the case checks either that nothing changed or that the command
 * went on: a blank image, a dialog opened, the window closed, or file b loaded.
 */
#include "tests/shell/SessionFixture.h"

#include "storage/DurableFile.h"
#include "storage/RecentFiles.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>

using namespace zr515;
using namespace zr515::testing;

namespace {
constexpr int kByte = 16; // a channel byte, 0xFF in the blank configuration

// SaveFails and SaveDialogCancelled are both answered Save; they differ only in how that save then
// ends.
enum class Outcome { Saved, Discarded, Cancelled, SaveFails, SaveDialogCancelled };
} // namespace

Q_DECLARE_METATYPE(Outcome)

// Everything that would replace or end the configuration first asks whether
// to save unsaved changes. Save runs the ordinary save and goes on only when
// it succeeded; Discard goes on; Cancel, a failed save or a cancelled Save
// dialog leave the configuration, the file and the window as they were.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void askedBeforeReplacing_data();
    void askedBeforeReplacing();
    void notAskedWhenSaved_data();
    void notAskedWhenSaved();

private:
    QString dataFile(const QString &name, uint8_t value);
    QTemporaryDir m_dir;
};

void TestUnsavedChanges::initTestCase()
{
    // Settings go to a temporary folder for the whole run, keeping the user's own settings out of
    // every case.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

QString TestUnsavedChanges::dataFile(const QString &name, uint8_t value)
{
    const QString path = m_dir.filePath(name);
    RadioImage image = LoadDefaultData(QFINDTESTDATA("../../resources/Init.dat")).image;
    image.set(kByte, value);
    // QVERIFY returns from the function it is in, so it is wrapped in a lambda that lets dataFile
    // still return the path.
    [&] { QVERIFY(WriteDataFile(path, image, SoftwareData{}).isEmpty()); }();
    return path;
}

// Triggers a command that replaces or ends the configuration.
static void trigger(SessionWindow &f, const QString &command, const QString &other)
{
    if (command == QLatin1String("Recent")) {
        // A recent entry is picked by its tooltip, which holds the native path; return leaves once
        // one fires, and finding none fails the case.
        for (QAction *action : f.window->findChildren<QAction *>())
            if (action->objectName().startsWith(QLatin1String("MenuRecent")) &&
                action->toolTip() == QDir::toNativeSeparators(other))
                return action->trigger();
        QFAIL("no recent entry");
    } else if (command == QLatin1String("Drop")) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.window.get(), &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.window.get(), &drop);
    } else if (command == QLatin1String("Close")) {
        // Close is called directly; its result is not used because the window's visibility is
        // checked afterwards.
        f.window->close();
    } else {
        // Any other command is an action's object name, e.g. MenuNew.
        f.action(command.toLatin1().constData())->trigger();
    }
}

void TestUnsavedChanges::askedBeforeReplacing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("english");
    const QList<QPair<const char *, Outcome>> outcomes = {
        {"Save", Outcome::Saved},
        {"Discard", Outcome::Discarded},
        {"Cancel", Outcome::Cancelled},
        {"Save fails", Outcome::SaveFails},
        {"Save dialog cancelled", Outcome::SaveDialogCancelled}};
    // Every command is crossed with every outcome in English; two more rows repeat checks in
    // Chinese.
    for (const char *command :
         {"MenuNew", "MenuOpen", "Recent", "Drop", "MenuModelInformation", "MenuRead", "Close"})
        for (const auto &[name, outcome] : outcomes)
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), QLatin1String(name))))
                << QString::fromLatin1(command) << outcome << true;
    QTest::newRow("Chinese, Close, Cancel") << "Close" << Outcome::Cancelled << false;
    QTest::newRow("Chinese, Open, Discard") << "MenuOpen" << Outcome::Discarded << false;
}

void TestUnsavedChanges::askedBeforeReplacing()
{
    QFETCH(QString, command);
    QFETCH(Outcome, outcome);
    QFETCH(bool, english);
    // a holds 0x11 and b 0x22 at kByte, so the image shows which file is loaded.
    const QString a = dataFile(QStringLiteral("a.rdat"), 0x11);
    const QString b = dataFile(QStringLiteral("b.rdat"), 0x22);
    // Adding b gives the Recent command an entry to pick.
    RecentFiles::add(b);
    QTemporaryDir data;
    SessionWindow f(data.path(), english);
    f.start();
    // Only the dialog-cancel case stays unnamed, so saving it must ask for a path.
    const bool named = outcome != Outcome::SaveDialogCancelled;
    if (named)
        QVERIFY(f.window->openAtStartup(a));
    f.edit(kByte, 0x33);
    QVERIFY(f.document.isModified());
    const QString pathBefore = f.document.filePath();

    // The first answer is for the save question; Save also covers the failing and the cancelled
    // save.
    f.prompter.answers = {outcome == Outcome::Discarded   ? PromptAnswer::Discard
                          : outcome == Outcome::Cancelled ? PromptAnswer::Cancel
                                                          : PromptAnswer::Save,
                          PromptAnswer::Ok}; // Open's own question
    // For the unnamed case the empty first path cancels the Save dialog; the commands that open a
    // file then take b.
    f.dialogs.paths = {named ? b : QString(), b};
    // Running out of space at the write step makes the ordinary save fail.
    if (outcome == Outcome::SaveFails)
        DurableWriteTesting::setFaultHook(
            [](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
    QString dialogSeen;
    // The next modal dialog is rejected and its class name stored, so Model Information and Read
    // can be seen to have gone on.
    rejectNextDialog(dialogSeen);
    trigger(f, command, b);
    // The hook is cleared right after the command so later writes succeed; pending events then run
    // before the checks.
    DurableWriteTesting::setFaultHook({});
    QCoreApplication::processEvents();

    QVERIFY(!f.prompter.messages.isEmpty());
    const ScriptedPrompter::Message question = f.prompter.messages.first();
    QCOMPARE(question.buttons, PromptButtons::SaveDiscardCancel);
    // The question names the open file, or new.rdat for an unnamed configuration.
    const QString title = named ? QStringLiteral("a.rdat") : QStringLiteral("new.rdat");
    QCOMPARE(question.text, english ? QStringLiteral("Save changes to %1?").arg(title)
                                    : QString::fromUtf8("是否保存对 %1 的修改？").arg(title));
    // The file changes only when Save succeeds.
    if (named)
        QCOMPARE(ReadDataFile(a).contents.image.at(kByte), uint8_t(outcome == Outcome::Saved ? 0x33 : 0x11));
    // A failed save must show an error as the second message.
    if (outcome == Outcome::SaveFails)
        QCOMPARE(f.prompter.messages.value(1).icon, PromptIcon::Error);

    const bool goesOn = outcome == Outcome::Saved || outcome == Outcome::Discarded;
    // Cancel, a failed save and a cancelled Save dialog must keep everything, with no dialog
    // opened and the window still shown.
    if (!goesOn) {
        // Everything as it was: the edit, its unsaved state, the name, the window.
        QCOMPARE(f.document.image().at(kByte), uint8_t(0x33));
        QVERIFY(f.document.isModified());
        QCOMPARE(f.document.filePath(), pathBefore);
        QCOMPARE(dialogSeen, QString());
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->windowTitle().isEmpty());
        return;
    }
    if (command == QLatin1String("MenuNew")) {
        QCOMPARE(f.document.image().at(kByte), uint8_t(0xFF));
        QVERIFY(!f.document.isModified());
    } else if (command == QLatin1String("MenuModelInformation")) {
        QCOMPARE(dialogSeen, QStringLiteral("zr515::FormModelInformation"));
    } else if (command == QLatin1String("MenuRead")) {
        QCOMPARE(dialogSeen, QStringLiteral("zr515::FormProcess"));
    } else if (command == QLatin1String("Close")) {
        QVERIFY(!f.window->isVisible());
    } else {
        // Open, Recent and Drop must all end with b loaded unmodified under its absolute path.
        QCOMPARE(f.document.filePath(), QFileInfo(b).absoluteFilePath());
        QCOMPARE(f.document.image().at(kByte), uint8_t(0x22));
        QVERIFY(!f.document.isModified());
    }
}

void TestUnsavedChanges::notAskedWhenSaved_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"MenuNew", "Close", "Drop"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestUnsavedChanges::notAskedWhenSaved()
{
    QFETCH(QString, command);
    const QString b = dataFile(QStringLiteral("b.rdat"), 0x22);
    QTemporaryDir data;
    SessionWindow f(data.path());
    f.start();
    // An edit taken back by Undo leaves nothing unsaved.
    f.edit(kByte, 0x33);
    f.document.undoStack().undo();
    trigger(f, command, b);
    // No prompt at all is expected, not even the save question.
    QCOMPARE(f.prompter.texts(), QStringList());
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
