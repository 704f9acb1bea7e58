/*
 * Runs the executable through RunCliProcess with arguments it must refuse or only report on, and
 * checks the exit status, standard output and the first error line. Usage errors exit with 2 and
 * are followed by usage text; file errors exit with 3 and print a single line. initTestCase writes
 * the files the rows use: good.rdat with every byte 0xFF, other.rdat differing from it only in
 * squelch level, bad.rdat with a wrong header, and short.rdat with the right header but too little
 * data. The last slots check --help and --version, then the exit status and output of diff and
 * dump on valid files.
 */
#include "tests/cli/CliProcess.h"

#include "storage/DataFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

// What the executable says and returns for commands it cannot carry out:
// usage errors (2) and file errors (3), before any radio is touched.
class TestCliUsage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void fileErrors_data();
    void fileErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void dumpAndDiffFiles();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
};

void TestCliUsage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    RadioImage image;
    image.bytes().fill(0xFF);
    SoftwareData software;
    software.fill(0xFF);
    QVERIFY(WriteDataFile(path("good.rdat"), image, software).isEmpty());
    // other.rdat differs from good.rdat in this one byte, so diffing them gives exactly one line;
    // good.rdat's 0xFF squelch shows as 3.
    image.set(ImageMap::SquelchLevel, 5);
    QVERIFY(WriteDataFile(path("other.rdat"), image, software).isEmpty());
    QFile bad(path("bad.rdat"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // 2000 bytes is past the 1057-byte minimum, so this file fails only on its header.
    bad.write(QByteArray(2000, 'x'));
    bad.close();
    QFile shortFile(path("short.rdat"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    // The header is right, but 100 bytes of data make the file too short.
    shortFile.write(DataFileFormat::header() + QByteArray(100, '\0'));
}

void TestCliUsage::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const auto row = [](const char *name, QStringList arguments, const char *message) {
        QTest::newRow(name) << arguments << QString::fromUtf8(message);
    };
    row("nothing", {}, "zr515-cli: no command given");
    row("unknown command", {"flash"}, "zr515-cli: unknown command flash");
    row("unknown option", {"dump", "x.rdat", "--colour"}, "zr515-cli: unknown option --colour");
    row("unknown short option", {"read", "-x"}, "zr515-cli: unknown option -x");
    row("read without port", {"read", "-o", "out.rdat"}, "zr515-cli: missing --port PORT");
    row("read without output", {"read", "--port", "COM3"}, "zr515-cli: missing --output OUT.rdat");
    row("read with two ports", {"read", "--port", "a", "--port", "b", "-o", "x"},
        "zr515-cli: --port may be given only once");
    row("read with a file", {"read", "--port", "a", "-o", "x", "y.rdat"},
        "zr515-cli: unexpected argument y.rdat");
    row("port without value", {"verify", "x.rdat", "--port"}, "zr515-cli: --port needs a value (PORT)");
    // "--port=" with nothing after the sign counts the same as a missing value.
    row("empty port", {"verify", "x.rdat", "--port="}, "zr515-cli: --port needs a value (PORT)");
    row("flag with a value", {"write", "--port", "a", "--verify=yes", "x.rdat"},
        "zr515-cli: --verify takes no value");
    row("write without file", {"write", "--port", "a"}, "zr515-cli: missing FILE.rdat");
    row("write without port", {"write", "x.rdat"}, "zr515-cli: missing --port PORT");
    // A repeated port is caught even when another port comes between the two copies.
    row("same port twice", {"write", "--port", "a", "--port", "b", "--port", "a", "x.rdat"},
        "zr515-cli: port a is given twice");
    row("password too long", {"write", "--port", "a", "--new-password", "1234567", "x.rdat"},
        "zr515-cli: the new password has at most 6 characters");
    row("password beyond Latin-1", {"write", "--port", "a", "--new-password", "ab\u4e2d", "x.rdat"},
        "zr515-cli: the new password cannot hold the character \u4e2d");
    row("password with 0xFF", {"write", "--port", "a", "--new-password", "\u00ff", "x.rdat"},
        "zr515-cli: the new password cannot hold the character \u00ff");
    row("diff with one file", {"diff", "a.rdat"}, "zr515-cli: missing B.rdat");
    row("diff with three files", {"diff", "a", "b", "c"}, "zr515-cli: unexpected argument c");
    row("dump format", {"dump", "x.rdat", "--format", "xml"},
        "zr515-cli: unknown format xml: use text or json");
    row("language", {"--language", "fr", "dump", "x.rdat"}, "zr515-cli: unknown language fr: use en or zh");
    row("language without value", {"dump", "x.rdat", "--language"},
        "zr515-cli: --language needs a value (en or zh)");
    // --language before the command switches the error text to Chinese.
    row("Chinese", {"--language", "zh", "read", "-o", "out.rdat"}, "zr515-cli: 缺少 --port PORT");
}

void TestCliUsage::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const CliRun run = RunCliProcess(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    // SkipEmptyParts drops blank lines, so the message is the first line and at least one usage
    // line must follow it.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.at(0), message);
    // The usage follows: the command's own line, or all of them.
    QVERIFY2(lines.mid(1).join(QLatin1Char('\n')).contains(QLatin1String("zr515-cli ")), qPrintable(run.err));
}

void TestCliUsage::fileErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString missing = path("missing.rdat");
    // Only a prefix is given: the reason that follows "cannot read" comes from the system and is
    // not checked.
    const QString cannotRead = QStringLiteral("cannot read %1: ").arg(missing);
    const QString notData =
        QStringLiteral("%1 is not a ZR515 data file (wrong header, or shorter than 1057 bytes)");
    QTest::newRow("dump, missing") << QStringList{"dump", missing} << cannotRead;
    QTest::newRow("dump, wrong header")
        << QStringList{"dump", path("bad.rdat")} << notData.arg(path("bad.rdat"));
    QTest::newRow("dump, too short") << QStringList{"dump", path("short.rdat")}
                                     << notData.arg(path("short.rdat"));
    // The second file of a diff is checked too, after the first one reads well.
    QTest::newRow("diff, second missing") << QStringList{"diff", path("good.rdat"), missing} << cannotRead;
    // A file error is found before any port is opened.
    QTest::newRow("write, missing") << QStringList{"write", "--port", "/nonexistent/tty0", missing}
                                    << cannotRead;
    // A header error, like a missing file, is reported before the nonexistent port is opened.
    QTest::newRow("verify, wrong header")
        << QStringList{"verify", "--port", "/nonexistent/tty0", path("bad.rdat")}
        << notData.arg(path("bad.rdat"));
}

void TestCliUsage::fileErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const CliRun run = RunCliProcess(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 3);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    // Exactly one newline: a file error is a single line with no usage text.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
}

