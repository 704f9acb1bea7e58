#pragma once

#include "cli/Arguments.h"

#include <QList>
#include <QString>

#include <cstdio>

namespace zr515 {

class Console;

// One subcommand: its name, its usage line, what it accepts and what runs it.
// Adding a subcommand is adding one entry to the table in Commands.cpp.
struct Command
{
    const char *name;
    QString (*synopsis)();
    CommandSyntax (*arguments)();
    int (*run)(const Arguments &arguments, Console &console);
};

const QList<Command> &AllCommands();

// The whole command line after the program's name; returns the exit status.
int RunCli(const QStringList &arguments, std::FILE *out, std::FILE *err);

// Reports a usage error with the command's usage line; returns ExitUsage.
int UsageError(Console &console, const QString &message, const char *command = nullptr);

// The subcommands themselves.
int RunPorts(const Arguments &arguments, Console &console);
int RunRead(const Arguments &arguments, Console &console);
int RunWrite(const Arguments &arguments, Console &console);
int RunVerify(const Arguments &arguments, Console &console);
int RunDump(const Arguments &arguments, Console &console);
int RunDiff(const Arguments &arguments, Console &console);
int RunExport(const Arguments &arguments, Console &console);
int RunImport(const Arguments &arguments, Console &console);
int RunSheet(const Arguments &arguments, Console &console);

// Whether the command line names a command that draws with fonts and so needs
// a QGuiApplication rather than a QCoreApplication.
bool CommandNeedsGui(const QStringList &arguments);

// ports with the ports a prober offers: their names, or with `probe` whether
// a radio answers on each and its band.
class PortProber;
int ListPorts(PortProber &prober, bool probe, Console &console);

} // namespace zr515
