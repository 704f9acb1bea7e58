/*
 * Checks the crash-recovery path end to end. An edit makes the RecoveryKeeper mark work as
 * pending, and the work reaches the RecoveryStore's data and info files only after a short delay.
 * Saving, undoing, closing or starting a new configuration deletes both files again. A store
 * filled beforehand is offered once at start-up through the scripted prompter, where Restore or
 * Discard decides whether the document comes back modified. Write faults injected through
 * DurableWriteTesting check that a failing keep is reported once in the popup strip, and the real
 * program is killed and restarted to show the kept files outlive the process.
 */
#include "tests/shell/SessionFixture.h"

#include "shell/PopupStrip.h"
#include "shell/RecoveryKeeper.h"
#include "storage/DurableFile.h"
#include "storage/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>

using namespace zr515;
using namespace zr515::testing;

namespace {
// Offset of the one byte every case changes; blankWith and the checks below all look at it.
constexpr int kByte = 16;

// Returns the bundled Init.dat configuration with only byte kByte replaced, so two images differ
// in exactly that byte, e.g. blankWith(0x11) for the file on disk and 0x33 for the edit.
RadioImage blankWith(uint8_t value)
{
    RadioImage image = LoadDefaultData(QFINDTESTDATA("../../resources/Init.dat")).image;
    image.set(kByte, value);
    return image;
}
} // namespace

// Lets PromptAnswer serve as a column type in QTest data tables.
Q_DECLARE_METATYPE(zr515::PromptAnswer)

// Unsaved work is kept on disk a moment after each edit and offered again
// after a crash; saving, a clean end or discarding the work removes it.
class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptAfterAnEditThenRemoved_data();
    void keptAfterAnEditThenRemoved();
    void offeredAtStart_data();
    void offeredAtStart();
    void failureReportedOnce();
    void restoredAfterKill();

private:
    // Lives as long as the test object, so the settings path set in initTestCase stays valid for
    // every case.
    QTemporaryDir m_dir;
};

void TestRecovery::initTestCase()
{
    // Redirects user-scope native settings into the temporary folder before any window starts, so
    // settings from earlier runs cannot leak in.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

void TestRecovery::keptAfterAnEditThenRemoved_data()
{
    // Each row names what follows the edit; every one must end with no recovery files left.
    QTest::addColumn<QString>("then");
    for (const char *then : {"save", "undo", "close, discard", "close, save", "new, discard"})
        QTest::newRow(then) << QString::fromLatin1(then);
}

void TestRecovery::keptAfterAnEditThenRemoved()
{
    QFETCH(QString, then);
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("a.rdat"));
    QVERIFY(WriteDataFile(file, blankWith(0x11), SoftwareData{}).isEmpty());
    SessionWindow f(data.path());
    f.start();
    // The file is opened before the edit so that the kept work carries its path and title.
    QVERIFY(f.window->openAtStartup(file));
    const RecoveryStore &store = f.window->recovery().store();
    f.edit(kByte, 0x33);
    // Right after the edit nothing is on disk yet, but the keeper already counts the work as
    // pending; the write comes later.
    QVERIFY(!QFile::exists(store.dataPath()));
    QVERIFY(f.window->recovery().pending());
    // Written a moment after the edit, well within five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store.dataPath()), 5000);
    // The kept work must match the document exactly, with the absolute path of the file and its
    // bare name as title.
    const std::optional<RecoveryStore::Work> work = store.find();
    QVERIFY(work);
    QCOMPARE(work->contents.image, f.document.image());
    QCOMPARE(work->filePath, QFileInfo(file).absoluteFilePath());
    QCOMPARE(work->fileTitle, QStringLiteral("a.rdat"));

    if (then == QLatin1String("save")) {
        f.action("MenuSave")->trigger();
    } else if (then == QLatin1String("undo")) {
        f.action("MenuUndo")->trigger();
    } else if (then.startsWith(QLatin1String("close"))) {
        // One scripted answer for the save question asked on close; with Save the file is written,
        // so recovery is no longer needed.
        f.prompter.answers = {then.endsWith(QLatin1String("save")) ? PromptAnswer::Save
                                                                   : PromptAnswer::Discard};
        QVERIFY(f.window->close());
    } else {
        // New asks the save question first; Discard lets it replace the configuration.
        f.prompter.answers = {PromptAnswer::Discard};
        f.action("MenuNew")->trigger();
    }
    // Whichever way the edit ends, both the data file and the info file must be gone.
    QVERIFY(!QFile::exists(store.dataPath()));
    QVERIFY(!QFile::exists(store.infoPath()));
}