void TestCliUsage::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    // The version macro is joined to the literal at compile time; with -q the version line is
    // still printed.
    const QString version = QStringLiteral("zr515-cli " ZR515_TEST_PROJECT_VERSION);
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("--version, quiet") << QStringList{"-q", "--version"} << version;
    QTest::newRow("--help") << QStringList{"--help"}
                            << QStringLiteral(
                                   "Reads, writes, verifies and compares ZR515 radios and data files.");
    // Help for a single command starts with the same general line as --help.
    QTest::newRow("help of a command")
        << QStringList{"write", "--help"}
        << QStringLiteral("Reads, writes, verifies and compares ZR515 radios and data files.");
}

void TestCliUsage::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const CliRun run = RunCliProcess(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(run.err.isEmpty());
}

void TestCliUsage::dumpAndDiffFiles()
{
    // Through the executable: exit status and where the output goes.
    CliRun run = RunCliProcess({QStringLiteral("diff"), path("good.rdat"), path("good.rdat")});
    // Diff exits with 0 and prints nothing for identical files, and with 1 when they differ.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    run = RunCliProcess({QStringLiteral("diff"), path("good.rdat"), path("other.rdat")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QStringLiteral("Function setup, Squelch Level: 3 -> 5\n"));
    run = RunCliProcess(
        {QStringLiteral("--quiet"), QStringLiteral("diff"), path("good.rdat"), path("other.rdat")});
    // --quiet hides the difference lines but keeps exit status 1.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    // --format=json also works in its joined form; the output is checked only at its start and
    // end.
    run = RunCliProcess({QStringLiteral("dump"), QStringLiteral("--format=json"), path("good.rdat")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("{\n  \"band\": {\"name\": \"UHF\"")));
    QVERIFY(run.out.endsWith(QStringLiteral("\"key\": \"None\"\n}\n")));
}

QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_usage.moc"
