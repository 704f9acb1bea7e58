// The commands that talk to radios: ports, read, write and verify.

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ImageFiles.h"
#include "cli/RadioBatch.h"
#include "cli/RadioJob.h"
#include "platform/PortProber.h"

#include <QDir>

#include <memory>
#include <vector>

namespace zr515 {

namespace {
// The option name shared by ports, read, write and verify; write accepts it several times, while
// read and verify use its single value.
const QString PortOption = QStringLiteral("port");

// Runs one job per port side by side; the jobs live as long as the result.
class Batch
{
public:
    // One job per port in the order given. Each job holds its own protocol, port and prompter, so
    // the jobs in a batch never share transfer state.
    Batch(const QStringList &ports, const RadioJobOptions &options)
    {
        for (const QString &port : ports)
            m_jobs.push_back(std::make_unique<RadioJob>(port, options));
    }

    // The raw pointers handed to RunRadioJobs stay valid because m_jobs keeps ownership for the
    // batch's lifetime. withProgress false runs the jobs without progress lines, as the port probe
    // does.
    void run(Console &console, bool withProgress = true)
    {
        QList<RadioJob *> jobs;
        for (const auto &job : m_jobs)
            jobs << job.get();
        RunRadioJobs(jobs, console, withProgress);
    }

    const std::vector<std::unique_ptr<RadioJob>> &jobs() const { return m_jobs; }

private:
    std::vector<std::unique_ptr<RadioJob>> m_jobs;
};

// asErrors sends the lines to the error stream, as a failed write does; a verify that finds
// differences prints them as results instead.
void printDifferences(Console &console, const RadioJob &job, bool asErrors)
{
    for (const Difference &difference : job.differences()) {
        const QString line = QStringLiteral("  ") + DifferenceLine(difference);
        if (asErrors)
            console.error(line);
        else
            console.result(line);
    }
}
} // namespace

// The prober is given every --port value; --probe decides whether the ports are only listed or are
// also asked for a radio.
int RunPorts(const Arguments &arguments, Console &console)
{
    SystemPortProber prober(arguments.values(PortOption));
    return ListPorts(prober, arguments.isSet(QStringLiteral("probe")), console);
}

// An empty port list and ports where no radio answers are both reported as results, and every path
// returns ExitSuccess. With probing, all ports are identified at once and without progress lines;
// only then is each one reported, in port order.
int ListPorts(PortProber &prober, bool probe, Console &console)
{
    const QStringList ports = prober.availablePorts();
    if (ports.isEmpty()) {
        console.result(Cli::tr("no serial port can be opened"));
        return ExitSuccess;
    }
    if (!probe) {
        for (const QString &port : ports)
            console.result(port);
        return ExitSuccess;
    }
    RadioJobOptions options;
    options.task = RadioTask::Identify;
    Batch batch(ports, options);
    batch.run(console, false);
    for (const auto &job : batch.jobs()) {
        if (job->succeeded())
            console.result(
                Cli::tr("%1: ZR515 radio, %2")
                    .arg(job->portName(), job->radioIsVhf() ? QStringLiteral("VHF") : QStringLiteral("UHF")));
        else
            console.result(Cli::tr("%1: no radio answers").arg(job->portName()));
    }
    return ExitSuccess;
}

// Reads from one port only: the batch is built from the single value of --port.
int RunRead(const Arguments &arguments, Console &console)
{
    const QString output = arguments.value(QStringLiteral("output"));
    RadioJobOptions options;
    options.task = RadioTask::Read;
    Batch batch({arguments.value(PortOption)}, options);
    batch.run(console);
    // front() always exists because the batch was built from a one-element list.
    const RadioJob &job = *batch.jobs().front();
    if (!job.succeeded()) {
        console.error(job.failure());
        return ExitRadio;
    }
    // The software block is that of a new file, as after a read in the window.
    DataFileContents contents = LoadDefaultData(DefaultDataPath());
    // Only the image is replaced; the rest of the saved file comes from the default data.
    contents.image = job.memory();
    if (!SaveImageFile(output, contents, console))
        return ExitFile;
    console.result(Cli::tr("%1: read, saved to %2").arg(job.portName(), QDir::toNativeSeparators(output)));
    return ExitSuccess;
}

int RunWrite(const Arguments &arguments, Console &console)
{
    const QStringList ports = arguments.values(PortOption);
    // indexOf returns the first occurrence, so any later repeat differs from its own position. For
    // example, ports [COM3, COM4, COM3] fail at i = 2, because indexOf gives 0. This is checked
    // before any file is loaded or any port is opened.
    for (int i = 0; i < ports.size(); ++i)
        if (ports.indexOf(ports.at(i)) != i)
            return UsageError(console, Cli::tr("port %1 is given twice").arg(ports.at(i)), "write");

    RadioJobOptions options;
    options.task = RadioTask::Write;
    options.forceBand = arguments.isSet(QStringLiteral("force-band"));
    options.verifyAfterWrite = arguments.isSet(QStringLiteral("verify"));
    if (arguments.isSet(QStringLiteral("new-password"))) {
        const QString password = arguments.value(QStringLiteral("new-password"));
        // Each character must have a code below ImageMap::Empty. The write later stores the
        // password as single bytes, with Empty filling any unused slots.
        if (password.size() > ImageMap::PasswordSize)
            return UsageError(
                console, Cli::tr("the new password has at most %1 characters").arg(ImageMap::PasswordSize),
                "write");
        for (const QChar c : password)
            if (c.unicode() >= ImageMap::Empty)
                return UsageError(console, Cli::tr("the new password cannot hold the character %1").arg(c),
                                  "write");
        options.sendNewPassword = true;
        options.newPassword = password;
    }
    // The image file is loaded only after every option has passed, so a usage error never reads
    // the file.
    const auto contents = LoadImageFile(arguments.positionals.at(0), console);
    if (!contents)
        return ExitFile;
    options.image = contents->image;

    Batch batch(ports, options);
    batch.run(console);
    // A failing job does not stop the loop, so every port is reported, and a single failure makes
    // the exit code ExitRadio.
    bool allWritten = true;
    for (const auto &job : batch.jobs()) {
        if (job->succeeded()) {
            console.result(options.verifyAfterWrite ? Cli::tr("%1: written and verified").arg(job->portName())
                                                    : Cli::tr("%1: written").arg(job->portName()));
            continue;
        }
        allWritten = false;
        console.error(job->failure());
        printDifferences(console, *job, true);
    }
    return allWritten ? ExitSuccess : ExitRadio;
}

// There are three outcomes: ExitRadio when the read fails, ExitSuccess when the writable area
// matches, and ExitDifferences when the read works but the memory differs from the file.
int RunVerify(const Arguments &arguments, Console &console)
{
    const QString path = arguments.positionals.at(0);
    const auto contents = LoadImageFile(path, console);
    if (!contents)
        return ExitFile;
    RadioJobOptions options;
    options.task = RadioTask::Verify;
    options.image = contents->image;
    Batch batch({arguments.value(PortOption)}, options);
    batch.run(console);
    const RadioJob &job = *batch.jobs().front();
    if (!job.succeeded()) {
        console.error(job.failure());
        return ExitRadio;
    }
    if (job.differences().isEmpty()) {
        console.result(
            Cli::tr("%1: the radio matches %2").arg(job.portName(), QDir::toNativeSeparators(path)));
        return ExitSuccess;
    }
    // The count comes before the list, and each difference is printed in file -> radio order.
    console.result(Cli::tr("%1: differences from the file (file -> radio): %2")
                       .arg(job.portName())
                       .arg(job.differences().size()));
    printDifferences(console, job, false);
    return ExitDifferences;
}

} // namespace zr515
