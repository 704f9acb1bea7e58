// zr515-cli: reads, writes, verifies and compares radios and data files
// from the command line, several radios at once, and exchanges their channels.

#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {
// What Qt itself says about the desktop around it (no runtime folder, no
// screen) means nothing to a command drawing into a file; its own messages
// go through the console, and only Qt's critical ones are passed on.
void QuietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only the channel sheet draws text. It needs fonts but no screen, and
    // every other command starts without loading any of that.
    if (zr515::CommandNeedsGui(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietQtMessages);
        QGuiApplication app(argc, argv);
        return zr515::RunCli(app.arguments().mid(1), stdout, stderr);
    }
    QCoreApplication app(argc, argv);
    return zr515::RunCli(app.arguments().mid(1), stdout, stderr);
}
