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
    bool helpRequested = false;
    bool versionRequested = false;
    QString helpText;
};

StartupOptions ParseStartupOptions(const QStringList &arguments);

// The port used until the user picks one: COM1 on Windows, the first USB
// serial adapter elsewhere.
QString DefaultPortName();

} // namespace zr515
