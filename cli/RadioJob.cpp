/*
 * Runs a ProgrammingProtocol against one serial port without a person at the keyboard. start picks
 * the transfer direction. The protocol's progressChanged and finished signals drive onProgress and
 * onFinished, and RadioJob re-emits them as progress and done. A write with --verify runs in two
 * phases: the write, then a read-back compared against the bytes actually sent. On failure,
 * failureInWords turns what the CliPrompter was asked, together with how far the phase got, into a
 * message.
 */
#include "cli/RadioJob.h"

#include "platform/PortAccess.h"

#include "cli/CliText.h"
#include "model/ModelSignature.h"

#include <QTimer>

#include <cmath>

namespace zr515 {

// Caption and text are ignored; the answer depends only on the buttons and the icon.
PromptAnswer CliPrompter::ask(PromptIcon icon, PromptButtons buttons, const QString &, const QString &)
{
    switch (buttons) {
    case PromptButtons::OkCancel:
        // The only question with these buttons: write to a radio of the other band?
        if (m_forceBand)
            return PromptAnswer::Ok;
        // Recording Band lets failureInWords explain the band mismatch instead of reporting a
        // broken connection.
        m_asked = Asked::Band;
        return PromptAnswer::Cancel;
    case PromptButtons::RetryCancel:
        m_asked = Asked::Connection;
        return PromptAnswer::Cancel;
    case PromptButtons::Ok:
        // An Ok prompt with an error icon is taken as the port-open report; other Ok prompts are
        // acknowledged and leave m_asked unchanged.
        if (icon == PromptIcon::Error)
            m_asked = Asked::CannotOpen;
        return PromptAnswer::Ok;
    case PromptButtons::SaveDiscardCancel:
    case PromptButtons::RestoreDiscard:
        // Questions of the windowed program only.
        return PromptAnswer::Cancel;
    }
    return PromptAnswer::Cancel;
}

// m_state, m_port and m_prompter are declared before m_protocol, so they already exist when the
// protocol is constructed with references to them.
RadioJob::RadioJob(const QString &portName, const RadioJobOptions &options, QObject *parent)
    : QObject(parent)
    , m_portName(portName)
    , m_options(options)
    , m_prompter(options.forceBand)
    , m_protocol(m_state, m_port, m_prompter)
{
    m_protocol.setPortName(portName);
    connect(&m_protocol, &ProgrammingProtocol::progressChanged, this,
            [this](double fraction) { onProgress(fraction); });
    connect(&m_protocol, &ProgrammingProtocol::finished, this, &RadioJob::onFinished);
}

// Verify reads just as Read does; the comparison happens in onFinished. Only a write gives the
// protocol the image and the password before it starts.
void RadioJob::start()
{
    switch (m_options.task) {
    case RadioTask::Identify:
        startPhase(TransferDirection::Identify);
        break;
    case RadioTask::Read:
    case RadioTask::Verify:
        startPhase(TransferDirection::Read);
        break;
    case RadioTask::Write:
        m_protocol.setImage(m_options.image);
        m_protocol.setNewPassword(m_options.sendNewPassword, m_options.newPassword);
        startPhase(TransferDirection::Write);
        break;
    }
}

// The prompter is reset for each phase, so that a read-back failure is not explained by the write
// phase's prompts. The first progress value is 0.5 for the read-back phase and 0 otherwise.
void RadioJob::startPhase(TransferDirection direction)
{
    m_prompter.reset();
    m_phaseFraction = 0;
    emit progress(m_readBack ? 0.5 : 0.0, QString());
    // A port that cannot be opened is reported through the prompter and
    // ends in finished(false) from the event loop.
    m_protocol.start(direction);
}

void RadioJob::onProgress(double fraction)
{
    m_phaseFraction = fraction;
    const bool twoPhases = m_options.task == RadioTask::Write && m_options.verifyAfterWrite;
    // With two phases each phase fills half of the bar. For example, a read-back at fraction 0.4
    // gives 0.5 + 0.2 = 0.7. Every other task reports the fraction unchanged.
    const double whole = twoPhases ? (m_readBack ? 0.5 : 0.0) + fraction / 2 : fraction;
    QString status;
    if (m_options.task == RadioTask::Write)
        status = m_readBack ? Cli::tr("reading back") : Cli::tr("writing");
    else if (m_options.task != RadioTask::Identify)
        status = Cli::tr("reading");
    emit progress(whole, status);
}

// Any failed phase ends the job through fail. Success either stores what was read, schedules the
// read-back, or completes the job.
void RadioJob::onFinished(bool success)
{
    if (!success) {
        fail(failureInWords());
        return;
    }
    switch (m_options.task) {
    case RadioTask::Identify:
        break;
    case RadioTask::Read:
        m_memory = m_protocol.image();
        break;
    case RadioTask::Verify:
        m_memory = m_protocol.image();
        m_differences = CompareImages(m_options.image, m_memory, ImageMap::WritableSize);
        break;
    case RadioTask::Write:
        // On the first finish of a verified write the job is not done yet: it switches to the
        // read-back phase, and done is not emitted.
        if (m_options.verifyAfterWrite && !m_readBack) {
            m_readBack = true;
            // Let the protocol finish its own tidying before it starts again.
            QTimer::singleShot(0, this, [this] { startPhase(TransferDirection::Read); });
            return;
        }
        if (m_readBack) {
            m_memory = m_protocol.image();
            // The read-back is compared with imageAsSent rather than the options' image, because a
            // new password changes the bytes that were written.
            m_differences = CompareImages(imageAsSent(), m_memory, ImageMap::WritableSize);
            if (!m_differences.isEmpty()) {
                fail(Cli::tr("the radio on %1 does not hold what was written (differences: %2)")
                         .arg(m_portName)
                         .arg(m_differences.size()));
                return;
            }
        }
        break;
    }
    // Only this path emits the final progress of 1.0; fail leaves the last reported progress as it
    // was.
    m_succeeded = true;
    m_done = true;
    emit progress(1.0, QString());
    emit done();
}

void RadioJob::fail(const QString &reason)
{
    m_failure = reason;
    m_succeeded = false;
    m_done = true;
    emit done();
}

// The explanation depends on the last prompt: an open failure, then a band refusal, then a
// transfer that ended with no prompt at all. A connection prompt is judged by how far the phase
// got.
QString RadioJob::failureInWords() const
{
    const QString hint = Cli::tr("check the cable, and that the radio is on");
    switch (m_prompter.asked()) {
    case CliPrompter::Asked::CannotOpen:
        // A refusal says why and how to fix it, as the window does.
        if (m_port.openFailure() == PortOpenFailure::AccessDenied)
            return PortAccessDeniedMessage(m_portName);
        return Cli::tr("cannot open %1: %2").arg(m_portName, m_port.errorString());
    case CliPrompter::Asked::Band: {
        // The file's band is read from the image's band-code byte; the radio's band comes from the
        // protocol.
        const bool imageVhf = m_options.image.at(ImageMap::BandCode) == Signature::CodeVhf;
        const QString vhf = QStringLiteral("VHF");
        const QString uhf = QStringLiteral("UHF");
        return Cli::tr("the radio on %1 is %2 but the file is %3; nothing was written "
                       "(--force-band writes anyway)")
            .arg(m_portName, radioIsVhf() ? vhf : uhf, imageVhf ? vhf : uhf);
    }
    case CliPrompter::Asked::Connection:
    case CliPrompter::Asked::Nothing:
        break;
    }
    if (m_prompter.asked() == CliPrompter::Asked::Nothing)
        return Cli::tr("the transfer on %1 ended without success").arg(m_portName);
    // Zero progress in the first phase means the radio never answered. During the read-back the
    // write has already happened, so the message reports a broken connection instead.
    if (m_phaseFraction <= 0 && !m_readBack)
        return Cli::tr("no answer on %1: %2").arg(m_portName, hint);
    // Example: a phase fraction of 0.374 gives lround(37.4) = 37, shown as 37%.
    const int percent = static_cast<int>(std::lround(m_phaseFraction * 100));
    QString reason =
        Cli::tr("the connection on %1 broke off at %2%: %3").arg(m_portName).arg(percent).arg(hint);
    // Only a break during the write phase can leave the radio partly written.
    if (m_options.task == RadioTask::Write && !m_readBack)
        reason += Cli::tr("; the radio may now hold part of the new configuration, write it again");
    return reason;
}

RadioImage RadioJob::imageAsSent() const
{
    // The write frame carries the new password in place of the image's.
    RadioImage sent = m_options.image;
    if (m_options.sendNewPassword) {
        // The password is cut to PasswordSize characters, and the slots after its last character
        // are filled with ImageMap::Empty.
        const QString password = m_options.newPassword.left(ImageMap::PasswordSize);
        for (int i = 0; i < ImageMap::PasswordSize; ++i)
            sent.set(ImageMap::Password + i,
                     i < password.size() ? static_cast<uint8_t>(password.at(i).toLatin1()) : ImageMap::Empty);
    }
    return sent;
}

} // namespace zr515
