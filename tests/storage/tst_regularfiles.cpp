/*
 * Checks that each reader of user files refuses, or falls back, when its path holds a named pipe,
 * a folder or a link to /dev/zero instead of a regular file. The refusal must come within
 * PromptlyMs rather than blocking or reading forever. makeSpecial builds each kind, and
 * addSpecialRows shares the same three rows across tests. Each test's PipeWatchdog releases a
 * reader stuck opening a pipe, so a hang shows as a slow time. Links to regular files must still
 * work for data, default data and settings. init gives each test a fresh temp dir and points
 * user-scope native QSettings into it, so the settings code reads only files the test made.
 */
#include "platform/Language.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "storage/DataFile.h"
#include "storage/FileCommands.h"
#include "storage/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zr515;
using namespace std::chrono_literals;

namespace {
// The watchdog waits this plus one second before acting, so a blocked open is always measured
// above this bound and fails the timing check.
constexpr qint64 PromptlyMs = 2000;

// Turns a hang on a named pipe into a failure instead of a stuck test: after
// a while it plays the writer the blocked reader waits for, so the read ends
// and the elapsed time shows what happened.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &pipe)
        : m_pipe(QFile::encodeName(pipe))
    {
        // Sleeping in 10 ms steps lets the destructor stop the thread quickly; a test that returns
        // within PromptlyMs never sees it act.
        m_thread = std::thread([this] {
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(PromptlyMs + 1000);
            while (!m_stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(10ms);
            // A non-blocking write open fails while no reader holds the pipe, so it retries every
            // 10 ms. Once a reader waits, opening and closing the write end releases it with end
            // of file. On a folder the open keeps failing until the destructor stops the loop.
            while (!m_stop) {
                const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    // Setting m_stop before join ends either loop within about 10 ms, because each loop checks it
    // between sleeps.
    ~PipeWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    QByteArray m_pipe;
    // Atomic because the test thread writes it while the worker thread reads it.
    std::atomic<bool> m_stop{false};
    // Joined in the destructor; a std::thread that is still joinable when destroyed terminates the
    // program.
    std::thread m_thread;
};

// Puts something that is not a regular file at `path`.
bool makeSpecial(const QString &kind, const QString &path)
{
    // Mode 0600 gives only the owner read and write access to the pipe.
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("device")) // endless zeros: never a short read
        return QFile::link(QStringLiteral("/dev/zero"), path);
    // An unknown kind makes the caller's QVERIFY fail the row.
    return false;
}

void addSpecialRows()
{
    // The reason column is the second line of the expected refusal message.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe"
                                << "It is a named pipe, not a file.";
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file.";
    QTest::newRow("device") << "device"
                            << "It is a device, not a file.";
}

QByteArray dataFile(uint8_t marker)
{
    // The format header followed by 1041 bytes of 0xFF; the marker goes 100 bytes past the first
    // 16, and dataFileThroughLink reads it back as image byte 100.
    QByteArray bytes = DataFileFormat::header() + QByteArray(1041, char(0xFF));
    bytes[16 + 100] = char(marker);
    return bytes;
}
} // namespace

class TestRegularFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dataFileRefused_data() { addSpecialRows(); }
    void dataFileRefused();
    void dataFileThroughLink();
    void defaultDataFallsBack_data() { addSpecialRows(); }
    void defaultDataFallsBack();
    void settingsUseDefaults_data();
    void settingsUseDefaults();
    void settingsThroughLink();
    void chineseRefusal();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_defaultPath;
};

void TestRegularFiles::initTestCase()
{
    // English texts match the expected messages. QFINDTESTDATA returns an empty path when the
    // default data file is not found, and a failure here stops the whole run.
    InstallLanguage(true);
    m_defaultPath = QFINDTESTDATA("../../resources/Init.dat");
    QVERIFY(!m_defaultPath.isEmpty());
}

void TestRegularFiles::init()
{
    // Assigning the new temp dir deletes the previous one; the user's native settings are then
    // redirected into the new dir's config folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir->filePath(QStringLiteral("config")));
}

void TestRegularFiles::dataFileRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(QStringLiteral("special.rdat"));
    QVERIFY(makeSpecial(kind, path));
    PipeWatchdog watchdog(path);

    Document document;
    AppState state;
    ScriptedFileDialogs dialogs;
    ScriptedPrompter prompter;
    FileCommands commands(document, state, dialogs, prompter, {}, m_defaultPath);
    // Starting from a new document lets the end of the test compare image, path and title with
    // their new-file values.
    commands.newFile();
    const RadioImage before = document.image();

    // The file named on the command line, then the same file through Open.
    QElapsedTimer timer;
    timer.start();
    // openPath shows one error. open first asks whether to cover current data, which the script
    // answers Ok, and then shows the same error, giving the three texts compared below.
    QVERIFY(!commands.openPath(path));
    dialogs.paths = {path};
    prompter.answers = {PromptAnswer::Ok};
    QVERIFY(!commands.open());
    QVERIFY2(timer.elapsed() < PromptlyMs, qPrintable(QString::number(timer.elapsed())));

    // The path is shown with native separators, followed by the row's reason on a new line.
    const QString expected =
        QStringLiteral("Cannot read the file %1:\n%2").arg(QDir::toNativeSeparators(path), reason);
    QCOMPARE(prompter.texts(),
             (QStringList{expected, QStringLiteral("Do you want to cover current data?"), expected}));
    QCOMPARE(prompter.messages[0].icon, PromptIcon::Error);
    QVERIFY(document.image() == before);
    QVERIFY(document.filePath().isEmpty());
    QCOMPARE(document.fileTitle(), QStringLiteral("new.rdat"));
}

void TestRegularFiles::dataFileThroughLink()
{
    const QString file = m_dir->filePath(QStringLiteral("real.rdat"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(dataFile(0x42));
    out.close();
    const QString link = m_dir->filePath(QStringLiteral("link.rdat"));
    QVERIFY(QFile::link(file, link));
    // A symlink to a regular data file must be read through as the file itself.
    const DataFileResult result = ReadDataFile(link);
    QCOMPARE(result.status, DataFileStatus::Ok);
    QCOMPARE(result.contents.image.at(100), uint8_t(0x42));
}

void TestRegularFiles::defaultDataFallsBack()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(QStringLiteral("Init.dat"));
    QVERIFY(makeSpecial(kind, path));
    PipeWatchdog watchdog(path);

    QElapsedTimer timer;
    timer.start();
    bool usedBuiltIn = false;
    // A special Init.dat must not be read; usedBuiltIn reports the fall-back to the built-in
    // image.
    const DataFileContents loaded = LoadDefaultData(path, &usedBuiltIn);
    QVERIFY2(timer.elapsed() < PromptlyMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(usedBuiltIn);
    QVERIFY(loaded.image == BuiltInDefaultData().image);

    // A link to a regular file is an ordinary default file.
    const QString link = m_dir->filePath(QStringLiteral("linked-Init.dat"));
    QVERIFY(QFile::link(m_defaultPath, link));
    // usedBuiltIn still holds true from the first call, so false afterwards shows this call set
    // it.
    LoadDefaultData(link, &usedBuiltIn);
    QVERIFY(!usedBuiltIn);
}

void TestRegularFiles::settingsUseDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    for (const char *kind : {"pipe", "folder", "device"}) {
        // Each kind is placed at the program's own file and at the maker's file, giving six rows.
        QTest::newRow((QByteArray(kind) + " as the program's file").constData())
            << kind << "Orvel/ZR515.conf";
        QTest::newRow((QByteArray(kind) + " as the maker's file").constData()) << kind << "Orvel.conf";
    }
}

void TestRegularFiles::settingsUseDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    // The path sits under the config folder that init redirected settings to, so these are the
    // files the settings code would open.
    const QString path = m_dir->filePath(QStringLiteral("config/") + file);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(makeSpecial(kind, path));
    PipeWatchdog watchdog(path);

    QElapsedTimer timer;
    timer.start();
    // Opening, reading and writing must all fail promptly; the failed read reports not English.
    QVERIFY(!OpenUserSettings());
    QVERIFY(!ReadLanguageIsEnglish());
    QVERIFY(!WriteLanguageIsEnglish(true));
    QVERIFY2(timer.elapsed() < PromptlyMs, qPrintable(QString::number(timer.elapsed())));
    // Writing must not replace the special file: a folder stays a folder and the /dev/zero link
    // stays a link.
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
    QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("device"));
}

