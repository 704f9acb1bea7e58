#pragma once

#include "cli/ImageFields.h"
#include "link/ProgrammingProtocol.h"
#include "model/AppState.h"
#include "platform/Prompter.h"
#include "platform/SerialPort.h"

#include <QObject>

namespace zr515 {

// Answers the protocol's questions without a person: the band question
// with --force-band, every other prompt by giving up. It remembers what it
// was asked so that the failure can be told in words.
class CliPrompter : public Prompter
{
public:
    enum class Asked { Nothing, CannotOpen, Connection, Band };

    explicit CliPrompter(bool forceBand)
        : m_forceBand(forceBand)
    {
    }
    PromptAnswer ask(PromptIcon icon, PromptButtons buttons, const QString &caption,
                     const QString &text) override;

    Asked asked() const { return m_asked; }
    void reset() { m_asked = Asked::Nothing; }

private:
    bool m_forceBand;
    Asked m_asked = Asked::Nothing;
};

// What to do with one radio.
enum class RadioTask {
    Identify, // handshake and identification only
    Read,     // the whole memory
    Write,    // the image, optionally read back and compared
    Verify,   // read and compare with the image
};

struct RadioJobOptions
{
    RadioTask task = RadioTask::Read;
    RadioImage image; // what a write sends, what a verify compares with
    bool forceBand = false;
    bool verifyAfterWrite = false;
    bool sendNewPassword = false;
    QString newPassword;
};

// One radio on one port: its own protocol, port and prompter, so that any
// number of jobs run side by side in one event loop.
class RadioJob : public QObject
{
    Q_OBJECT

public:
    RadioJob(const QString &portName, const RadioJobOptions &options, QObject *parent = nullptr);

    void start();

    QString portName() const { return m_portName; }
    bool isDone() const { return m_done; }
    bool succeeded() const { return m_succeeded; }
    QString failure() const { return m_failure; }  // why it failed, in words
    RadioImage memory() const { return m_memory; } // what a read or verify read
    bool radioIsVhf() const { return m_protocol.radioIsVhf(); }
    // Differences a verify found (file -> radio), or a write's read-back.
    const QList<Difference> &differences() const { return m_differences; }

signals:
    void progress(double fraction, const QString &status);
    void done();

private:
    void startPhase(TransferDirection direction);
    void onProgress(double fraction);
    void onFinished(bool success);
    void fail(const QString &reason);
    QString failureInWords() const;
    RadioImage imageAsSent() const;

    QString m_portName;
    RadioJobOptions m_options;
    AppState m_state;
    SerialPort m_port;
    CliPrompter m_prompter;
    ProgrammingProtocol m_protocol;
    bool m_readBack = false; // the second phase of a write with --verify
    double m_phaseFraction = 0;
    bool m_done = false;
    bool m_succeeded = false;
    QString m_failure;
    RadioImage m_memory;
    QList<Difference> m_differences;
};

} // namespace zr515
