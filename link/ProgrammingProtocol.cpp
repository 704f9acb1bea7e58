/*
 * Drives a programming session over a ByteTransport as a small state machine. m_state 1 awaits the
 * handshake answer, 2 the identification, 3 a one-byte answer to an ack or a write block, and 4 a
 * read block; 0 means idle. One single-shot timer serves as reply timeout, end-byte delay and
 * deferred result, and tick() picks its meaning from m_endWait, m_finished and m_awaitingReply in
 * that order. Read blocks fill m_staging and reach m_image only when the session completes.
 * m_promptOpen keeps replies, port loss and reply timeouts from moving the session on while a
 * prompt awaits its answer.
 */
#include "link/ProgrammingProtocol.h"

#include "model/ModelSignature.h"
#include "model/Product.h"
#include "platform/ByteTransport.h"
#include "platform/PortAccess.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <cmath>

namespace zr515 {

using namespace std::chrono_literals;

namespace {
constexpr char Ack = 0x06;
constexpr char IdentRequest = 0x02;
constexpr char EndByte = 0x45;
constexpr char ReadOp = 0x52;
constexpr char WriteOp = 0x57;
constexpr int ReadBlock = 64;
constexpr int WriteBlock = 16;
constexpr int IdentSize = 8;
constexpr int IdentBandFlag = 5;
constexpr int DataHeader = 4;  // op, address high, address low, length
// Reads cover the whole image; writes stop at the writable part.
constexpr int ReadEnd = ImageMap::Size;
constexpr int WriteEnd = ImageMap::WritableSize;

// Sent first on every attempt; the radio must answer with a single Ack.
QByteArray handshakeFrame()
{
    return QByteArrayLiteral("\x50\x52\x4F\x4B\x52\x41\x4D");
}

// The address goes high byte first, so 0x0140 gives 0x01 then 0x40; the length takes one byte.
QByteArray blockHeader(char op, int address, int length)
{
    QByteArray frame;
    frame.append(op);
    frame.append(static_cast<char>(address >> 8));
    frame.append(static_cast<char>(address & 0xFF));
    frame.append(static_cast<char>(length));
    return frame;
}
} // namespace

ProgrammingProtocol::ProgrammingProtocol(AppState &state, ByteTransport &transport,
                                         Prompter &prompter, QObject *parent)
    : QObject(parent), m_app(state), m_port(transport), m_prompter(prompter)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ProgrammingProtocol::tick);
    connect(&m_port, &ByteTransport::received, this, &ProgrammingProtocol::onReceived);
    connect(&m_port, &ByteTransport::portLost, this, &ProgrammingProtocol::onPortLost);
}

ProgrammingProtocol::~ProgrammingProtocol() = default;

void ProgrammingProtocol::setNewPassword(bool send, const QString &password)
{
    m_sendNewPassword = send;
    m_newPassword = password.left(ImageMap::PasswordSize);
}

// With automatic ticks off, scheduleTick only records the tick as pending; turning them on again
// starts it with the recorded interval.
void ProgrammingProtocol::setAutoTick(bool on)
{
    m_autoTick = on;
    if (!on)
        m_timer.stop();
    else if (m_tickPending)
        m_timer.start(m_tickInterval);
}

bool ProgrammingProtocol::isBusy() const
{
    // m_finished and m_endWait count as busy, so a new start waits until the finished signal has
    // gone out.
    return m_state != 0 || m_awaitingReply || m_finished || m_endWait || m_promptOpen;
}

QString ProgrammingProtocol::percentText(double fraction)
{
    // Rounded to a whole percent, and zero shows only the sign: 0.004 gives "%", 0.456 gives
    // "46%".
    const long percent = std::lround(std::clamp(fraction, 0.0, 1.0) * 100.0);
    return percent == 0 ? QStringLiteral("%") : QString::number(percent) + QLatin1Char('%');
}

bool ProgrammingProtocol::start(TransferDirection direction)
{
    if (isBusy())
        return false;
    m_direction = direction;
    // A fresh transfer counts its handshakes from zero, whatever an earlier
    // one in the same window left behind.
    m_retryCount = 0;
    return startTransfer();
}

// Used for the first attempt and for each retry: clears the flags and starts the staging copy from
// the current image, so a retried read begins from the same bytes.
bool ProgrammingProtocol::startTransfer()
{
    stopTick();
    m_state = 0;
    m_finished = false;
    m_succeeded = false;
    m_endWait = false;
    m_awaitingReply = false;
    m_staging = m_image;

    // Also on a retry: a port lost to a pulled cable is opened again here.
    if (!m_port.isOpen() && !m_port.open(m_portName)) {
        // A refused port is the user's to fix: say how. Any other failure
        // means the port is wrong or gone.
        const QString text = m_port.openFailure() == PortOpenFailure::AccessDenied
                                 ? PortAccessDeniedMessage(m_portName)
                                 : tr("Please reselect COM port!");
        m_prompter.inform(PromptIcon::Error, AppTitle(), text);
        // The failure is reported through finished(false) from a 1 ms tick rather than from inside
        // start().
        m_finished = true;
        scheduleTick(1ms);
        return false;
    }
    // Stale bytes from an earlier attempt would otherwise be taken for the handshake answer.
    m_port.discardInput();
    m_state = 1;
    sendFrame(handshakeFrame(), 1);
    return true;
}