void TestRegularFiles::settingsThroughLink()
{
    const QString real = m_dir->filePath(QStringLiteral("elsewhere.conf"));
    QFile out(real);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // A settings file reached through a symlink holds Language=True, which must read as English.
    out.write("[General]\nLanguage=True\n");
    out.close();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("config/Orvel"))));
    QVERIFY(QFile::link(real, m_dir->filePath(QStringLiteral("config/Orvel/ZR515.conf"))));
    QVERIFY(OpenUserSettings());
    QVERIFY(ReadLanguageIsEnglish());
}

void TestRegularFiles::chineseRefusal()
{
    const QString path = m_dir->filePath(QStringLiteral("pipe.rdat"));
    QVERIFY(makeSpecial(QStringLiteral("pipe"), path));
    PipeWatchdog watchdog(path);
    InstallLanguage(false);
    Document document;
    AppState state;
    ScriptedFileDialogs dialogs;
    ScriptedPrompter prompter;
    FileCommands commands(document, state, dialogs, prompter, {}, m_defaultPath);
    QVERIFY(!commands.openPath(path));
    // English is restored before comparing, because a failing QCOMPARE returns and would leave
    // Chinese texts installed for later tests.
    InstallLanguage(true);
    QCOMPARE(prompter.texts(), QStringList{QStringLiteral("无法读取文件 %1：\n它是命名管道，不是文件。")
                                               .arg(QDir::toNativeSeparators(path))});
}

QTEST_GUILESS_MAIN(TestRegularFiles)
#include "tst_regularfiles.moc"
