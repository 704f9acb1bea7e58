#pragma once

#include "zr515_version.h"

#include <QString>

namespace zr515 {

// The application title used as caption of every message box.
inline QString AppTitle()
{
    return QStringLiteral("ZR515");
}

// The application's own version, set once in the build (CMake project version).
// The version text inside data file headers is part of the file format and
// does not follow it.
constexpr int VersionMajor = ZR515_VERSION_MAJOR;
constexpr int VersionMinor = ZR515_VERSION_MINOR;
constexpr int VersionRevision = ZR515_VERSION_PATCH;

// "1.0.4"
inline QString VersionText()
{
    return QStringLiteral(ZR515_VERSION_STRING);
}

} // namespace zr515
