/*
 * Installs the build once, in initTestCase, into a temporary prefix shared by most tests. It then
 * checks what lands there: file layout and permissions, the default-data lookup of the installed
 * program, start-up, the version text, desktop and metainfo validation, file-type registration,
 * icons and manual pages. External validators are looked up with requiredTool, and a missing one
 * fails its test rather than skipping it. defaultData installs a fresh tree for each row, because
 * its rows alter or move the files.
 */
#include "InstalledTree.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTest>

using namespace zr515;

namespace {
// Application id that names the desktop entry, the metainfo file, the file-type package and the
// icons.
const QString kAppId = QStringLiteral("com.orvel.zr515");
// The type the desktop entry must declare and the file-type package must register for *.rdat.
const QString kMimeType = QStringLiteral("application/x-zr515-data");

// The list is shared by the layout and manual-page rows. zr515-cli joins it only when the build
// sets ZR515_HAS_CLI to exactly "1".
QStringList programs()
{
    QStringList names{QStringLiteral("zr515"), QStringLiteral("zr515-virtual-radio")};
    if (buildSetting("ZR515_HAS_CLI") == QLatin1String("1"))
        names << QStringLiteral("zr515-cli");
    return names;
}

// The offscreen platform lets the GUI program run where no display exists.
QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The value of a key in the [Desktop Entry] group of a desktop file.
QString desktopValue(const QString &file, const QString &key)
{
    // A missing file or key yields an empty string, which the callers' comparisons then reject.
    QFile desktop(file);
    if (!desktop.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Matching "key=" keeps a localized key such as "Name[de]=" from being taken for "Name". The
    // first matching line anywhere in the file wins; groups are not checked.
    const QString prefix = key + QLatin1Char('=');
    while (!desktop.atEnd()) {
        const QString line = QString::fromUtf8(desktop.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}
} // namespace

// Installs the build into a temporary prefix, as `cmake --install` does for a
// user or a package, and checks what lands there.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void defaultData_data();
    void defaultData();
    void installedProgramStarts();
    void version();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void entryFileTypeAndIconAgree();
    void iconSizes_data();
    void iconSizes();
    void manPages_data();
    void manPages();

private:
    InstalledTree m_tree;
};

void TestInstall::initTestCase()
{
    // If initTestCase fails, QtTest runs none of the test functions.
    QVERIFY(m_tree.isValid());
    const ProcessResult result = m_tree.install();
    QVERIFY2(result.ok(), qPrintable(result.report()));
}

void TestInstall::layout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");

    // Every program must be installed in bin and be executable.
    for (const QString &program : programs())
        QTest::addRow("program %s", qPrintable(program)) << "bin/" + program << true;
    QTest::newRow("blank configuration") << "share/zr515/Init.dat" << false;
    QTest::newRow("desktop entry") << "share/applications/" + kAppId + ".desktop" << false;
    QTest::newRow("metainfo") << "share/metainfo/" + kAppId + ".metainfo.xml" << false;
    QTest::newRow("file type") << "share/mime/packages/" + kAppId + ".xml" << false;
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg" << false;
    QTest::newRow("copyright") << "share/doc/zr515/copyright" << false;
    QTest::newRow("changelog") << "share/doc/zr515/changelog.gz" << false;
    // Programs find Init.dat in share/zr515; nothing but programs goes to bin.
    QTest::newRow("no Init.dat in bin") << "!bin/Init.dat" << false;
}

void TestInstall::layout()
{
    QFETCH(QString, file);
    QFETCH(bool, executable);
    // Existence must be the opposite of absent. The executable bit is compared only for files that
    // should exist.
    const bool absent = file.startsWith(QLatin1Char('!'));
    const QFileInfo info(m_tree.path(absent ? file.mid(1) : file));
    QVERIFY2(info.exists() != absent, qPrintable(info.filePath()));
    if (!absent)
        QCOMPARE(info.isExecutable(), executable);
}

void TestInstall::defaultData_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reported"); // relative to the prefix, or "built-in"

    // An empty change leaves the fresh tree exactly as installed.
    QTest::newRow("as installed") << ""
                                  << "share/zr515/Init.dat";
    QTest::newRow("a copy beside the program wins") << "copy to bin"
                                                    << "bin/Init.dat";
    QTest::newRow("installed copy removed") << "remove"
                                            << "built-in";
    QTest::newRow("installed copy too short") << "truncate"
                                              << "built-in";
    QTest::newRow("whole tree moved") << "move"
                                      << "share/zr515/Init.dat";
}

