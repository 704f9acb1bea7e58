/*
 * Tests WriteFileDurably, which replaces a file's contents and reports a WriteResult holding ok,
 * the failed step, the system error number and a translated message. Error paths are reached
 * through DurableWriteTesting's hook: FaultAt installs a callback that returns an error number at
 * one WriteStep and zero at every other, and clears it again in its destructor. init() gives every
 * slot a fresh temporary folder, so listing that folder shows whether a temporary file was left
 * behind. English is installed once in initTestCase, and chineseMessage switches the language away
 * and back around its one write.
 */
#include "platform/Language.h"
#include "storage/DurableFile.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace zr515;

namespace {
// The same seed always gives the same bytes, and different seeds give different data, so old and
// new contents can be told apart.
QByteArray someBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A marker text stands for a file that cannot be opened, so a missing file never compares
    // equal to empty data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A failed check here only returns from this helper, not from the calling test.
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, so a hidden temporary file left beside the target
    // would show up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every fault of the test switches itself off again, whatever the outcome.
struct FaultAt
{
    // Step and error are captured by value. The hook returns the error number only when the writer
    // reaches that step, and zero otherwise.
    FaultAt(WriteStep step, int error)
    {
        DurableWriteTesting::setFaultHook([=](WriteStep now) { return now == step ? error : 0; });
    }
    // Because the destructor clears the hook, a test that leaves early through a failed check
    // still does not pass the injected error on to later tests.
    ~FaultAt() { DurableWriteTesting::setFaultHook({}); }
};

} // namespace

class TestDurableFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallLanguage(true); }
    void init();
    void writesAndReplaces();
    void keepsPermissionsAndLinks();
    void failureAtEachStep_data();
    void failureAtEachStep();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void fullDisk();
    void chineseMessage();

private:
    // Held by pointer so that init() can replace it for each slot. Assigning a new folder
    // destroys, and so removes, the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestDurableFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("radio.rdat"));
}

void TestDurableFile::writesAndReplaces()
{
    const QByteArray first = someBytes(1057, 1);
    QVERIFY(WriteFileDurably(m_path, first).ok);
    QCOMPARE(contents(m_path), first);

    // A longer old file is replaced whole, not overwritten from its start.
    put(m_path, someBytes(5000, 2));
    const QByteArray second = someBytes(1057, 3);
    const WriteResult result = WriteFileDurably(m_path, second);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(contents(m_path), second);
    // Writing empty data succeeds and leaves a zero-length file.
    QVERIFY(WriteFileDurably(m_path, QByteArray()).ok);
    QCOMPARE(QFileInfo(m_path).size(), qint64(0));
    // Only the target is left in the folder: no temporary file remains after the three writes.
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("radio.rdat")});
}

void TestDurableFile::keepsPermissionsAndLinks()
{
    put(m_path, "old");
    // The target is given mode 0640 directly, and the rewritten file must keep it.
    QVERIFY(::chmod(QFile::encodeName(m_path).constData(), 0640) == 0);
    const QString link = m_dir->filePath(QStringLiteral("link.rdat"));
    QVERIFY(QFile::link(m_path, link));

    const QByteArray data = someBytes(1057, 4);
    // Writing through the link must change the file it points to and leave the link itself as a
    // link.
    QVERIFY(WriteFileDurably(link, data).ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(m_path), data);
    struct stat info
    {
    };
    QVERIFY(::stat(QFile::encodeName(m_path).constData(), &info) == 0);
    // The 07777 mask keeps the permission and special bits and drops the file-type bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void TestDurableFile::failureAtEachStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("oldFile");

    // Each step gets two rows, over an existing file and as a new file, because the message gains
    // a third line only when a file existed.
    const auto row = [](const char *name, WriteStep step, int error, const QString &reason) {
        QTest::newRow((QByteArray(name) + " over a file").constData())
            << int(step) << error << reason << true;
        QTest::newRow((QByteArray(name) + " as a new file").constData())
            << int(step) << error << reason << false;
    };
    row("create", WriteStep::Create, EACCES,
        QStringLiteral("A temporary file could not be created beside it: access is denied."));
    row("write", WriteStep::Write, ENOSPC,
        QStringLiteral("The data could not be written: the disk is full."));
    row("sync", WriteStep::Sync, EIO,
        QStringLiteral(
            "The data could not be stored on the disk: the device reported an input/output error."));
    row("close", WriteStep::Close, EDQUOT,
        QStringLiteral("The file could not be completed: the disk quota is used up."));
    row("read back", WriteStep::ReadBack, EIO,
        QStringLiteral(
            "The written data could not be read back: the device reported an input/output error."));
    // CorruptReadBack makes the read-back step see different data. The test expects it back
    // unchanged in systemError.
    row("read back differs", WriteStep::ReadBack, DurableWriteTesting::CorruptReadBack,
        QStringLiteral("The data read back differs from the data written."));
    row("replace", WriteStep::Replace, EROFS,
        QStringLiteral("The old file could not be replaced: the disk is read-only."));
}

