/*
 * Checks the files kept beside the documents. BackupStore names each kept read by its time, and
 * numbers reads that fall in the same second. Its prune keeps only the newest backups by that
 * time-and-number order and leaves files of other names alone. RecoveryStore keeps unsaved work as
 * an ordinary data file plus a description, and must still offer the work when that description is
 * lost. Each test works in its own QTemporaryDir, so no run sees another's files.
 */
#include "storage/BackupStore.h"
#include "storage/DataFile.h"
#include "storage/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

namespace {
// Starting from the built-in default image means only the byte at `offset` differs, so two calls
// with the same arguments give equal images, which recoveryRoundTrip relies on.
RadioImage imageWith(int offset, uint8_t value)
{
    RadioImage image = BuiltInDefaultData().image;
    image.set(offset, value);
    return image;
}

// Prune looks only at names, so the file is left empty; a failing QVERIFY here returns from this
// helper only.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// QDir::Files lists plain files without "." or "..". Sorting by text makes the comparison
// independent of directory order, so expected lists are written in text order: "-10" before "-9",
// and "mine.rdat" after the "ZR515" names because lowercase sorts after uppercase.
QStringList sortedEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}
} // namespace

// The files kept for the user beside the documents: backups of reads and the
// recovery file with its description.
class TestKeptFiles : public QObject
{
    Q_OBJECT

private slots:
    void backupNames_data();
    void backupNames();
    void pruneKeepsNewest_data();
    void pruneKeepsNewest();
    void recoveryRoundTrip_data();
    void recoveryRoundTrip();
};

void TestKeptFiles::backupNames_data()
{
    QTest::addColumn<int>("reads");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one") << 1 << QStringList{"ZR515-20240305-070809.rdat"};
    // The first read keeps the plain name and the next two get -2 and -3; in text order '-' sorts
    // before '.', so the plain name comes last.
    QTest::newRow("three in one second")
        << 3
        << QStringList{"ZR515-20240305-070809-2.rdat", "ZR515-20240305-070809-3.rdat",
                       "ZR515-20240305-070809.rdat"};
}

void TestKeptFiles::backupNames()
{
    QFETCH(int, reads);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/backups")); // made on the first backup
    const BackupStore store(folder);
    // A fixed time puts every read of the loop in the same second, so the names collide on
    // purpose.
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    for (int i = 0; i < reads; ++i) {
        QString path;
        // Read i stores i at offset 0x10, so reading the kept path back shows which read a file
        // holds.
        QVERIFY(store.keep(imageWith(0x10, uint8_t(i)), SoftwareData{}, when, &path));
        // Each read keeps its own bytes; none overwrites another.
        const DataFileResult read = ReadDataFile(path);
        QCOMPARE(read.status, DataFileStatus::Ok);
        QCOMPARE(read.contents.image.at(0x10), uint8_t(i));
    }
    QCOMPARE(sortedEntries(folder), names);
}

void TestKeptFiles::pruneKeepsNewest_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QStringList>("remaining");
    const QStringList three{"ZR515-20240101-000000.rdat", "ZR515-20240102-000000.rdat",
                            "ZR515-20250101-000000.rdat"};
    // Three files under a limit of 5: prune removes nothing.
    QTest::newRow("under the limit") << three << 5 << three;
    // The program's own limit: of 201 backups the oldest goes.
    QStringList many;
    // Zero-padded six-digit times, 000000 to 000200, so that text order matches time order; the
    // expected result removes only -000000, so Kept must leave 200.
    for (int i = 0; i < 201; ++i)
        many << QStringLiteral("ZR515-20240101-%1.rdat").arg(i, 6, 10, QLatin1Char('0'));
    QTest::newRow("201 at the program's limit") << many << BackupStore::Kept << many.mid(1);
    // A limit of 2 drops the file dated 20240101, the oldest by the date in its name.
    QTest::newRow("oldest go") << three << 2 << three.mid(1);
    // "-10" is newer than "-9" although it sorts before it as text.
    QTest::newRow("numbered in one second")
        << QStringList{"ZR515-20240101-000000.rdat", "ZR515-20240101-000000-9.rdat",
                       "ZR515-20240101-000000-10.rdat"}
        << 2 << QStringList{"ZR515-20240101-000000-10.rdat", "ZR515-20240101-000000-9.rdat"};
    // Files of the user's own are never touched.
    QTest::newRow("other files stay")
        << QStringList{"mine.rdat", "ZR515-20240101-000000.rdat", "ZR515-20240102-000000.rdat",
                       "ZR515-notes.rdat"}
        << 1 << QStringList{"ZR515-20240102-000000.rdat", "ZR515-notes.rdat", "mine.rdat"};
}

