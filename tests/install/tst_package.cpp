/*
 * Builds the Debian package once in initTestCase, running the cpack next to the configured cmake
 * into a temporary directory. It then records the package's file list as "permissions path"
 * strings in m_files. The data-driven tests match each control field as a whole against a regular
 * expression and look up each expected file entry in m_files. A final test runs lintian on the
 * same package file stored in m_deb.
 */
#include "InstalledTree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace zr515;

// Builds the Debian package from the build tree with CPack, as
// scripts/package does, and checks its control data, its files and lintian.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void control_data();
    void control();
    void files_data();
    void files();
    void lintianFindsNoError();

private:
    QTemporaryDir m_out;
    QString m_deb;
    QStringList m_files;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_out.isValid());
    // cpack is taken from the same directory as the cmake named by ZR515_CMAKE.
    const QString cpack = QFileInfo(buildSetting("ZR515_CMAKE")).dir().filePath(QStringLiteral("cpack"));
    const QString config =
        QDir(buildSetting("ZR515_BUILD_DIR")).filePath(QStringLiteral("CPackConfig.cmake"));
    const ProcessResult built =
        runProgram(cpack, {QStringLiteral("--config"), config, QStringLiteral("-G"), QStringLiteral("DEB"),
                           QStringLiteral("-B"), m_out.path()});
    QVERIFY2(built.ok(), qPrintable(built.report()));
    const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("zr515_*.deb")}, QDir::Files);
    // Exactly one zr515_*.deb may come out of the build, so m_deb is unambiguous.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(m_out.path()).filePath(debs.constFirst());
    // The file name must begin with "zr515_", the build's version and an underscore.
    QVERIFY2(debs.constFirst().startsWith(QStringLiteral("zr515_%1_").arg(buildSetting("ZR515_VERSION"))),
             qPrintable(debs.constFirst()));

    const ProcessResult contents = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
    QVERIFY2(contents.ok(), qPrintable(contents.report()));
    // "-rwxr-xr-x root/root  502208 2026-12-12 18:28 ./usr/bin/zr515"
    for (const QString &line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The last space-separated field is the path, such as "./usr/bin/zr515"; mid(1) drops the
        // dot. left(10) is the permission string, so the entry becomes "-rwxr-xr-x
        // /usr/bin/zr515".
        const QString path = line.section(QLatin1Char(' '), -1);
        m_files << line.left(10) + QLatin1Char(' ') + path.mid(1);
    }
}

void TestPackage::control_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern"); // a regular expression the whole value matches

    QTest::newRow("name") << "Package"
                          << "zr515";
    // Escaped, so the dots in the version match only literal dots.
    QTest::newRow("version") << "Version" << QRegularExpression::escape(buildSetting("ZR515_VERSION"));
    // Computed from the libraries the programs link.
    QTest::newRow("dependencies") << "Depends"
                                  << ".*libc6 \\(>= [0-9.]+\\).*libqt6serialport6 \\(>= [0-9.]+\\).*"
                                     "libqt6widgets6 \\(>= [0-9.]+\\).*";
    QTest::newRow("section") << "Section"
                             << "hamradio";
    // A name followed by a mail address in angle brackets, each part without spaces or further
    // "@".
    QTest::newRow("maintainer") << "Maintainer"
                                << ".+ <[^@ ]+@[^@ ]+>";
    // A summary line, then paragraphs of at most 80 characters a line.
    QTest::newRow("description")
        << "Description"
        << "[a-z][^\\n]{0,79}\\n( [^\\n]{1,79}\\n)+ \\.\\n( [^\\n]{1,79}\\n)* [^\\n]{1,79}";
}

void TestPackage::control()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    // dpkg-deb -f prints the field's value ending in a newline; continuation lines of the
    // description keep their leading space.
    const ProcessResult value = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, field});
    QVERIFY2(value.ok(), qPrintable(value.report()));
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    // chopped(1) removes the final newline before the anchored match, which must cover the whole
    // value.
    QVERIFY2(whole.match(value.out.chopped(1)).hasMatch(), qPrintable(value.out));
}

void TestPackage::files_data()
{
    QTest::addColumn<QString>("entry"); // permissions and path as dpkg-deb -c shows them

    // The same program list as in the install test: zr515-cli only when ZR515_HAS_CLI is exactly
    // "1".
    QStringList programs{QStringLiteral("zr515"), QStringLiteral("zr515-virtual-radio")};
    if (buildSetting("ZR515_HAS_CLI") == QLatin1String("1"))
        programs << QStringLiteral("zr515-cli");
    for (const QString &program : programs) {
        QTest::addRow("%s", qPrintable(program)) << "-rwxr-xr-x /usr/bin/" + program;
        QTest::addRow("%s manual", qPrintable(program))
            << "-rw-r--r-- /usr/share/man/man1/" + program + ".1.gz";
    }
    const QString id = QStringLiteral("com.orvel.zr515");
    QTest::newRow("Init.dat") << "-rw-r--r-- /usr/share/zr515/Init.dat";
    QTest::newRow("menu entry") << "-rw-r--r-- /usr/share/applications/" + id + ".desktop";
    QTest::newRow("metainfo") << "-rw-r--r-- /usr/share/metainfo/" + id + ".metainfo.xml";
    QTest::newRow("file type") << "-rw-r--r-- /usr/share/mime/packages/" + id + ".xml";
    QTest::newRow("scalable icon") << "-rw-r--r-- /usr/share/icons/hicolor/scalable/apps/" + id + ".svg";
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("-rw-r--r-- /usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    }
    QTest::newRow("copyright") << "-rw-r--r-- /usr/share/doc/zr515/copyright";
    QTest::newRow("changelog") << "-rw-r--r-- /usr/share/doc/zr515/changelog.gz";
}

void TestPackage::files()
{
    QFETCH(QString, entry);
    // The match is exact, so both the permissions and the path must agree. On failure the message
    // lists every entry the package holds.
    QVERIFY2(m_files.contains(entry), qPrintable(m_files.join(QLatin1Char('\n'))));
}

void TestPackage::lintianFindsNoError()
{
    const QString lintian = requiredTool(QStringLiteral("lintian"));
    QVERIFY2(!lintian.isEmpty(), "lintian is missing (scripts/setup installs it)");
    const ProcessResult result =
        runProgram(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb});
    QVERIFY2(result.ok(), qPrintable(result.report()));
    // Output containing "E: " fails the test as well, whatever the exit code.
    QVERIFY2(!result.out.contains(QLatin1String("E: ")), qPrintable(result.report()));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
