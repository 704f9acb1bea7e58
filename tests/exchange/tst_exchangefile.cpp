/*
 * Tests WriteExchangeFile and ReadExchangeFile on real files in a temporary folder. The cases
 * cover a round trip, replacing a longer file, error texts that start with a fixed phrase and name
 * the native path, and writes that fail part-way. The failing writes install DurableWriteTesting's
 * fault hook, which is asked at each WriteStep whether to fail.
 */
#include "exchange/ExchangeFile.h"
#include "storage/DurableFile.h"

#include <cerrno>

#include <QtTest>

using namespace zr515;

class TestExchangeFile : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead();
    void writeReplacesAWholeFile();
    void failuresNameTheFile_data();
    void failuresNameTheFile();
    void aFailedWriteKeepsTheOldFile_data();
    void aFailedWriteKeepsTheOldFile();
};

void TestExchangeFile::writeThenRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channels.csv"));
    QString error;
    QVERIFY(WriteExchangeFile(path, "Location,Frequency\n1,440\n", &error));
    QByteArray bytes;
    QVERIFY(ReadExchangeFile(path, &bytes, &error));
    QCOMPARE(bytes, QByteArray("Location,Frequency\n1,440\n"));
}

void TestExchangeFile::writeReplacesAWholeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channels.csv"));
    QString error;
    QVERIFY(WriteExchangeFile(path, QByteArray(4096, 'x'), &error));
    // The second, shorter write must leave no tail of the first. The folder must also hold only
    // the target file afterwards, with nothing left over beside it.
    QVERIFY(WriteExchangeFile(path, "short\n", &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("short\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("channels.csv")});
}

void TestExchangeFile::failuresNameTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("start");
    QTest::newRow("read a missing file") << "missing.csv" << false << "Cannot read ";
    // Any message start is accepted for the oversized file, but the path must still appear in the
    // error.
    QTest::newRow("read a file far too large") << "large.csv" << false << "";
    QTest::newRow("read a folder") << "folder" << false << "Cannot read ";
    QTest::newRow("write into a missing folder") << "missing/out.csv" << true << "Cannot save the file ";
}

void TestExchangeFile::failuresNameTheFile()
{
    QFETCH(QString, name);
    QFETCH(bool, writing);
    QFETCH(QString, start);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    {
        // large.csv is made one byte larger than MaxExchangeFileSize, so reading it is refused.
        // The inner block closes the file before the test reads it.
        QFile large(folder.filePath(QStringLiteral("large.csv")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(MaxExchangeFileSize + 1));
    }
    const QString path = folder.filePath(name);
    QString error;
    // A failed read must leave the output buffer as it was.
    QByteArray bytes("unchanged");
    if (writing)
        QVERIFY(!WriteExchangeFile(path, "x", &error));
    else
        QVERIFY(!ReadExchangeFile(path, &bytes, &error));
    QCOMPARE(bytes, QByteArray("unchanged"));
    QVERIFY2(error.startsWith(start) && error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // A failed write into a missing folder must not leave a file at the path.
    if (writing)
        QVERIFY(!QFile::exists(path));
}

void TestExchangeFile::aFailedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("disk full half-way") << int(WriteStep::Write);
    QTest::newRow("sync fails") << int(WriteStep::Sync);
    QTest::newRow("read back differs") << int(WriteStep::ReadBack);
}

void TestExchangeFile::aFailedWriteKeepsTheOldFile()
{
    QFETCH(int, step);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channels.csv"));
    QString error;
    QVERIFY(WriteExchangeFile(path, "old\n", &error));
    // The hook returns 0 for steps that should succeed. For the chosen step it returns ENOSPC on
    // Write or Sync, or CorruptReadBack on ReadBack.
    DurableWriteTesting::setFaultHook([step](WriteStep current) {
        if (int(current) != step)
            return 0;
        return current == WriteStep::ReadBack ? DurableWriteTesting::CorruptReadBack : ENOSPC;
    });
    const bool written = WriteExchangeFile(path, QByteArray(8192, 'n'), &error);
    // The hook is cleared before any check, because a failing QVERIFY returns early and would
    // leave the hook set for later tests.
    DurableWriteTesting::setFaultHook({});
    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QByteArray bytes;
    // The old contents must survive the failed write, with no extra file left beside them.
    QVERIFY(ReadExchangeFile(path, &bytes, &error));
    QCOMPARE(bytes, QByteArray("old\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("channels.csv")});
}

QTEST_GUILESS_MAIN(TestExchangeFile)
#include "tst_exchangefile.moc"