void ProgrammingProtocol::sendFrame(const QByteArray &frame, int replyBytes)
{
    // The threshold goes first so that a quick reply is reported at once.
    m_port.setReceiveThreshold(replyBytes);
    m_awaitingReply = true;
    scheduleTick(m_replyTimeout);
    m_port.send(frame);
}

void ProgrammingProtocol::onReceived(const QByteArray &reply)
{
    // While a prompt is open the user decides what happens next; replies that
    // come in meanwhile (a late answer, say) must not carry the transfer on.
    if (m_promptOpen || m_endWait || m_state == 0 || reply.isEmpty())
        return;
    // Any reply disarms the timeout before the state decides what to do with it.
    m_awaitingReply = false;
    stopTick();

    switch (m_state) {
    case 1:
        if (reply.at(0) == Ack) {
            m_state = 2;
            sendFrame(QByteArray(1, IdentRequest), IdentSize);
        } else if (++m_retryCount > HandshakeRetries) {
            connectionPrompt(true);
        } else {
            startTransfer();
        }
        break;
    case 2:
        handleIdentification(reply);
        break;
    case 3:
        if (reply.at(0) != Ack) {
            badReply();
            break;
        }
        updateProgress();
        // m_next moved on when the block was sent, so reaching m_end here means the last block has
        // been acknowledged.
        if (m_next >= m_end)
            finishTransfer();
        else if (m_direction == TransferDirection::Read)
            sendReadRequest();
        else
            sendWriteBlock();
        break;
    case 4:
        handleData(reply);
        break;
    default:
        break;
    }
}

void ProgrammingProtocol::handleIdentification(const QByteArray &reply)
{
    if (reply.size() < IdentSize) {
        badReply();
        return;
    }
    m_state = 3;
    // The band flag is one byte of the identification, compared with the VHF code; a write then
    // compares it with the band code in the image.
    m_radioVhf = static_cast<uint8_t>(reply.at(IdentBandFlag)) == Signature::CodeVhf;
    if (m_direction == TransferDirection::Identify) {
        // The radio has named itself; the session ends without a transfer.
        finishTransfer();
        return;
    }
    char response = Ack;
    if (m_direction == TransferDirection::Write) {
        const bool imageVhf = m_image.at(ImageMap::BandCode) == Signature::CodeVhf;
        if (m_radioVhf != imageVhf) {
            m_promptOpen = true;
            const PromptAnswer answer = m_prompter.ask(
                PromptIcon::Warning, PromptButtons::OkCancel, AppTitle(),
                tr("Frequency band is different,Overwrite?"));
            m_promptOpen = false;
            // Refusing the overwrite answers with EndByte instead of Ack and ends the session as
            // unsuccessful.
            if (answer != PromptAnswer::Ok) {
                response = EndByte;
                m_finished = true;
            }
        }
    }
    m_next = 0;
    m_end = m_direction == TransferDirection::Read ? ReadEnd : WriteEnd;
    // For a refused write the end byte goes out without waiting for an answer, the port closes,
    // and a 1 ms tick emits finished(false).
    if (m_finished) {
        m_port.send(QByteArray(1, response));
        m_port.setReceiveThreshold(0);
        m_port.close();
        scheduleTick(1ms);
        return;
    }
    sendFrame(QByteArray(1, response), 1);
    // Set to the limit, so from here one missed reply goes straight to the connection prompt
    // instead of a silent restart.
    m_retryCount = HandshakeRetries;
}

void ProgrammingProtocol::handleData(const QByteArray &reply)
{
    // A read answer must start with WriteOp and carry the four header bytes plus 64 data bytes;
    // its address is high byte first, so 0x01 0x40 names 320.
    if (reply.at(0) != WriteOp || reply.size() < DataHeader + ReadBlock) {
        badReply();
        return;
    }
    const int address = static_cast<uint8_t>(reply.at(1)) * 256 + static_cast<uint8_t>(reply.at(2));
    // The block is stored where the reply says, but only if all of it fits.
    if (address + ReadBlock > ImageMap::Size) {
        badReply();
        return;
    }
    for (int k = 0; k < ReadBlock; ++k)
        m_staging.set(address + k, static_cast<uint8_t>(reply.at(DataHeader + k)));
    // Each block is acknowledged, and the radio's one-byte answer is awaited in state 3 before the
    // next request.
    m_state = 3;
    sendFrame(QByteArray(1, Ack), 1);
    m_retryCount = HandshakeRetries;
}

void ProgrammingProtocol::sendReadRequest()
{
    m_state = 4;
    const QByteArray frame = blockHeader(ReadOp, m_next, ReadBlock);
    // m_next moves on when the request goes out; progress and the end test in state 3 both use it.
    m_next += ReadBlock;
    sendFrame(frame, DataHeader + ReadBlock);
    m_retryCount = HandshakeRetries;
}