void TestRecovery::offeredAtStart_data()
{
    // named decides whether the kept work belongs to a file or to an unnamed configuration;
    // english selects the prompt language.
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("english");
    QTest::newRow("restore work of a file") << PromptAnswer::Restore << true << true;
    QTest::newRow("restore unnamed work") << PromptAnswer::Restore << false << true;
    QTest::newRow("discard") << PromptAnswer::Discard << true << true;
    QTest::newRow("Chinese") << PromptAnswer::Restore << true << false;
}

void TestRecovery::offeredAtStart()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, named);
    QFETCH(bool, english);
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("a.rdat"));
    QVERIFY(WriteDataFile(file, blankWith(0x11), SoftwareData{}).isEmpty());
    // A store over the same folder the window will use, filled before the window starts, as if an
    // earlier session had ended without saving.
    const RecoveryStore store(data.path());
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8));
    // Unnamed work still gets the title new.rdat, which the restored window title must show.
    QVERIFY(store.keep(blankWith(0x33), SoftwareData{}, named ? file : QString(),
                       named ? QStringLiteral("a.rdat") : QStringLiteral("new.rdat"), when));

    SessionWindow f(data.path(), english);
    f.prompter.answers = {answer};
    f.start();
    // Exactly one question at start, with Restore and Discard buttons, whose text carries the keep
    // time in the system locale's short format.
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages.first().buttons, PromptButtons::RestoreDiscard);
    const QString date = QLocale::system().toString(when, QLocale::ShortFormat);
    QCOMPARE(f.prompter.messages.first().text,
             english ? QStringLiteral("Restore unsaved work from %1?").arg(date)
                     : QString::fromUtf8("是否恢复 %1 未保存的工作？").arg(date));

    // Discard leaves the blank configuration, where byte kByte is 0xFF, unmodified, and removes
    // the kept work.
    if (answer == PromptAnswer::Discard) {
        QCOMPARE(f.document.image().at(kByte), uint8_t(0xFF));
        QVERIFY(!f.document.isModified());
        QVERIFY(!store.find());
        return;
    }
    // Restore brings the kept image back as an unsaved change; after a timer tick the title ends
    // with the name and a modified mark.
    QCOMPARE(f.document.image().at(kByte), uint8_t(0x33));
    QVERIFY(f.document.isModified());
    f.window->onTimerTick();
    QVERIFY(
        f.window->windowTitle().endsWith(named ? QStringLiteral("a.rdat]*") : QStringLiteral("new.rdat]*")));
    // Restored work of a file takes back that file's path; unnamed work gets none.
    QCOMPARE(f.document.filePath(), named ? file : QString());
    // Still kept until it is saved or discarded.
    QVERIFY(store.find());
    // Undo leads back to the file on the disk (or the blank configuration),
    // where nothing is unsaved.
    f.document.undoStack().undo();
    // With the file's 0x11 or the blank 0xFF back, the document counts as unchanged again.
    QCOMPARE(f.document.image().at(kByte), uint8_t(named ? 0x11 : 0xFF));
    QVERIFY(!f.document.isModified());
}

