#pragma once

#include "model/AppState.h"
#include "model/RadioImage.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace zr515 {

class ByteTransport;
class Prompter;

// Identify only asks the radio who it is (handshake and identification) and
// ends the session without reading or writing a byte of its memory.
enum class TransferDirection { Read, Write, Identify };

// The radio programming protocol as a state machine without widgets: the
// handshake, identification, 64-byte reads or 16-byte writes, retries,
// time-outs, progress and the end byte. It talks through a ByteTransport and
// asks questions through a Prompter. Time comes in as tick(): by default an
// internal one-shot timer calls it; tests switch that off and call tick()
// themselves whenever tickPending() says a tick is due.
//
// A write sends the image given by setImage(). A read collects the radio's
// memory in a staging copy that becomes image() only once the whole read has
// completed, so a failed, cancelled or interrupted read leaves it as it was.
class ProgrammingProtocol : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ProgrammingProtocol)

public:
    static constexpr std::chrono::milliseconds DefaultReplyTimeout{1000};
    static constexpr std::chrono::milliseconds EndDelay{100};     // end byte -> close
    static constexpr std::chrono::milliseconds ResultDelay{100};  // close -> result
    static constexpr int HandshakeRetries = 10;

    ProgrammingProtocol(AppState &state, ByteTransport &transport, Prompter &prompter,
                        QObject *parent = nullptr);
    ~ProgrammingProtocol() override;

    void setPortName(const QString &portName) { m_portName = portName; }
    // The image a write sends; after a completed read, what was read.
    void setImage(const RadioImage &image) { m_image = image; }
    const RadioImage &image() const { return m_image; }
    QString portName() const { return m_portName; }
    // The new password a write puts into its frame for the password bytes.
    void setNewPassword(bool send, const QString &password);
    void setReplyTimeout(std::chrono::milliseconds timeout) { m_replyTimeout = timeout; }
    // false: nobody calls tick() but the owner (tests).
    void setAutoTick(bool on);

    // Starts a transfer chosen by the user. Returns true when the port is open
    // and the handshake has gone out; false when the port could not be opened
    // (the user has been told) or a transfer is already running.
    bool start(TransferDirection direction);
    // Ends a running transfer without success and releases the port (the
    // window is closing). The image stays as it was.
    void abort();
    void tick();

    bool isBusy() const;
    int state() const { return m_state; }
    int retryCount() const { return m_retryCount; }
    bool promptOpen() const { return m_promptOpen; }
    bool awaitingReply() const { return m_awaitingReply; }
    bool tickPending() const { return m_tickPending; }
    std::chrono::milliseconds tickInterval() const { return m_tickInterval; }
    TransferDirection direction() const { return m_direction; }
    // What the radio said of itself in the last identification.
    bool radioIsVhf() const { return m_radioVhf; }

    // "###%": the rounded percentage without leading zeros, so 0 gives "%".
    static QString percentText(double fraction);

signals:
    void progressChanged(double fraction, const QString &text);
    // The transfer has ended and been tidied up; on success image() holds a
    // read's result and AppState::transferSucceeded is set.
    void finished(bool success);

private:
    bool startTransfer();
    void onReceived(const QByteArray &reply);
    void onPortLost();
    void handleIdentification(const QByteArray &reply);
    void handleData(const QByteArray &reply);
    void sendReadRequest();
    void sendWriteBlock();
    void sendFrame(const QByteArray &frame, int replyBytes);
    void finishTransfer();
    void completeTransfer();
    void badReply();
    void connectionPrompt(bool closePortOnCancel);
    void endSoon();
    void updateProgress();
    void scheduleTick(std::chrono::milliseconds interval);
    void stopTick();

    AppState &m_app;
    ByteTransport &m_port;
    Prompter &m_prompter;
    QTimer m_timer;
    bool m_autoTick = true;
    bool m_tickPending = false;
    std::chrono::milliseconds m_tickInterval{0};
    std::chrono::milliseconds m_replyTimeout = DefaultReplyTimeout;

    QString m_portName;
    bool m_sendNewPassword = false;
    QString m_newPassword;

    TransferDirection m_direction = TransferDirection::Read;
    int m_state = 0;
    int m_next = 0;  // radio address of the next block
    int m_end = 0;   // end address, exclusive
    int m_retryCount = 0;
    bool m_promptOpen = false;
    bool m_awaitingReply = false;
    bool m_finished = false;
    bool m_succeeded = false;
    bool m_endWait = false;  // end byte sent, port still open for a moment
    RadioImage m_image;
    bool m_radioVhf = false;
    RadioImage m_staging;
};

} // namespace zr515