void ProgrammingProtocol::sendWriteBlock()
{
    m_state = 3;
    const int address = m_next;
    QByteArray frame = blockHeader(WriteOp, address, WriteBlock);
    frame.append(reinterpret_cast<const char *>(m_image.data() + address), WriteBlock);
    const int passwordAt = ImageMap::Password - address;
    // The new password replaces bytes only in the block that holds the whole field: passwordAt
    // must lie from 0 to WriteBlock minus PasswordSize, and characters beyond the typed ones
    // become 0xFF.
    if (m_sendNewPassword && passwordAt >= 0 && passwordAt + ImageMap::PasswordSize <= WriteBlock) {
        // Only the frame carries the new password; the image keeps the old one.
        for (int i = 0; i < ImageMap::PasswordSize; ++i) {
            const char code = i < m_newPassword.size() ? m_newPassword.at(i).toLatin1() : '\xFF';
            frame[DataHeader + passwordAt + i] = code;
        }
    }
    m_next += WriteBlock;
    sendFrame(frame, 1);
    m_retryCount = HandshakeRetries;
}

void ProgrammingProtocol::updateProgress()
{
    const double fraction = std::min(1.0, static_cast<double>(m_next) / m_end);
    emit progressChanged(fraction, tr("Complete:") + percentText(fraction));
}

void ProgrammingProtocol::finishTransfer()
{
    // A threshold of 0 stops further replies from being reported; after EndDelay, tick() runs
    // completeTransfer.
    m_port.setReceiveThreshold(0);
    m_port.send(QByteArray(1, EndByte));
    // The radio gets a moment to take the end byte before the port closes.
    m_endWait = true;
    scheduleTick(EndDelay);
}

void ProgrammingProtocol::completeTransfer()
{
    m_endWait = false;
    m_port.close();
    if (m_direction == TransferDirection::Read) {
        // The staging copy replaces the image only now, so a read that fails part-way leaves the
        // image as it was.
        m_image = m_staging;
    }
    // Identify completes without marking a transfer as succeeded in AppState; finished(true)
    // follows from the tick after ResultDelay.
    if (m_direction != TransferDirection::Identify)
        m_app.transferSucceeded = true;
    m_succeeded = true;
    m_finished = true;
    scheduleTick(ResultDelay);
}

void ProgrammingProtocol::badReply()
{
    // A failed reply check while a prompt is open must not open a second prompt.
    if (m_promptOpen)
        return;
    connectionPrompt(false);
}

void ProgrammingProtocol::connectionPrompt(bool closePortOnCancel)
{
    m_retryCount = 0;
    m_awaitingReply = false;
    stopTick();
    m_promptOpen = true;
    const PromptAnswer answer = m_prompter.ask(PromptIcon::Error, PromptButtons::RetryCancel,
                                               AppTitle(),
                                               tr("Check connection!Retry or cancel?"));
    m_promptOpen = false;
    if (answer == PromptAnswer::Retry) {
        startTransfer();
        return;
    }
    // A bad reply leaves the port open on cancel; a lost port or exhausted retries close it.
    if (closePortOnCancel)
        m_port.close();
    endSoon();
}

// Ends as unsuccessful: m_succeeded stays false, so the 1 ms tick emits finished(false).
void ProgrammingProtocol::endSoon()
{
    m_port.setReceiveThreshold(0);
    m_state = 0;
    m_awaitingReply = false;
    m_finished = true;
    scheduleTick(1ms);
}

void ProgrammingProtocol::onPortLost()
{
    // After the end byte every block is in; the port was about to close anyway.
    if (m_endWait || m_promptOpen || m_state == 0)
        return;
    // Otherwise a lost port is a connection failure whose cancel also closes the port.
    connectionPrompt(true);
}

// Returns to idle without emitting finished; the pending tick is stopped, so a scheduled result
// never arrives.
void ProgrammingProtocol::abort()
{
    stopTick();
    m_state = 0;
    m_awaitingReply = false;
    m_finished = false;
    m_succeeded = false;
    m_endWait = false;
    m_port.setReceiveThreshold(0);
    m_port.close();
}

void ProgrammingProtocol::tick()
{
    // The checks run in order: end-byte delay, pending result, then reply timeout.
    stopTick();
    if (m_endWait) {
        completeTransfer();
        return;
    }
    if (m_finished) {
        m_finished = false;
        m_state = 0;
        m_awaitingReply = false;
        const bool success = m_succeeded;
        m_succeeded = false;
        emit finished(success);
        return;
    }
    if (m_awaitingReply && !m_promptOpen) {
        m_awaitingReply = false;
        if (++m_retryCount > HandshakeRetries)
            connectionPrompt(true);
        else
            startTransfer();
    }
}

// Only one tick is pending at a time; a new schedule replaces the previous interval.
void ProgrammingProtocol::scheduleTick(std::chrono::milliseconds interval)
{
    m_tickPending = true;
    m_tickInterval = interval;
    if (m_autoTick)
        m_timer.start(interval);
}

void ProgrammingProtocol::stopTick()
{
    m_tickPending = false;
    m_timer.stop();
}

} // namespace zr515
