#pragma once

#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace zr515 {
// A pseudo-terminal whose master end the test holds as "the radio".
struct Pty
{
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0)
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty() { hangUp(); }
    void write(const QByteArray &bytes) const { QCOMPARE(::write(master, bytes.constData(), bytes.size()), bytes.size()); }
    // Writes what the terminal takes now, without waiting; returns how much.
    qint64 offer(const QByteArray &bytes) const
    {
        const ssize_t n = ::write(master, bytes.constData(), bytes.size());
        return n > 0 ? n : 0;
    }
    QByteArray read() const
    {
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
    void hangUp()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    int master = -1;
    QString path;
};
} // namespace zr515