void TestRecovery::failureReportedOnce()
{
    QTemporaryDir data;
    SessionWindow f(data.path());
    f.start();
    QStringList reports;
    // Collects every keepFailed message so the number of reports can be counted.
    connect(&f.window->recovery(), &RecoveryKeeper::keepFailed, this,
            [&reports](const QString &message) { reports << message; });
    // Makes each durable write fail only at the sync step with EIO, while every other step passes.
    DurableWriteTesting::setFaultHook([](WriteStep step) { return step == WriteStep::Sync ? EIO : 0; });
    f.edit(kByte, 0x33);
    // keepNow writes at once instead of waiting for the delay, so the two failures come back to
    // back and only the first may be reported.
    f.window->recovery().keepNow();
    f.edit(kByte, 0x34);
    f.window->recovery().keepNow();
    QCOMPARE(reports.size(), 1);
    // The message must name the info file in native separators; the whole message is printed on
    // failure.
    QVERIFY2(reports.first().contains(QDir::toNativeSeparators(f.window->recovery().store().infoPath())),
             qPrintable(reports.first()));
    // The message shows in the strip; no box interrupts the user's typing.
    QCOMPARE(f.window->popup().message(), reports.first());
    QCOMPARE(f.prompter.messages.size(), 0);
    // With the hook cleared, the next keep succeeds and holds the latest edit, 0x34.
    DurableWriteTesting::setFaultHook({});
    f.window->recovery().keepNow();
    QCOMPARE(f.window->recovery().store().find()->contents.image.at(kByte), uint8_t(0x34));
    // Once it works again, a new failure is reported again.
    DurableWriteTesting::setFaultHook([](WriteStep step) { return step == WriteStep::Sync ? EIO : 0; });
    f.edit(kByte, 0x35);
    f.window->recovery().keepNow();
    DurableWriteTesting::setFaultHook({});
    // The second series of failures is reported again, making two messages in total.
    QCOMPARE(reports.size(), 2);
}

// The real program, edited, killed without warning and started again.
void TestRecovery::restoredAfterKill()
{
    QTemporaryDir home;
    // The built program is looked up through ZR515_BIN_DIR; the case is skipped when it is absent
    // or not executable.
    const QString program = qEnvironmentVariable("ZR515_BIN_DIR") + QStringLiteral("/zr515");
    if (!QFileInfo(program).isExecutable())
        QSKIP("the application is not built");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform and private XDG data and config folders keep the child from showing
    // windows or touching the user's data; the store below points into that data folder.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString file = home.filePath(QStringLiteral("radio.rdat"));
    QVERIFY(WriteDataFile(file, blankWith(0x11), SoftwareData{}).isEmpty());
    const RecoveryStore store(home.filePath(QStringLiteral("data/Orvel/ZR515")));

    QProcess first;
    first.setProcessEnvironment(env);
    // --test-edit takes offset=value for the opened file, here 16=0x33.
    first.start(program, {QStringLiteral("--no-splash"), QStringLiteral("--test-edit"),
                          QStringLiteral("%1=0x33").arg(kByte), file});
    QVERIFY(first.waitForStarted());
    // Waits up to eight seconds until the info file exists and the data file is not empty, so the
    // kill comes only after the work is kept.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store.infoPath()) && QFileInfo(store.dataPath()).size() > 0, 8000);
    // kill ends the process without running any shutdown code, so the exit counts as a crash and
    // no clean-end removal can happen.
    first.kill();
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);

    QProcess second;
    second.setProcessEnvironment(env);
    const QString dump = home.filePath(QStringLiteral("dump.rdat"));
    // The test expects this run to restore without asking, write the restored image to dump and
    // print one status line before quitting with code 0.
    second.start(program, {QStringLiteral("--no-splash"), QStringLiteral("--test-restore"),
                           QStringLiteral("--test-dump"), dump});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    const QString report = QString::fromUtf8(second.readAllStandardOutput()).trimmed();
    // The restored work is modified and keeps the original path and title.
    QCOMPARE(report, QStringLiteral("modified=yes path=%1 title=radio.rdat").arg(file));
    const DataFileResult restored = ReadDataFile(dump);
    QCOMPARE(restored.status, DataFileStatus::Ok);
    // The dump differs from the file on disk only in the edited byte.
    QCOMPARE(restored.contents.image, blankWith(0x33));
    QCOMPARE(restored.contents.image.at(kByte), uint8_t(0x33));
    // The file itself was never touched.
    QCOMPARE(ReadDataFile(file).contents.image.at(kByte), uint8_t(0x11));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
