#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace zr515 {

// A small tmpfs of its own, so that the disk can really be filled.
struct SmallDisk
{
    explicit SmallDisk(const QString &folder)
        : path(folder)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder});
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                  mount.exitCode() == 0;
        if (!mounted)
            error = mount.error() == QProcess::UnknownError
                        ? QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()
                        : mount.errorString();
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
    QString path;
    bool mounted = false;
    QString error;
};

// Fills the disk holding `folder` to the last byte.
inline void FillDisk(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
}

} // namespace zr515