void TestKeptFiles::pruneKeepsNewest()
{
    QFETCH(QStringList, present);
    QFETCH(int, kept);
    QFETCH(QStringList, remaining);
    QTemporaryDir dir;
    for (const QString &name : present)
        touch(dir.filePath(name));
    // The BackupStore lives only for this call; it works on the folder's contents, not on any
    // state of its own.
    BackupStore(dir.path()).prune(kept);
    QCOMPARE(sortedEntries(dir.path()), remaining);
}

void TestKeptFiles::recoveryRoundTrip_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("fileTitle");
    QTest::addColumn<QString>("info"); // "", "missing" or "folder"
    // A saved file: the description must bring back its path and title, the space included.
    QTest::newRow("saved before") << "/home/user/radio 1.rdat"
                                  << "radio 1.rdat"
                                  << "";
    // Unsaved work has an empty path and the default title.
    QTest::newRow("never saved") << ""
                                 << "new.rdat"
                                 << "";
    // "missing" deletes the description after keep; "folder" then also puts a folder at its path,
    // so reading it fails in another way.
    QTest::newRow("description lost") << "/x/a.rdat"
                                      << "a.rdat"
                                      << "missing";
    QTest::newRow("description is a folder") << "/x/a.rdat"
                                             << "a.rdat"
                                             << "folder";
}

void TestKeptFiles::recoveryRoundTrip()
{
    QFETCH(QString, filePath);
    QFETCH(QString, fileTitle);
    QFETCH(QString, info);
    QTemporaryDir dir;
    // The base path lies inside an empty temp dir, so find must report nothing before keep.
    const RecoveryStore store(dir.filePath(QStringLiteral("ZR515")));
    QVERIFY(!store.find());
    // The 10 ms are included, so keptAt must come back equal to the millisecond.
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9, 10));
    SoftwareData software{};
    // One software byte set apart from the value-initialised rest shows that software data is kept
    // as well.
    software[3] = 0x41;
    QVERIFY(store.keep(imageWith(0x20, 0x77), software, filePath, fileTitle, when));
    // The work itself is an ordinary data file.
    QCOMPARE(ReadDataFile(store.dataPath()).status, DataFileStatus::Ok);
    if (!info.isEmpty()) {
        QVERIFY(QFile::remove(store.infoPath()));
        if (info == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(store.infoPath()));
    }

    const std::optional<RecoveryStore::Work> work = store.find();
    QVERIFY(work);
    QCOMPARE(work->contents.image, imageWith(0x20, 0x77));
    QCOMPARE(work->contents.software[3], uint8_t(0x41));
    if (info.isEmpty()) {
        QCOMPARE(work->filePath, filePath);
        QCOMPARE(work->fileTitle, fileTitle);
        QCOMPARE(work->keptAt, when);
    } else {
        // Without its description the work is still offered, as unnamed work.
        QCOMPARE(work->filePath, QString());
        QCOMPARE(work->fileTitle, QStringLiteral("new.rdat"));
        // Without a description there is no stored time to read back, so only a valid time is
        // required, not the one passed to keep.
        QVERIFY(work->keptAt.isValid());
    }

    // Remove must delete the data file; afterwards find again reports nothing.
    store.remove();
    QVERIFY(!QFile::exists(store.dataPath()));
    QVERIFY(!store.find());
}

QTEST_GUILESS_MAIN(TestKeptFiles)
#include "tst_keptfiles.moc"
