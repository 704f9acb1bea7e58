/*
 * Runs the radio's side of the protocol as a byte-driven state machine. feed appends incoming
 * bytes to a buffer and calls takeFrame repeatedly; each call consumes one frame from the front,
 * moves the phase from Idle through Handshaken and Identified to Ready, and appends replies. A
 * handshake restarts the session, resetting the block counter and the recorded addresses. Read and
 * write frames each take the next block number, which blockReply checks against the faults.
 */
#include "tools/radio/RadioCore.h"

#include <QList>

namespace zr515 {

namespace {
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
constexpr char IdentRequest = 0x02;
constexpr char End = 0x45;
constexpr char Read = 0x52;
constexpr char Write = 0x57;
constexpr int ReadLength = 64;
constexpr int WriteLength = 16;
constexpr int OutOfRangeAddress = 0x03F0;
} // namespace

RadioCore::RadioCore()
{
    m_memory.fill(0xFF);
}

QByteArray RadioCore::handshake()
{
    return QByteArrayLiteral("\x50\x52\x4F\x4B\x52\x41\x4D");
}

QByteArray RadioCore::identification() const
{
    QByteArray id("\x50\x33\x32\x30\x37\x00\xF8\xFF", 8);
    id[5] = static_cast<char>(m_bandFlag);
    return id;
}

QList<RadioCore::Reply> RadioCore::feed(const QByteArray &bytes)
{
    m_input.append(bytes);
    QList<Reply> out;
    // Stops when the buffer is empty or takeFrame needs more bytes, so one call may answer several
    // frames or none.
    while (!m_input.isEmpty() && takeFrame(out)) {
    }
    // Under the silent fault, frames are still consumed and state still advances; only the replies
    // are thrown away.
    if (m_faults.silent)
        out.clear();
    return out;
}

RadioCore::Reply RadioCore::blockReply(int block, const QByteArray &normal) const
{
    Reply reply;
    reply.bytes = normal;
    // A block gets at most one fault, checked in this order: hang-up, garbage, late. A garbage
    // reply keeps the normal length, but every byte is NAK.
    if (block == m_faults.hangUpBlock) {
        reply.bytes.clear();
        reply.hangUp = true;
    } else if (block == m_faults.garbageBlock) {
        reply.bytes = QByteArray(normal.size(), Nak);
    } else if (block == m_faults.lateBlock) {
        reply.delayMs = m_faults.lateMs;
    }
    return reply;
}

bool RadioCore::takeFrame(QList<Reply> &out)
{
    const char first = m_input.at(0);
    // A handshake is recognised by its first byte and waits until its full length has arrived. A
    // mismatch drops only that first byte, so scanning resumes at the next one.
    if (first == handshake().at(0)) {
        if (m_input.size() < handshake().size())
            return false;
        if (!m_input.startsWith(handshake())) {
            m_input.remove(0, 1);
            return true;
        }
        m_input.remove(0, handshake().size());
        ++m_handshakes;
        m_phase = Phase::Idle;
        m_block = 0;
        m_wroteThisSession = false;
        m_requests.clear();
        m_writes.clear();
        // Silent handshakes still count and reset the session, but they get no answer and the
        // phase stays Idle. Example: silentHandshakes 1 and wrongHandshakes 2 leave handshake 1
        // unanswered, answer NAK to handshakes 2 and 3, and answer ACK from handshake 4 on.
        if (m_handshakes <= m_faults.silentHandshakes)
            return true;
        m_phase = Phase::Handshaken;
        const bool wrong = m_handshakes <= m_faults.silentHandshakes + m_faults.wrongHandshakes;
        out.append({QByteArray(1, wrong ? Nak : Ack), 0, false});
        if (wrong)
            m_phase = Phase::Idle;
        return true;
    }

    if (first == IdentRequest && m_phase == Phase::Handshaken) {
        m_input.remove(0, 1);
        m_phase = Phase::Identified;
        out.append({identification(), 0, false});
        return true;
    }

    if (first == Ack && (m_phase == Phase::Identified || m_phase == Phase::Ready)) {
        m_input.remove(0, 1);
        m_phase = Phase::Ready;
        out.append({QByteArray(1, Ack), 0, false});
        return true;
    }

    // The end byte is accepted in any phase. A session counts as a completed write only if a write
    // frame came after the last handshake or end byte.
    if (first == End) {
        m_input.remove(0, 1);
        if (m_wroteThisSession)
            ++m_completedWrites;
        m_wroteThisSession = false;
        m_phase = Phase::Idle;
        return true;
    }

    if (first == Read && m_phase == Phase::Ready) {
        if (m_input.size() < 4)
            return false;
        const auto hi = static_cast<uint8_t>(m_input.at(1));
        const auto lo = static_cast<uint8_t>(m_input.at(2));
        m_input.remove(0, 4);
        int address = hi * 256 + lo;
        m_requests.append(address);
        const int block = m_block++;
        if (block == m_faults.shiftedBlock)
            address = (address + ReadLength) % 1024;
        else if (block == m_faults.outOfRangeBlock)
            address = OutOfRangeAddress;
        QByteArray data;
        data.append(Write);
        data.append(static_cast<char>(address >> 8));
        data.append(static_cast<char>(address & 0xFF));
        data.append(static_cast<char>(ReadLength));
        // The 64 data bytes wrap at the end of memory. A write instead drops any bytes past 1023.
        for (int k = 0; k < ReadLength; ++k)
            data.append(static_cast<char>(m_memory.at(static_cast<size_t>((address + k) % 1024))));
        out.append(blockReply(block, data));
        return true;
    }

    if (first == Write && m_phase == Phase::Ready) {
        if (m_input.size() < 4 + WriteLength)
            return false;
        const int address = static_cast<uint8_t>(m_input.at(1)) * 256
                            + static_cast<uint8_t>(m_input.at(2));
        m_writes.append(address);
        for (int k = 0; k < WriteLength && address + k < 1024; ++k)
            m_memory.at(static_cast<size_t>(address + k)) = static_cast<uint8_t>(m_input.at(4 + k));
        m_input.remove(0, 4 + WriteLength);
        m_wroteThisSession = true;
        out.append(blockReply(m_block++, QByteArray(1, Ack)));
        return true;
    }

    // A byte the radio does not expect here: dropped.
    m_input.remove(0, 1);
    // Returning true lets feed keep scanning, so even a read or write frame arriving outside Ready
    // is discarded one byte at a time.
    return true;
}

} // namespace zr515