// The installed program, started from its installed place, reports which
// default data file it reads: the same lookup start-up and File > New use.
void TestInstall::defaultData()
{
    QFETCH(QString, change);
    QFETCH(QString, reported);
    // Each row gets its own tree, because copying, removing, truncating or moving files would
    // spoil the shared m_tree for the other tests.
    InstalledTree tree;
    QVERIFY(tree.isValid());
    const ProcessResult installed = tree.install();
    QVERIFY2(installed.ok(), qPrintable(installed.report()));
    QString prefix = tree.path();
    const QString initDat = tree.path(QStringLiteral("share/zr515/Init.dat"));
    // Kept outside the branches so the moved tree has a home for the whole test.
    QTemporaryDir elsewhere;
    if (change == QLatin1String("copy to bin")) {
        QVERIFY(QFile::copy(initDat, tree.path(QStringLiteral("bin/Init.dat"))));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(initDat));
    } else if (change == QLatin1String("truncate")) {
        // Shortening the installed file to 1040 bytes must make the program fall back to its
        // built-in data.
        QVERIFY(QFile::resize(initDat, 1040));
    } else if (change == QLatin1String("move")) {
        // Moving the whole prefix checks that the program finds its data relative to where it now
        // runs. The expected path is therefore built from the new prefix.
        prefix = elsewhere.filePath(QStringLiteral("moved"));
        QVERIFY(QDir().rename(tree.path(), prefix));
    }

    const ProcessResult result = runProgram(QDir(prefix).filePath(QStringLiteral("bin/zr515")),
                                            {QStringLiteral("--show-default-data")}, offscreen());
    QVERIFY2(result.ok(), qPrintable(result.report()));
    // "built-in" is compared literally; other expectations are joined to the prefix, so
    // "bin/Init.dat" becomes "<prefix>/bin/Init.dat".
    const QString expected =
        reported == QLatin1String("built-in") ? reported : QDir(prefix).filePath(reported);
    QCOMPARE(result.out.trimmed(), expected);
    if (change == QLatin1String("move"))
        QVERIFY(QDir().rename(prefix, tree.path()));
}

void TestInstall::installedProgramStarts()
{
    // Runs until the main window with its channel grid has been painted.
    const ProcessResult result =
        runProgram(m_tree.path(QStringLiteral("bin/zr515")),
                   {QStringLiteral("--no-splash"), QStringLiteral("--startup-probe")}, offscreen());
    QVERIFY2(result.ok(), qPrintable(result.report()));
    // Only the "startup-ms " prefix is checked; the time that follows varies from run to run.
    QVERIFY2(result.out.startsWith(QLatin1String("startup-ms ")), qPrintable(result.report()));
}

void TestInstall::version()
{
    // No display is needed to ask for the version.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, the run fails if --version needs a display or a
    // platform plugin.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const ProcessResult result =
        runProgram(m_tree.path(QStringLiteral("bin/zr515")), {QStringLiteral("--version")}, environment);
    QVERIFY2(result.ok(), qPrintable(result.report()));
    // The whole standard output must be "ZR515 ", the version set by the build, and one newline.
    QCOMPARE(result.out, QStringLiteral("ZR515 ") + buildSetting("ZR515_VERSION") + QLatin1Char('\n'));
}

void TestInstall::desktopEntryIsValid()
{
    const QString validator = requiredTool(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(),
             "desktop-file-validate is missing (package desktop-file-utils; scripts/setup)");
    const ProcessResult result =
        runProgram(validator, {m_tree.path(QStringLiteral("share/applications/") + kAppId + ".desktop")});
    // An exit code of zero is not enough: the validator must also print nothing on either stream.
    QVERIFY2(result.ok() && result.out.isEmpty() && result.err.isEmpty(), qPrintable(result.report()));
}

void TestInstall::metainfoIsValid()
{
    const QString validator = requiredTool(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (package appstream; scripts/setup)");
    const ProcessResult result = runProgram(
        validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                    m_tree.path(QStringLiteral("share/metainfo/") + kAppId + ".metainfo.xml")});
    QVERIFY2(result.ok(), qPrintable(result.report()));
    // Any line containing "W:" or "E:" fails the test.
    QVERIFY2(!result.out.contains(QLatin1String("W:")) && !result.out.contains(QLatin1String("E:")),
             qPrintable(result.report()));
}

