// Writes the program's icon as the files an installation ships: PNG files in
// the freedesktop hicolor layout and, on request, a Windows .ico file.
//   zr515-render-icons --hicolor DIR NAME   DIR/hicolor/NxN/apps/NAME.png
//   zr515-render-icons --ico FILE           FILE with every size, PNG-encoded
#include "shell/dialogs/ApplicationIcon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {
constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

bool writeHicolor(const QString &root, const QString &name)
{
    for (const int size : Sizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir))
            return false;
        if (!zr515::ApplicationIconImage(size).save(QStringLiteral("%1/%2.png").arg(dir, name), "PNG"))
            return false;
    }
    return true;
}

void appendLe(QByteArray &bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An .ico file whose images are stored as PNG, as Windows reads them.
bool writeIco(const QString &path)
{
    QList<QByteArray> images;
    for (const int size : Sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!zr515::ApplicationIconImage(size).save(&buffer, "PNG"))
            return false;
        images << png;
    }
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    QByteArray file;
    appendLe(file, 0, 2); // reserved
    appendLe(file, 1, 2); // icon
    appendLe(file, static_cast<quint32>(images.size()), 2);
    quint32 offset = headerSize + entrySize * static_cast<quint32>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = Sizes[i];
        appendLe(file, size >= 256 ? 0 : static_cast<quint32>(size), 1); // 0 means 256
        appendLe(file, size >= 256 ? 0 : static_cast<quint32>(size), 1);
        appendLe(file, 0, 1);  // no palette
        appendLe(file, 0, 1);  // reserved
        appendLe(file, 1, 2);  // colour planes
        appendLe(file, 32, 2); // bits per pixel
        appendLe(file, static_cast<quint32>(images.at(i).size()), 4);
        appendLe(file, offset, 4);
        offset += static_cast<quint32>(images.at(i).size());
    }
    for (const QByteArray &png : images)
        file += png;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    if (args.size() == 4 && args.at(1) == QLatin1String("--hicolor"))
        ok = writeHicolor(args.at(2), args.at(3));
    else if (args.size() == 3 && args.at(1) == QLatin1String("--ico"))
        ok = writeIco(args.at(2));
    else
        std::fputs("usage: zr515-render-icons --hicolor DIR NAME | --ico FILE\n", stderr);
    if (!ok)
        std::fputs("zr515-render-icons: could not write the icons\n", stderr);
    return ok ? 0 : 1;
}
