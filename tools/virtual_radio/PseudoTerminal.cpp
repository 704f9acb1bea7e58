/*
 * Wraps a POSIX pseudo-terminal pair. open creates and unlocks the master, opens the slave, and
 * sets the slave to raw mode at 9600 baud; after that, read and write use only the master. A
 * descriptor of -1 means closed, and read, write and isOpen check for it. hangUp closes both
 * descriptors, and the destructor calls it.
 */
#include "tools/virtual_radio/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zr515 {

PseudoTerminal::~PseudoTerminal()
{
    hangUp();
}

QString PseudoTerminal::open()
{
    // Each failing step returns its strerror text, and descriptors opened before the failure stay
    // open until hangUp.
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char *name = ptsname(m_master);
    if (!name)
        return QString::fromLocal8Bit(std::strerror(errno));
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

QByteArray PseudoTerminal::read(std::chrono::milliseconds timeout)
{
    if (m_master < 0)
        return QByteArray();
    pollfd fd{m_master, POLLIN, 0};
    // A timeout, a signal and an event other than input all return empty, and callers cannot tell
    // them apart. One call returns at most 512 bytes.
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0 || !(fd.revents & POLLIN))
        return QByteArray();
    char buffer[512];
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    return n > 0 ? QByteArray(buffer, static_cast<int>(n)) : QByteArray();
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (m_master >= 0 && left > 0) {
        const ssize_t n = ::write(m_master, data, static_cast<size_t>(left));
        if (n < 0) {
            // EINTR and EAGAIN retry the same write; any other error drops the bytes not yet
            // written.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        data += n;
        left -= n;
    }
}

void PseudoTerminal::hangUp()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

} // namespace zr515
