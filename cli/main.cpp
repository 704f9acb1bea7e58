// zr515-cli: reads, writes, verifies and compares radios and data files
// from the command line, several radios at once.

#include "cli/Commands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return zr515::RunCli(app.arguments().mid(1), stdout, stderr);
}
