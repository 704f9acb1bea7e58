#pragma once

#include "tools/radio/RadioCore.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zr515 {

// The virtual radio's command line.
struct VirtualRadioOptions
{
    QString loadPath;
    QString savePath;
    bool pace = false;
    std::optional<bool> vhf;  // unset: taken from the loaded memory's band family
    RadioCore::Faults faults;
};

// Parses the arguments (argv[0] included); prints help or an error and
// returns nothing when the program should stop.
std::optional<VirtualRadioOptions> ParseVirtualRadioOptions(const QStringList &arguments,
                                                            int *exitCode);

} // namespace zr515
