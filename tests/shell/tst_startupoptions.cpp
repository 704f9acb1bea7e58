/*
 * Checks ParseStartupOptions against a table of command lines: each row gives the expected splash
 * flag, port, data file, whether parsing fails, and which of help, version or default data was
 * asked for. Rows with an error are checked for the error only.
 */
#include "shell/StartupOptions.h"

#include <QTest>

using namespace zr515;

class TestStartupOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestStartupOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("query"); // what the program reports and quits: help, version, data

    QTest::newRow("nothing") << QStringList{} << true << "" << "" << false << "";
    QTest::newRow("no splash") << QStringList{"--no-splash"} << false << "" << "" << false << "";
    QTest::newRow("port") << QStringList{"--port", "/dev/pts/4"} << true << "/dev/pts/4" << "" << false << "";
    QTest::newRow("file") << QStringList{"bench.rdat"} << true << "" << "bench.rdat" << false << "";
    QTest::newRow("all") << QStringList{"--port=COM3", "--no-splash", "a.rdat"} << false << "COM3"
                         << "a.rdat" << false << "";
    // Two files, an unknown option or --port with no value each make an error.
    QTest::newRow("two files") << QStringList{"a.rdat", "b.rdat"} << true << "" << "" << true << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << "" << "" << true << "";
    QTest::newRow("port without name") << QStringList{"--port"} << true << "" << "" << true << "";
    QTest::newRow("help") << QStringList{"--help"} << true << "" << "" << false << "help";
    QTest::newRow("version") << QStringList{"--version"} << true << "" << "" << false << "version";
    QTest::newRow("default data") << QStringList{"--show-default-data", "--no-splash"} << false << "" << ""
                                  << false << "data";
}

void TestStartupOptions::parse()
{
    QFETCH(QStringList, arguments);
    // The program name goes first, as in a real argument list, so the options start at the second
    // entry.
    arguments.prepend(QStringLiteral("zr515"));
    const StartupOptions options = ParseStartupOptions(arguments);
    QTEST(!options.error.isEmpty(), "error");
    // When parsing fails, the other fields are not compared.
    if (!options.error.isEmpty())
        return;
    QTEST(options.splash, "splash");
    QTEST(options.port, "port");
    QTEST(options.dataFile, "file");
    QString query;
    // The requested queries are joined into one string, so a row expecting help fails if version
    // is also set.
    if (options.helpRequested)
        query += QStringLiteral("help");
    if (options.versionRequested)
        query += QStringLiteral("version");
    if (options.showDefaultData)
        query += QStringLiteral("data");
    QTEST(query, "query");
}

QTEST_GUILESS_MAIN(TestStartupOptions)
#include "tst_startupoptions.moc"
