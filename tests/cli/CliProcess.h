/*
 * Runs the command-line executable as a child process and waits for it, collecting its exit code
 * and both output streams for the tests to compare.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace zr515 {

// One run of the zr515-cli executable (found through ZR515_BIN_DIR): its
// exit status and what it printed.
struct CliRun
{
    // Stays -1, with finished false, when the process does not start within five seconds.
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
};

inline CliRun RunCliProcess(const QStringList &arguments, int timeoutMs = 60000)
{
    // An unset variable gives an empty folder, and QDir of an empty path is the current folder.
    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZR515_BIN_DIR"));
    QProcess process;
    process.start(QDir(dir).filePath(QStringLiteral("zr515-cli")), arguments);
    CliRun run;
    if (!process.waitForStarted(5000))
        return run;
    // False on a timeout or a crash. Either way the process is killed, and the output it produced
    // so far is still collected.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace zr515
