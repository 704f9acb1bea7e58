#pragma once

#include "storage/DataFile.h"

#include <optional>

namespace zr515 {

class Console;

// Reads a data file; on failure tells the user why and returns nothing.
std::optional<DataFileContents> LoadImageFile(const QString &path, Console &console);

// The one place the command line writes a data file: either the whole file
// replaces the old one or nothing changes. Tells the user when it fails.
bool SaveImageFile(const QString &path, const DataFileContents &contents, Console &console);

} // namespace zr515
