// zr515-bench-batch [runs]: runs the zr515-cli executable as a user would.
// A batch write of one image to 1, 2, 4 and 8 virtual radios paced at the
// wire's speed (9600 baud), timed from start to exit, with each batch's ratio
// to one radio; and `zr515-cli dump` timed from process start to exit.

#include "storage/DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zr515;

namespace {
// Looks the executable up beside this benchmark, so zr515-cli and zr515-virtual-radio must sit in
// the same directory.
QString binary(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

// Takes the vector by value so sorting leaves the caller's copy alone. An even count averages the
// two middle values: {1,2,3,4} gives 2.5. Callers always pass at least one value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Seconds from starting the command line to its exit, or -1 when it failed.
double timeCli(const QStringList &arguments)
{
    QProcess cli;
    QElapsedTimer clock;
    clock.start();
    cli.start(binary("zr515-cli"), arguments);
    // Waits up to 120 s. A timeout, a crash and a nonzero exit code all count as failure, and the
    // child's stderr is echoed so the cause shows.
    if (!cli.waitForFinished(120000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        std::fprintf(stderr, "zr515-cli %s failed: %s\n", qPrintable(arguments.join(QLatin1Char(' '))),
                     cli.readAllStandardError().constData());
        return -1;
    }
    // The time includes starting the process, so it is what a user's script would measure.
    return clock.nsecsElapsed() / 1e9;
}

// Owns running virtual radio processes together with the port paths they printed; destroying it
// stops all of them.
class Radios
{
public:
    bool start(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto radio = std::make_unique<QProcess>();
            radio->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            radio->start(binary("zr515-virtual-radio"), {QStringLiteral("--pace")});
            // Each radio must start, and then print something, within 5 s each. The first line it
            // prints is taken as its port path. Radios already started when one fails are still
            // stopped by the destructor.
            if (!radio->waitForStarted(5000) || !radio->waitForReadyRead(5000))
                return false;
            m_paths << QString::fromLocal8Bit(radio->readLine()).trimmed();
            m_radios.push_back(std::move(radio));
        }
        return true;
    }
    ~Radios()
    {
        // Each radio is asked to end and given up to 5 s, one after another.
        for (auto &radio : m_radios) {
            radio->terminate();
            radio->waitForFinished(5000);
        }
    }
    QStringList paths() const { return m_paths; }

private:
    std::vector<std::unique_ptr<QProcess>> m_radios;
    QStringList m_paths;
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Runs defaults to 3. A non-numeric or non-positive argument turns into 0 through toInt and is
    // then raised to 1.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("image.rdat"));
    const DataFileContents blank = BuiltInDefaultData();
    // The image is the built-in default data written into a temporary directory, so the benchmark
    // needs no input file.
    if (!dir.isValid() || !WriteDataFile(image, blank.image, blank.software).isEmpty()) {
        std::fprintf(stderr, "cannot write the image file\n");
        return 1;
    }

    std::printf("batch write, radios paced at 9600 baud, median of %d runs\n", runs);
    double single = 0;
    // The count of 1 runs first, so single is set before any ratio is printed. For example, a 1.20
    // s median for one radio and 1.30 s for eight gives a ratio of 1.083.
    for (const int count : {1, 2, 4, 8}) {
        Radios radios;
        if (!radios.start(count)) {
            std::fprintf(stderr, "cannot start %d virtual radios\n", count);
            return 1;
        }
        // One write command gets every radio's path as a repeated --port, followed by the image.
        QStringList arguments{QStringLiteral("write")};
        for (const QString &path : radios.paths())
            arguments << QStringLiteral("--port") << path;
        arguments << image;
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const double t = timeCli(arguments);
            if (t < 0)
                return 1;
            times.push_back(t);
        }
        const double m = median(times);
        if (count == 1)
            single = m;
        std::printf("  %d radio(s): %.3f s  ratio to one radio %.3f\n", count, m, m / single);
    }
    std::printf("  goal: 8 radios at most 1.10 x one\n");

    std::vector<double> dumps;
    // 21 runs is an odd count, so the median is one measured run.
    for (int i = 0; i < 21; ++i) {
        const double t = timeCli({QStringLiteral("dump"), image});
        if (t < 0)
            return 1;
        dumps.push_back(t);
    }
    std::printf("dump, process start to exit: median %.1f ms (min %.1f, max %.1f) over %zu runs; goal at "
                "most 30 ms\n",
                median(dumps) * 1000, *std::min_element(dumps.begin(), dumps.end()) * 1000,
                *std::max_element(dumps.begin(), dumps.end()) * 1000, dumps.size());
    return 0;
}
