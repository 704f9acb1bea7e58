/*
 * Runs several radio jobs side by side and waits in a local event loop until each one has reported
 * done, keeping one progress row per job, named by its port. The rows are indexed in the order of
 * jobs.
 */
#include "cli/RadioBatch.h"

#include "cli/CliText.h"
#include "cli/Console.h"
#include "cli/RadioJob.h"

#include <QEventLoop>

namespace zr515 {

void RunRadioJobs(const QList<RadioJob *> &jobs, Console &console, bool withProgress)
{
    QStringList names;
    for (const RadioJob *job : jobs)
        names << job->portName();
    if (withProgress)
        console.startProgress(names);

    QEventLoop loop;
    // Each done signal decrements this counter, and the loop quits when it reaches zero.
    int remaining = static_cast<int>(jobs.size());
    for (int row = 0; row < jobs.size(); ++row) {
        RadioJob *job = jobs.at(row);
        if (withProgress) {
            QObject::connect(job, &RadioJob::progress, &loop,
                             [&console, row](double fraction, const QString &status) {
                                 console.setProgress(row, fraction, status);
                             });
        }
        QObject::connect(job, &RadioJob::done, &loop, [&, row, job] {
            // A finished job's row shows 100% and "done" on success, or 0% and "failed".
            if (withProgress)
                console.setProgress(row, job->succeeded() ? 1.0 : 0.0,
                                    job->succeeded() ? Cli::tr("done") : Cli::tr("failed"));
            if (--remaining == 0)
                loop.quit();
        });
    }
    for (RadioJob *job : jobs)
        job->start();
    // Skipped when there are no jobs, or when every done already fired inside start(), because
    // nothing would ever quit the loop.
    if (remaining > 0)
        loop.exec();
    // Disconnects, since the handlers capture locals of this function that are gone once it
    // returns.
    for (RadioJob *job : jobs)
        job->disconnect(&loop);
    if (withProgress)
        console.endProgress();
}

} // namespace zr515
