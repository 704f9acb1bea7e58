#include "storage/DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    DataFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errorString = file.errorString();
        return result;
    }
    const QByteArray bytes = file.read(DataFileFormat::FileSize);
    if (file.error() != QFileDevice::NoError) {
        result.errorString = file.errorString();
        return result;
    }
    if (!bytes.startsWith(DataFileFormat::header().left(DataFileFormat::CheckedHeaderSize))
        || bytes.size() < DataFileFormat::FileSize) {
        result.status = DataFileStatus::NotDataFile;
        return result;
    }
    splitDefaultLayout(bytes.mid(DataFileFormat::HeaderSize), result.contents);
    result.status = DataFileStatus::Ok;
    return result;
}

QString WriteDataFile(const QString &path, const RadioImage &image, const SoftwareData &software)
{
    QByteArray bytes = DataFileFormat::header();
    bytes.append(reinterpret_cast<const char *>(image.data()), ImageMap::Size);
    bytes.append(reinterpret_cast<const char *>(software.data()), SoftwareMap::Size);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

DataFileContents BuiltInDefaultData()
{
    QFile resource(QStringLiteral(":/data/Init.dat"));
    DataFileContents contents;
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
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(DataFileFormat::DefaultFileSize);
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
