/*
 * Turns the program's argument list into a StartupOptions value with QCommandLineParser: every
 * option is declared on one parser, the list is parsed once, and each result is copied into a
 * field. Options meant for tests and the benchmark are flagged HiddenFromHelp, so they still work
 * but stay out of the help text. Nothing here exits or prints; the caller reads error,
 * helpRequested and versionRequested and decides what to do. DefaultPortName gives a
 * platform-dependent port name for when none has been chosen.
 */
#include "shell/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace zr515 {

StartupOptions ParseStartupOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZR515 programming software"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption noSplash(QStringLiteral("no-splash"),
                                      QStringLiteral("Start without the welcome picture."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Serial port to use, e.g. /dev/ttyUSB0, COM3 or the "
                                                 "path the virtual radio prints."),
                                  QStringLiteral("name"));
    QCommandLineOption probe(QStringLiteral("startup-probe"),
                             QStringLiteral("Print the start-up time and peak memory, then quit."));
    probe.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption defaultData(QStringLiteral("show-default-data"),
                                   QStringLiteral("Print the default data file the program reads, then quit."));
    defaultData.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption testEdit(QStringLiteral("test-edit"), QStringLiteral("Edit one byte of the image."),
                                QStringLiteral("offset=value"));
    QCommandLineOption testRestore(QStringLiteral("test-restore"), QStringLiteral("Restore kept work unasked."));
    QCommandLineOption testDump(QStringLiteral("test-dump"), QStringLiteral("Write the document and quit."),
                                QStringLiteral("path"));
    // The three test options get the same flag in one loop; the probe and default-data options are
    // flagged one by one above.
    for (QCommandLineOption *hidden : {&testEdit, &testRestore, &testDump}) {
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*hidden);
    }
    parser.addOption(noSplash);
    parser.addOption(probe);
    parser.addOption(defaultData);
    parser.addOption(port);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .rdat data file to open."),
                                 QStringLiteral("[file]"));

    StartupOptions options;
    // On a parse error, such as an unknown option or a missing value, only error is filled; every
    // other field keeps its default, including an empty helpText.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.helpRequested = parser.isSet(helpOption);
    options.versionRequested = parser.isSet(versionOption);
    options.showDefaultData = parser.isSet(defaultData);
    // The help text is stored on every successful parse, not only when --help is given.
    options.helpText = parser.helpText();
    options.splash = !parser.isSet(noSplash);
    options.startupProbe = parser.isSet(probe);
    // value() returns an empty string for an absent option, so an empty port, testEdit or testDump
    // means the option was not given.
    options.port = parser.value(port);
    options.testEdit = parser.value(testEdit);
    options.testRestore = parser.isSet(testRestore);
    options.testDump = parser.value(testDump);
    const QStringList files = parser.positionalArguments();
    // Two or more files set error and leave dataFile empty, while the fields parsed above stay
    // filled.
    if (files.size() > 1)
        options.error = QStringLiteral("Only one data file can be opened.");
    else if (!files.isEmpty())
        options.dataFile = files.constFirst();
    return options;
}

QString DefaultPortName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    return QStringLiteral("/dev/ttyUSB0");
#endif
}

} // namespace zr515