// The menu entry opens .rdat files: the type it declares must be the one the
// file type package registers for *.rdat, and its icon and program must exist.
void TestInstall::entryFileTypeAndIconAgree()
{
    const QString desktop = m_tree.path(QStringLiteral("share/applications/") + kAppId + ".desktop");
    // The value must be the type followed by a semicolon, as in "application/x-zr515-data;".
    QCOMPARE(desktopValue(desktop, QStringLiteral("MimeType")), kMimeType + QLatin1Char(';'));
    // "Exec" must split into exactly two words: a program name relative to bin, then "%f".
    const QStringList exec = desktopValue(desktop, QStringLiteral("Exec")).split(QLatin1Char(' '));
    QCOMPARE(exec.size(), 2);
    QVERIFY(QFileInfo(m_tree.path(QStringLiteral("bin/") + exec.at(0))).isExecutable());
    QCOMPARE(exec.at(1), QStringLiteral("%f"));
    const QString icon = desktopValue(desktop, QStringLiteral("Icon"));
    // The icon name must resolve to both the scalable SVG and the 48x48 PNG.
    QVERIFY(QFile::exists(m_tree.path(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    QVERIFY(QFile::exists(m_tree.path(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

    // Let shared-mime-info compile the installed package, as the system does.
    const QString updater = requiredTool(QStringLiteral("update-mime-database"));
    QVERIFY2(!updater.isEmpty(), "update-mime-database is missing (package shared-mime-info; scripts/setup)");
    QTemporaryDir data;
    // Only the installed package is copied in, so the compiled files in the temporary mime
    // directory come from it alone.
    const QDir mime(data.filePath(QStringLiteral("mime")));
    QVERIFY(mime.mkpath(QStringLiteral("packages")));
    QVERIFY(QFile::copy(m_tree.path(QStringLiteral("share/mime/packages/") + kAppId + ".xml"),
                        mime.filePath(QStringLiteral("packages/") + kAppId + ".xml")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both XDG data variables point at the temporary directory that holds the mime directory.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const ProcessResult result = runProgram(updater, {mime.path()}, environment);
    // Warnings about the package (unknown elements, bad values) go to stderr.
    QVERIFY2(result.ok() && result.err.isEmpty(), qPrintable(result.report()));
    QFile globs(mime.filePath(QStringLiteral("globs")));
    QVERIFY(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    // The compiled globs file holds lines of the form "type:pattern", and one must bind the type
    // to *.rdat.
    QVERIFY(QString::fromUtf8(globs.readAll()).split(QLatin1Char('\n')).contains(kMimeType + ":*.rdat"));
    QFile magic(mime.filePath(QStringLiteral("magic")));
    QVERIFY(magic.open(QIODevice::ReadOnly));
    // The magic file must mention the type, so the package declares content rules as well as a
    // file name pattern.
    QVERIFY(magic.readAll().contains(kMimeType.toLatin1()));
}

void TestInstall::iconSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::iconSizes()
{
    QFETCH(int, size);
    const QImage image(
        m_tree.path(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // Transparent around the radio, opaque on its body.
    QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size * 3 / 4)), 255);
}

void TestInstall::manPages_data()
{
    QTest::addColumn<QString>("program");
    for (const QString &program : programs())
        QTest::newRow(qPrintable(program)) << program;
}

// Every installed program has a manual page that groff reads without complaint.
void TestInstall::manPages()
{
    QFETCH(QString, program);
    const QString page = m_tree.path(QStringLiteral("share/man/man1/%1.1.gz").arg(program));
    QVERIFY2(QFile::exists(page), qPrintable(page));
    const QString groff = requiredTool(QStringLiteral("groff"));
    QVERIFY2(!groff.isEmpty(), "groff is missing (package groff-base; scripts/setup)");
    // gzip -dc writes the decompressed page to standard output, where runProgram collects it.
    const ProcessResult text = runProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
    QVERIFY2(text.ok(), qPrintable(text.report()));
    // The build fills in the version.
    QVERIFY(!text.out.contains(QLatin1String("@PROJECT_VERSION@")));

    QProcess check;
    // -ww turns on all warnings and -z discards the formatted output, so only complaints reach
    // stderr.
    check.start(groff, {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z")});
    QVERIFY(check.waitForStarted());
    check.write(text.out.toUtf8());
    // Closing the write channel gives groff the end of its input; without it groff would wait for
    // more text.
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
    // Any text on stderr fails, even when groff exits with zero.
    QCOMPARE(QString::fromLocal8Bit(check.readAllStandardError()), QString());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
