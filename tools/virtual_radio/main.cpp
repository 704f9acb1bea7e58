// zr515-virtual-radio: answers the programming protocol on a pseudo-terminal
// as the radio would, with optional wire pacing and injected faults.

#include "storage/DataFile.h"
#include "tools/radio/RadioCore.h"
#include "tools/virtual_radio/Options.h"
#include "tools/virtual_radio/PseudoTerminal.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace zr515;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {
// Set by the signal handler and polled by serve's loop, which notices it within one 200 ms read.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// One byte on a 9600 baud line: start bit, 8 data bits, stop bit.
constexpr auto ByteTime = std::chrono::duration_cast<Clock::duration>(
    std::chrono::duration<double, std::micro>(10.0 * 1e6 / 9600.0));

class Radio
{
public:
    explicit Radio(const VirtualRadioOptions &options) : m_options(options) {}

    bool load()
    {
        // Without --load the built-in default data is used. A load file that does not read as Ok
        // stops the program with exit code 1.
        DataFileContents contents = BuiltInDefaultData();
        if (!m_options.loadPath.isEmpty()) {
            const DataFileResult result = ReadDataFile(m_options.loadPath);
            if (result.status != DataFileStatus::Ok) {
                std::fprintf(stderr, "cannot load %s\n", qPrintable(m_options.loadPath));
                return false;
            }
            contents = result.contents;
        }
        m_software = contents.software;
        m_core.memory() = contents.image.bytes();
        // --vhf or --uhf takes precedence. Otherwise the band flag is 1 when the image's
        // BandFamily byte equals 0x32, and 0 otherwise.
        const bool vhf = m_options.vhf.value_or(contents.image.at(ImageMap::BandFamily) == 0x32);
        m_core.setBandFlag(vhf ? 1 : 0);
        m_core.setFaults(m_options.faults);
        return true;
    }

    void save() const
    {
        if (m_options.savePath.isEmpty())
            return;
        const QString error = WriteDataFile(m_options.savePath, RadioImage(m_core.memory()), m_software);
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));  // names the file and the reason
    }

    // Serves the line until a signal or a hang-up.
    void serve(PseudoTerminal &line)
    {
        Clock::time_point wireFree = Clock::now();
        while (!g_stop && line.isOpen()) {
            const QByteArray in = line.read(200ms);
            if (in.isEmpty())
                continue;
            if (m_options.pace) {
                // The bytes are only complete once the wire has carried them.
                wireFree = std::max(wireFree, Clock::now()) + in.size() * ByteTime;
                std::this_thread::sleep_until(wireFree);
            }
            // Comparing the completed-write count makes a save happen once per session that ended
            // with the end byte after a write, not once per write frame.
            const int writesBefore = m_core.completedWriteSessions();
            for (const RadioCore::Reply &reply : m_core.feed(in)) {
                if (reply.hangUp) {
                    // The remaining replies of this batch are dropped, and the outer loop ends
                    // because the line is no longer open.
                    line.hangUp();
                    break;
                }
                if (reply.delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
                send(line, reply.bytes, wireFree);
            }
            if (m_core.completedWriteSessions() != writesBefore)
                save();
        }
    }

private:
    void send(PseudoTerminal &line, const QByteArray &bytes, Clock::time_point &wireFree)
    {
        if (!m_options.pace) {
            line.write(bytes);
            return;
        }
        // Each byte goes out alone in its own slot. wireFree is shared with serve, so paced input
        // and paced output queue behind each other.
        wireFree = std::max(wireFree, Clock::now());
        for (const char byte : bytes) {
            wireFree += ByteTime;
            std::this_thread::sleep_until(wireFree);
            line.write(QByteArray(1, byte));
        }
    }

    VirtualRadioOptions m_options;
    RadioCore m_core;
    SoftwareData m_software{};
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int exitCode = 0;
    const auto options = ParseVirtualRadioOptions(app.arguments(), &exitCode);
    if (!options)
        return exitCode;

    Radio radio(*options);
    if (!radio.load())
        return 1;
    PseudoTerminal line;
    const QString error = line.open();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(error));
        return 1;
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGHUP, onSignal);
    // The path is the first line on stdout and is flushed immediately, so a process reading the
    // pipe gets it before any session starts.
    std::printf("%s\n", qPrintable(line.slavePath()));
    std::fflush(stdout);

    radio.serve(line);
    // This final save also covers the exits caused by a signal or a hang-up, which leave serve
    // without saving.
    radio.save();
    return 0;
}
