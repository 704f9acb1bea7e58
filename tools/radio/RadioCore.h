#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

namespace zr515 {

// The radio's side of the programming protocol as pure logic: bytes from the
// PC go in, the radio's answers come out. Shared by the virtual radio on a
// pseudo-terminal and by the in-process radio of the protocol tests, so both
// answer alike. Faults can be switched on to exercise the PC's error paths.
class RadioCore
{
public:
    using Memory = std::array<uint8_t, 1024>;

    // What to get wrong. Blocks count the read requests and write frames of
    // one session from 0.
    struct Faults
    {
        int wrongHandshakes = 0;    // answer the first N handshakes with NAK
        int silentHandshakes = 0;   // ignore the first N handshakes
        bool silent = false;        // never answer anything
        int lateBlock = -1;         // answer this block late
        int lateMs = 1500;
        int garbageBlock = -1;      // answer this block with bytes of the wrong kind
        int shiftedBlock = -1;      // data reply for this block carries the next address
        int outOfRangeBlock = -1;   // data reply for this block carries address 0x03F0
        int hangUpBlock = -1;       // hang up instead of answering this block
    };

    // One answer: bytes to send after delayMs; hangUp closes the line instead.
    struct Reply
    {
        QByteArray bytes;
        int delayMs = 0;
        bool hangUp = false;
    };

    RadioCore();

    Memory &memory() { return m_memory; }
    const Memory &memory() const { return m_memory; }
    void setBandFlag(uint8_t flag) { m_bandFlag = flag; }
    void setFaults(const Faults &faults) { m_faults = faults; }
    Faults &faults() { return m_faults; }

    // Takes bytes as they arrive (whole frames or pieces of them) and returns
    // the answers due so far, in order.
    QList<Reply> feed(const QByteArray &bytes);

    // Sessions that ended with the end byte after at least one write frame.
    int completedWriteSessions() const { return m_completedWrites; }
    int handshakesSeen() const { return m_handshakes; }
    // Every read request and write frame address of the current session.
    const QList<int> &requestAddresses() const { return m_requests; }
    const QList<int> &writeAddresses() const { return m_writes; }
    // The identification the radio sends: byte 5 is the band flag.
    QByteArray identification() const;

    static QByteArray handshake();

private:
    enum class Phase { Idle, Handshaken, Identified, Ready };

    // Consumes one frame from the front of m_input; false when more bytes are needed.
    bool takeFrame(QList<Reply> &out);
    Reply blockReply(int block, const QByteArray &normal) const;

    Memory m_memory{};
    uint8_t m_bandFlag = 0;
    Faults m_faults;
    QByteArray m_input;
    Phase m_phase = Phase::Idle;
    int m_block = 0;
    bool m_wroteThisSession = false;
    int m_completedWrites = 0;
    int m_handshakes = 0;
    QList<int> m_requests;
    QList<int> m_writes;
};

} // namespace zr515
