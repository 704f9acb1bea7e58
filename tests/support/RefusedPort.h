#pragma once

#include <QFile>
#include <QSerialPort>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace zr515 {

// A serial device the system refuses to open, made from a pseudo-terminal.
// Held: another opener in this process has it (QSerialPort locks the device),
// refused for every user, root included. NoPermission: nobody may read or
// write the device file; the system refuses only users other than root.
class RefusedPort
{
public:
    enum Kind { Held, NoPermission };

    explicit RefusedPort(Kind kind)
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        const QString name = QString::fromLocal8Bit(ptsname(m_master));
        if (kind == Held) {
            m_holder.setPortName(name);
            if (!m_holder.open(QIODevice::ReadWrite))
                return;
        } else if (!QFile::setPermissions(name, QFileDevice::Permissions())) {
            return;
        }
        path = name;
    }
    ~RefusedPort()
    {
        m_holder.close();
        if (m_master >= 0)
            ::close(m_master);
    }
    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;

    // Whether the system applies file permissions to this process.
    static bool permissionsApply() { return geteuid() != 0; }

    QString path; // empty when the device could not be prepared

private:
    int m_master = -1;
    QSerialPort m_holder;
};

} // namespace zr515
