#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace zr515 {

// The radio's end of a pseudo-terminal in raw mode. The slave side is held
// open as well, so the line stays up between the PC's sessions.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Empty string on success, else the reason.
    QString open();
    QString slavePath() const { return m_slavePath; }
    // Waits up to timeout for bytes; empty when none came (or on a signal).
    QByteArray read(std::chrono::milliseconds timeout);
    void write(const QByteArray &bytes);
    // Drops the line: the PC's port sees the device go away.
    void hangUp();
    bool isOpen() const { return m_master >= 0; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace zr515
