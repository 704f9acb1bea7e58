#pragma once

#include <QString>

namespace zr515 {

// The application title used as caption of every message box.
inline QString AppTitle()
{
    return QStringLiteral("ZR515");
}

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 4;

} // namespace zr515
