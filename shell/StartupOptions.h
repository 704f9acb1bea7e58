#pragma once

#include <QString>
#include <QStringList>

namespace zr515 {

// What the command line asks of the start-up.
struct StartupOptions
{
    bool splash = true;     // --no-splash skips the picture
    QString port;           // --port NAME preselects a serial port
    QString dataFile;       // a .rdat file to open
    QString error;          // set when the command line cannot be understood
    bool startupProbe = false;  // --startup-probe: report start-up time and quit
    bool showDefaultData = false;  // --show-default-data: print which Init.dat is read and quit
    // Diagnostics for driving the program from outside (tests), hidden from --help:
    QString testEdit;           // --test-edit OFFSET=VALUE: one edit of the image, as if typed
    bool testRestore = false;   // --test-restore: answer Restore when kept work is offered
    QString testDump;           // --test-dump PATH: write the document there, print its title, quit
    bool helpRequested = false;
    bool versionRequested = false;
    QString helpText;
};

StartupOptions ParseStartupOptions(const QStringList &arguments);

// The port used until the user picks one: COM1 on Windows, the first USB
// serial adapter elsewhere.
QString DefaultPortName();

} // namespace zr515
