/*
 * Tests the data-file functions: a saved file is a 16-byte text header followed by a 1024-byte
 * image and 17 software bytes (1057 in all), while the default Init.dat is the 1041 payload bytes
 * alone. expectedBlankConfiguration rebuilds the blank payload byte by byte, and both the shipped
 * file and BuiltInDefaultData must equal it. Data tables drive LoadDefaultData's fallback to
 * built-in data, FindDefaultDataFile's search order and ReadDataFile's acceptance rules. File
 * tests share one temporary folder and reuse file names, so each row overwrites the file of the
 * row before.
 */
#include "storage/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

namespace {
// The blank configuration as the radio's defaults describe it, built here
// independently of the shipped file.
QByteArray expectedBlankConfiguration()
{
    // Every byte starts as 0xFF and only the listed offsets change. The size, 1041, matches
    // flatten's 1024 image bytes plus 17 software bytes.
    QByteArray bytes(1041, char(0xFF));
    bytes[382] = 0;
    bytes[383] = 0;
    // Pairs of offset and value. No offset appears twice, so the order of the writes does not
    // matter.
    const std::pair<int, int> defaults[] = {{304, 12}, {305, 0}, {308, 3}, {303, 1}, {313, 0},
                                            {314, 3},  {309, 1}, {300, 0}, {302, 0}, {285, 0xFF}};
    for (const auto &[offset, value] : defaults)
        bytes[offset] = char(value);
    // These eight bytes land at offsets 440 to 447, inside the image part of the payload.
    const uint8_t signature[] = {0x50, 0x33, 0x32, 0x30, 0x37, 0x73, 0xF8, 0xFF};
    for (int i = 0; i < 8; ++i)
        bytes[440 + i] = char(signature[i]);
    return bytes;
}

// Joins image and software into one 1041-byte array, so loaded contents can be compared directly
// with raw file bytes.
QByteArray flatten(const DataFileContents &c)
{
    return QByteArray(reinterpret_cast<const char *>(c.image.data()), 1024)
           + QByteArray(reinterpret_cast<const char *>(c.software.data()), 17);
}

// A failed QVERIFY only returns from this helper. The test that called it keeps running, and its
// later comparisons report the failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void shippedDefaultFile();
    void builtInDefaultMatchesShippedFile();
    void defaultFallback_data();
    void defaultFallback();
    void defaultFileLookup_data();
    void defaultFileLookup();
    void roundTripEveryByte();
    void saveReplacesLongerFile();
    void readRefusals_data();
    void readRefusals();
    void longerFileLoadsFirstBytes();
    void failedSaveKeepsOldFile();

private:
    // Created once per test object, so every slot writes into the same folder.
    QTemporaryDir m_dir;
};

void TestDataFile::shippedDefaultFile()
{
    // The source folder comes from the environment. If the variable is unset, the path becomes
    // "/resources/Init.dat" and the open check fails.
    QFile file(qEnvironmentVariable("ZR515_TEST_SOURCE_DIR") + QStringLiteral("/resources/Init.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expectedBlankConfiguration());
}

void TestDataFile::builtInDefaultMatchesShippedFile()
{
    QCOMPARE(flatten(BuiltInDefaultData()), expectedBlankConfiguration());
}

void TestDataFile::defaultFallback_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("builtIn");

    // A fill of 0x11 differs from every byte of the blank configuration, so a file that was really
    // loaded cannot pass as built-in data. The whole 1041 bytes load as they are, while one byte
    // short or empty falls back.
    QByteArray own(1041, char(0x11));
    QTest::newRow("whole file") << own << false;
    QTest::newRow("short file") << own.left(1040) << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestDataFile::defaultFallback()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, builtIn);
    const QString path = m_dir.filePath(QStringLiteral("Init.dat"));
    writeFile(path, content);
    bool usedBuiltIn = false;
    const DataFileContents loaded = LoadDefaultData(path, &usedBuiltIn);
    QCOMPARE(usedBuiltIn, builtIn);
    QCOMPARE(flatten(loaded), builtIn ? expectedBlankConfiguration() : content);

    // Once the file is removed, the missing path must also fall back to the built-in data and set
    // the flag.
    QVERIFY(QFile::remove(path));
    QCOMPARE(flatten(LoadDefaultData(path, &usedBuiltIn)), expectedBlankConfiguration());
    QVERIFY(usedBuiltIn);
}

void TestDataFile::defaultFileLookup_data()
{
    // Files are created under a prefix with bin/ (the program's folder) and
    // share/zr515/; "found" is relative to the prefix, empty for none.
    QTest::addColumn<QStringList>("files");
    // An empty "found" means FindDefaultDataFile returns a null QString, and loading that path
    // must fall back to built-in data.
    QTest::addColumn<QString>("found");

    QTest::newRow("beside the program") << QStringList{"bin/Init.dat"} << "bin/Init.dat";
    QTest::newRow("installed") << QStringList{"share/zr515/Init.dat"} << "share/zr515/Init.dat";
    QTest::newRow("beside wins over installed")
        << QStringList{"bin/Init.dat", "share/zr515/Init.dat"} << "bin/Init.dat";
    QTest::newRow("neither") << QStringList{} << "";
    QTest::newRow("other program's folder") << QStringList{"share/other/Init.dat"} << "";
    // The trailing slash makes the loop create a folder named Init.dat, which the lookup must not
    // take for the file.
    QTest::newRow("a folder is no file") << QStringList{"bin/Init.dat/"} << "";
}

