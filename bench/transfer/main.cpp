// zr515-bench-transfer [runs]: times whole reads and writes against the
// virtual radio paced at the wire's speed and compares them with the time
// the wire itself needs.

#include "link/ProgrammingProtocol.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zr515;

namespace {
// Each byte takes 10 bit times on a 9600 baud line, about 1.042 ms.
constexpr double ByteSeconds = 10.0 / 9600.0;
// At that rate 1204 read bytes take about 1.254 s and 1028 write bytes about 1.071 s.
constexpr int ReadWireBytes = 1204;   // handshake ... 16 x (4 + 68 + 1 + 1) ... end byte
constexpr int WriteWireBytes = 1028;  // handshake ... 48 x (20 + 1) ... end byte
// Two waits of 100 ms each, the "2 x 100 ms" shown in the report.
constexpr double ProtocolWaits = 0.2; // end byte -> close, close -> result

// Takes a copy and sorts it; an even count averages the two middle values. Callers pass a
// non-empty vector.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// One transfer; returns seconds, or a negative number when it failed.
double timeTransfer(const QString &portName, TransferDirection direction)
{
    // Every transfer gets a fresh state, port, prompter and protocol, so no run inherits anything
    // from the one before.
    AppState state;
    ScriptedPrompter prompter;
    SerialPort port;
    ProgrammingProtocol protocol(state, port, prompter);
    protocol.setPortName(portName);
    bool success = false;
    QEventLoop loop;
    // The local loop runs until finished fires. A start that fails returns before the loop, so the
    // benchmark never waits on a transfer that never began.
    QObject::connect(&protocol, &ProgrammingProtocol::finished, &loop, [&](bool ok) {
        success = ok;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    if (!protocol.start(direction))
        return -1;
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    // A transfer that reports success but shows any prompter message still counts as a failure.
    return success && prompter.messages.isEmpty() ? seconds : -1;
}

void report(const char *name, const std::vector<double> &runs, int wireBytes)
{
    // For example, a read median of 1.500 s against a wire time of 1.254 s gives 1.196. Against
    // 1.454 s, once the 0.2 s of waits are added, it gives 1.032.
    const double wire = wireBytes * ByteSeconds;
    const double m = median(runs);
    std::printf("%-6s median %.3f s over %zu runs (min %.3f, max %.3f)\n", name, m, runs.size(),
                *std::min_element(runs.begin(), runs.end()),
                *std::max_element(runs.begin(), runs.end()));
    std::printf("       wire %.3f s: ratio %.3f; wire + 2 x 100 ms = %.3f s: ratio %.3f\n", wire,
                m / wire, wire + ProtocolWaits, m / (wire + ProtocolWaits));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QProcess radio;
    radio.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zr515-virtual-radio")));
    radio.setArguments({QStringLiteral("--pace")});
    radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radio.start();
    if (!radio.waitForStarted(5000) || !radio.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start the virtual radio\n");
        return 1;
    }
    // The first line the radio prints is taken as the path of its port.
    const QString path = QString::fromLocal8Bit(radio.readLine()).trimmed();
    std::printf("virtual radio on %s, paced at 9600 baud\n", qPrintable(path));

    int status = 0;
    for (const TransferDirection direction : {TransferDirection::Read, TransferDirection::Write}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const double t = timeTransfer(path, direction);
            if (t < 0) {
                std::fprintf(stderr, "transfer failed\n");
                status = 1;
                // The first failure ends that direction's runs and sets status 1, but the other
                // direction still runs. Times gathered before the failure are still reported.
                break;
            }
            times.push_back(t);
        }
        if (!times.empty())
            report(direction == TransferDirection::Read ? "read" : "write", times,
                   direction == TransferDirection::Read ? ReadWireBytes : WriteWireBytes);
    }
    radio.terminate();
    radio.waitForFinished(5000);
    return status;
}
