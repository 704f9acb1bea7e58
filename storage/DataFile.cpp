/*
 * Reads, checks, encodes and writes the 1057-byte data file (16-byte header, image, software
 * block), and finds and loads the 1041-byte default file, which has no header. Both layouts end in
 * splitDefaultLayout, so each caller first makes sure at least 1041 bytes are there. A missing or
 * short default falls back to the compiled-in resource, or to an all-Empty image when that is
 * short too.
 */
#include "storage/DataFile.h"

#include "storage/DurableFile.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zr515 {

namespace {
void splitDefaultLayout(const QByteArray &bytes, DataFileContents &contents)
{
    std::copy_n(bytes.constData(), ImageMap::Size, contents.image.bytes().begin());
    std::copy_n(bytes.constData() + ImageMap::Size, SoftwareMap::Size, contents.software.begin());
}
} // namespace

QByteArray DataFileFormat::header()
{
    return QByteArrayLiteral("ZR515 Ver1.0.4  ");
}

DataFileResult ReadDataFile(const QString &path)
{
    const RegularFileRead file = ReadRegularFile(path, DataFileFormat::FileSize);
    if (!file.ok) {
        DataFileResult result;
        // A missing file reports as CannotRead; only an existing entry that is not a regular file
        // reports NotRegularFile.
        const bool special = file.kind != FileKind::Regular && file.kind != FileKind::Missing;
        result.status = special ? DataFileStatus::NotRegularFile : DataFileStatus::CannotRead;
        result.errorString = file.reason;
        return result;
    }
    return ParseDataFile(file.bytes);
}

DataFileResult ParseDataFile(const QByteArray &bytes)
{
    DataFileResult result;
    // Only the first six header bytes are compared, and any bytes after the first 1057 are
    // ignored.
    if (!bytes.startsWith(DataFileFormat::header().left(DataFileFormat::CheckedHeaderSize))
        || bytes.size() < DataFileFormat::FileSize) {
        result.status = DataFileStatus::NotDataFile;
        return result;
    }
    // Skipping the 16-byte header leaves at least 1041 bytes, which is what the split needs.
    splitDefaultLayout(bytes.mid(DataFileFormat::HeaderSize), result.contents);
    result.status = DataFileStatus::Ok;
    return result;
}

QByteArray EncodeDataFile(const RadioImage &image, const SoftwareData &software)
{
    QByteArray bytes = DataFileFormat::header();
    bytes.append(reinterpret_cast<const char *>(image.data()), ImageMap::Size);
    bytes.append(reinterpret_cast<const char *>(software.data()), SoftwareMap::Size);
    return bytes;
}

QString WriteDataFile(const QString &path, const RadioImage &image, const SoftwareData &software)
{
    const WriteResult result = WriteFileDurably(path, EncodeDataFile(image, software));
    return result.ok ? QString() : result.message;
}

DataFileContents BuiltInDefaultData()
{
    QFile resource(QStringLiteral(":/data/Init.dat"));
    DataFileContents contents;
    // Filling first means a missing or short resource still yields a blank, fully defined image.
    contents.image.bytes().fill(ImageMap::Empty);
    contents.software.fill(ImageMap::Empty);
    if (resource.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = resource.readAll();
        if (bytes.size() >= DataFileFormat::DefaultFileSize)
            splitDefaultLayout(bytes, contents);
    }
    return contents;
}

DataFileContents LoadDefaultData(const QString &path, bool *usedBuiltIn)
{
    // A pipe or device in its place is ignored rather than waited for.
    const QByteArray bytes = ReadRegularFile(path, DataFileFormat::DefaultFileSize).bytes;
    // Fewer than 1041 bytes, for whatever reason the read returned them, selects the built-in
    // copy.
    const bool fallback = bytes.size() < DataFileFormat::DefaultFileSize;
    if (usedBuiltIn)
        *usedBuiltIn = fallback;
    if (fallback)
        return BuiltInDefaultData();
    DataFileContents contents;
    splitDefaultLayout(bytes, contents);
    return contents;
}

QString FindDefaultDataFile(const QString &applicationDir)
{
    const QDir dir(applicationDir);
    const QString candidates[] = {
        dir.filePath(QStringLiteral("Init.dat")),
        dir.filePath(QStringLiteral("../share/zr515/Init.dat")),
    };
    for (const QString &path : candidates) {
        // The first candidate that exists as a file wins, and cleanPath removes the ".." from the
        // installed path.
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

QString DefaultDataPath()
{
    return FindDefaultDataFile(QCoreApplication::applicationDirPath());
}

} // namespace zr515
