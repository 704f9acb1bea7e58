// A hostile radio: the programming protocol gets arbitrary bytes as replies,
// ticks (time-outs) and lost lines at arbitrary moments, and a user who
// answers its prompts at random, in reads and in writes. Besides not
// crashing, a write must never change the image, and a read that did not
// complete must leave it as it was.

#include "link/ProgrammingProtocol.h"
#include "platform/ByteTransport.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace zr515;

namespace {
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_at++]; }
    QByteArray bytes(size_t count)
    {
        count = std::min(count, m_size - m_at);
        const QByteArray taken(reinterpret_cast<const char *>(m_data + m_at), static_cast<qsizetype>(count));
        m_at += count;
        return taken;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Keeps to the transport's promise: replies are reported once at least the
// threshold waits, all waiting bytes at once.
class HostileLine : public ByteTransport
{
public:
    bool open(const QString &) override { return m_open = opens; }
    void close() override
    {
        m_open = false;
        m_inbox.clear();
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override { sent += bytes.size(); }
    void setReceiveThreshold(int bytes) override { m_threshold = bytes; }
    int receiveThreshold() const override { return m_threshold; }
    void discardInput() override { m_inbox.clear(); }
    QString errorString() const override { return QStringLiteral("gone"); }

    void arrive(const QByteArray &bytes)
    {
        if (!m_open)
            return;
        m_inbox += bytes;
        if (m_threshold > 0 && m_inbox.size() >= m_threshold) {
            const QByteArray reply = m_inbox;
            m_inbox.clear();
            emit received(reply);
        }
    }
    void lose()
    {
        if (!m_open)
            return;
        close();
        emit portLost(QStringLiteral("unplugged"));
    }

    bool opens = true;
    qint64 sent = 0;

private:
    bool m_open = false;
    int m_threshold = 0;
    QByteArray m_inbox;
};

class RandomUser : public Prompter
{
public:
    explicit RandomUser(Input &input)
        : m_input(input)
    {
    }
    PromptAnswer ask(PromptIcon, PromptButtons buttons, const QString &, const QString &) override
    {
        // A user who keeps pressing Retry is let go after a while.
        const bool yes = ++m_asked < 64 && (m_input.byte() & 1);
        switch (buttons) {
        case PromptButtons::Ok:
            return PromptAnswer::Ok;
        case PromptButtons::OkCancel:
            return yes ? PromptAnswer::Ok : PromptAnswer::Cancel;
        case PromptButtons::RetryCancel:
            return yes ? PromptAnswer::Retry : PromptAnswer::Cancel;
        case PromptButtons::SaveDiscardCancel:
        case PromptButtons::RestoreDiscard:
            return PromptAnswer::Cancel;
        }
        return PromptAnswer::Cancel;
    }

private:
    Input &m_input;
    int m_asked = 0;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input input(data, size);
    const uint8_t setup = input.byte();
    const TransferDirection direction = (setup & 1) ? TransferDirection::Write : TransferDirection::Read;

    AppState state;
    RadioImage before;
    for (int i = 0; i < ImageMap::Size; ++i)
        before.set(i, static_cast<uint8_t>(i * 7 + setup));
    HostileLine line;
    line.opens = (setup & 0x80) == 0;
    RandomUser user(input);
    ProgrammingProtocol protocol(state, line, user);
    protocol.setImage(before);
    protocol.setAutoTick(false);
    protocol.setPortName(QStringLiteral("fuzz"));
    protocol.setNewPassword(setup & 2, QStringLiteral("123456"));
    int successes = 0;
    int endings = 0;
    QObject::connect(&protocol, &ProgrammingProtocol::finished, [&](bool success) {
        ++endings;
        successes += success ? 1 : 0;
    });

    protocol.start(direction);
    for (int step = 0; step < 20000 && !input.atEnd(); ++step) {
        const uint8_t op = input.byte();
        switch (op & 7) {
        case 0:
        case 1:
            if (protocol.tickPending())
                protocol.tick();
            break;
        case 7:
            line.lose();
            break;
        case 6:
            if (!protocol.isBusy())
                protocol.start(direction);
            break;
        default:
            line.arrive(input.bytes(op >> 3));
            break;
        }
    }
    // Let whatever was under way run out by time-outs alone.
    for (int step = 0; step < 1000 && protocol.tickPending(); ++step)
        protocol.tick();

    check(successes <= endings, "a success is an ending");
    if (direction == TransferDirection::Write || successes == 0)
        check(protocol.image() == before, "only a completed read changes the image");
    check(state.transferSucceeded == (successes > 0), "success is reported as it happened");
    return 0;
}