void TestDataFile::defaultFileLookup()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    // bin is always created because it is passed as the program's folder, even in rows that put no
    // file there.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString &file : files) {
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(prefix.path()).mkpath(file));
            continue;
        }
        QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(file).path()));
        // Every placed file is a whole 1041 bytes, so when one is found, loading it never falls
        // back.
        writeFile(prefix.filePath(file), QByteArray(1041, char(0x22)));
    }

    const QString path = FindDefaultDataFile(prefix.filePath(QStringLiteral("bin")));
    QCOMPARE(path, found.isEmpty() ? QString() : prefix.filePath(found));
    bool usedBuiltIn = false;
    // The loaded contents are ignored and only the flag is checked. For rows that find nothing,
    // the empty path must give the built-in data.
    LoadDefaultData(path, &usedBuiltIn);
    QCOMPARE(usedBuiltIn, found.isEmpty());
}

void TestDataFile::roundTripEveryByte()
{
    RadioImage image;
    // Seven is odd, so (i * 7 + 3) & 0xFF takes each byte value once in every 256 offsets. For
    // example, i = 0 gives 3 and i = 37 gives 262 & 0xFF = 6. The software bytes count down from
    // 0xF0 to 0xE0.
    for (int i = 0; i < 1024; ++i)
        image.set(i, static_cast<uint8_t>((i * 7 + 3) & 0xFF));
    SoftwareData software;
    for (int i = 0; i < 17; ++i)
        software[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0xF0 - i);

    const QString path = m_dir.filePath(QStringLiteral("round.rdat"));
    QVERIFY(WriteDataFile(path, image, software).isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 16 header bytes + 1024 image bytes + 17 software bytes = 1057.
    QCOMPARE(bytes.size(), 1057);
    // The header text is padded with two spaces to exactly 16 bytes.
    QCOMPARE(bytes.left(16), QByteArray("ZR515 Ver1.0.4  "));

    const DataFileResult read = ReadDataFile(path);
    QCOMPARE(read.status, DataFileStatus::Ok);
    QVERIFY(read.contents.image == image);
    QVERIFY(read.contents.software == software);
}

void TestDataFile::saveReplacesLongerFile()
{
    const QString path = m_dir.filePath(QStringLiteral("long.rdat"));
    // 4000 bytes of 'x'. The save must leave exactly 1057 bytes, with none of the old tail behind
    // them.
    writeFile(path, QByteArray(4000, 'x'));
    QVERIFY(WriteDataFile(path, RadioImage(), SoftwareData{}).isEmpty());
    QCOMPARE(QFileInfo(path).size(), qint64(1057));
}

void TestDataFile::readRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");

    // Version digits other than the ones written still load. The refusal rows only reject a sixth
    // byte that is not a space, or a file shorter than 1057 bytes.
    QByteArray good = QByteArray("ZR515 Ver9.9.9  ") + QByteArray(1041, char(0x22));
    QByteArray noSpace = good;
    noSpace[5] = 'X';
    QTest::newRow("other version text loads") << good << int(DataFileStatus::Ok);
    QTest::newRow("sixth byte not a space") << noSpace << int(DataFileStatus::NotDataFile);
    // 1056 bytes is one byte short of header plus payload.
    QTest::newRow("short file") << good.left(1056) << int(DataFileStatus::NotDataFile);
    QTest::newRow("header only") << good.left(16) << int(DataFileStatus::NotDataFile);
    QTest::newRow("empty") << QByteArray() << int(DataFileStatus::NotDataFile);
}

void TestDataFile::readRefusals()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("refuse.rdat"));
    writeFile(path, content);
    // QTEST compares the read status with the row's "status" column.
    QTEST(int(ReadDataFile(path).status), "status");
}

void TestDataFile::longerFileLoadsFirstBytes()
{
    // Fifty 0x44 bytes follow the 1057. Checking software[16], file byte 1056, for 0x33 shows that
    // the trailing bytes are ignored and do not shift the payload.
    QByteArray bytes = QByteArray("ZR515 Ver1.0.4  ") + QByteArray(1041, char(0x33)) + QByteArray(50, char(0x44));
    const QString path = m_dir.filePath(QStringLiteral("longer.rdat"));
    writeFile(path, bytes);
    const DataFileResult read = ReadDataFile(path);
    QCOMPARE(read.status, DataFileStatus::Ok);
    QCOMPARE(read.contents.software[16], uint8_t(0x33));

    // A file that does not exist gives CannotRead, not NotDataFile, and comes with a non-empty
    // error text.
    const DataFileResult missing = ReadDataFile(m_dir.filePath(QStringLiteral("absent.rdat")));
    QCOMPARE(missing.status, DataFileStatus::CannotRead);
    QVERIFY(!missing.errorString.isEmpty());
}

void TestDataFile::failedSaveKeepsOldFile()
{
    const QString missingFolder = m_dir.filePath(QStringLiteral("no/such/folder/x.rdat"));
    // A path inside folders that do not exist must make WriteDataFile return a non-empty error
    // text.
    QVERIFY(!WriteDataFile(missingFolder, RadioImage(), SoftwareData{}).isEmpty());

    // A read-only folder: the old file must survive the failed replacement.
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/keep.rdat");
    writeFile(path, QByteArray("old contents"));
    // The folder is left readable and enterable but not writable, so no new entry can be created
    // beside keep.rdat.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Checked after the change. A user for whom the folder is still writable, such as root, cannot
    // reach the failure.
    const bool rootIgnoresPermissions = QFileInfo(folder).isWritable();
    const QString failure = WriteDataFile(path, RadioImage(), SoftwareData{});
    // Write permission is restored before any skip or check can return, so the temporary folder
    // can still be removed afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (rootIgnoresPermissions)
        QSKIP("permissions are not enforced for this user");
    QVERIFY(!failure.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old contents"));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
