#pragma once

#include "model/RadioImage.h"

#include <QByteArray>
#include <QString>

namespace zr515 {

namespace DataFileFormat {
constexpr int HeaderSize = 16;
constexpr int CheckedHeaderSize = 6;  // "ZR515 ": the version text is not checked
constexpr int FileSize = HeaderSize + ImageMap::Size + SoftwareMap::Size;  // 1057
constexpr int DefaultFileSize = ImageMap::Size + SoftwareMap::Size;        // 1041
QByteArray header();  // "ZR515 Ver1.0.4  "
} // namespace DataFileFormat

struct DataFileContents
{
    RadioImage image;
    SoftwareData software{};
};

enum class DataFileStatus {
    Ok,
    CannotRead,     // missing, unreadable
    NotDataFile,    // wrong header or shorter than a whole data file
    NotRegularFile, // a folder, pipe, device or socket: never opened
};

struct DataFileResult
{
    DataFileStatus status = DataFileStatus::CannotRead;
    DataFileContents contents;
    QString errorString;  // why the file could not be read
};

// Reads a .rdat file: the header's first six bytes must be "ZR515 " and the
// file must hold all 1057 bytes; a longer file loads its first 1057. Only a
// regular file is opened.
DataFileResult ReadDataFile(const QString &path);
// The same rules applied to bytes already in memory.
DataFileResult ParseDataFile(const QByteArray &bytes);

// The 1057 bytes of a data file: header, image, software block.
QByteArray EncodeDataFile(const RadioImage &image, const SoftwareData &software);

// Writes a data file durably (WriteFileDurably): either the whole 1057-byte
// file replaces the old one, or the old file stays as it was. Returns an
// empty string on success, else a message naming the file and the reason.
QString WriteDataFile(const QString &path, const RadioImage &image, const SoftwareData &software);

// The blank configuration compiled into the program (the shipped Init.dat).
DataFileContents BuiltInDefaultData();

// Reads the default data file; when it is missing, not a regular file or
// shorter than 1041 bytes the built-in blank configuration is used, so the
// program always starts.
DataFileContents LoadDefaultData(const QString &path, bool *usedBuiltIn = nullptr);

// Finds the default data file for a program in applicationDir: Init.dat
// beside it (a build tree, a Windows folder), else ../share/zr515/Init.dat
// (an installed copy). Empty when neither exists; LoadDefaultData() then uses
// the built-in copy.
QString FindDefaultDataFile(const QString &applicationDir);

// The default data file of the running program (FindDefaultDataFile).
QString DefaultDataPath();

} // namespace zr515