void TestDurableFile::failureAtEachStep()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(bool, oldFile);

    const QByteArray old = someBytes(1057, 5);
    if (oldFile)
        put(m_path, old);
    // The listing is taken before the write, so any temporary file left over would make the later
    // comparison fail.
    const QStringList before = entries(m_dir->path());

    WriteResult result;
    {
        FaultAt fault(WriteStep(step), error);
        result = WriteFileDurably(m_path, someBytes(1057, 6));
    }
    QVERIFY(!result.ok);
    QCOMPARE(int(result.failedStep), step);
    QCOMPARE(result.systemError, error);
    QCOMPARE(entries(m_dir->path()), before); // no temporary file left
    if (oldFile)
        QCOMPARE(contents(m_path), old);
    else
        QVERIFY(!QFileInfo::exists(m_path));

    // For example, on Unix this gives "Cannot save the file /tmp/…/radio.rdat:" and then the
    // reason on a second line.
    QString expected =
        QStringLiteral("Cannot save the file %1:\n%2").arg(QDir::toNativeSeparators(m_path), reason);
    if (oldFile)
        expected += QStringLiteral("\nThe existing file has not been changed.");
    QCOMPARE(result.message, expected);
}

void TestDurableFile::refusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("named pipe") << "pipe"
                                << "it is not a regular file";
}

void TestDurableFile::refusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(m_path));
    else
        QVERIFY(::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0);

    QElapsedTimer timer;
    timer.start();
    // The five-second limit catches a write that blocks on a named pipe waiting for a reader.
    const WriteResult result = WriteFileDurably(m_path, QByteArray("data"));
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    // The refused folder or pipe stays the only entry, and nothing is created beside it.
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("radio.rdat")});
    QCOMPARE(QFileInfo(m_path).isDir(), kind == QLatin1String("folder"));
}

void TestDurableFile::fullDisk()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system to fill needs root");
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(folder));
    SmallDisk disk(folder);
    if (!disk.mounted)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small file system here: ") + disk.error));

    const QString path = folder + QStringLiteral("/radio.rdat");
    const QByteArray old = someBytes(1057, 7);
    QVERIFY(WriteFileDurably(path, old).ok);
    // FillDisk uses up the remaining space with a file named filler, which the next line checks is
    // not empty.
    FillDisk(folder);
    QVERIFY(QFileInfo(folder + QStringLiteral("/filler")).size() > 0);
    const QStringList before = entries(folder);

    const WriteResult result = WriteFileDurably(path, someBytes(1057, 8));
    QVERIFY(!result.ok);
    // Here ENOSPC comes from the real file system, not from the test hook.
    QCOMPARE(result.systemError, ENOSPC);
    QCOMPARE(contents(path), old);
    QCOMPARE(entries(folder), before);
    QVERIFY2(result.message.contains(QStringLiteral("the disk is full")), qPrintable(result.message));
    QVERIFY(result.message.contains(path));
}

void TestDurableFile::chineseMessage()
{
    InstallLanguage(false);
    put(m_path, "old");
    WriteResult result;
    {
        FaultAt fault(WriteStep::Write, ENOSPC);
        result = WriteFileDurably(m_path, QByteArray("new"));
    }
    // English is restored before the comparison, so a failed check cannot leave Chinese installed
    // for later slots. The expected text has a third line because an old file existed.
    InstallLanguage(true);
    QCOMPARE(result.message, QStringLiteral("无法保存文件 %1：\n无法写入数据：磁盘已满。\n原有文件未被改动。")
                                 .arg(QDir::toNativeSeparators(m_path)));
}

QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durablefile.moc"
