#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zr515 {

// What the build tells the install tests through the environment.
inline QString buildSetting(const char *name)
{
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
}

struct ProcessResult
{
    bool started = false;
    int exitCode = -1;
    QString out;
    QString err;

    bool ok() const { return started && exitCode == 0; }
    QString report() const
    {
        return started ? QStringLiteral("exit %1\n%2%3").arg(exitCode).arg(out, err)
                       : QStringLiteral("could not start");
    }
};

// Runs a program to its end (at most two minutes).
inline ProcessResult
runProgram(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult result;
    result.started = process.waitForStarted(10000);
    if (!result.started)
        return result;
    if (!process.waitForFinished(120000))
        process.kill();
    process.waitForFinished();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A tool the tests need; empty (and the test fails saying so) when missing.
inline QString requiredTool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// The build installed into a fresh temporary prefix with cmake --install.
class InstalledTree
{
public:
    ProcessResult install()
    {
        return runProgram(buildSetting("ZR515_CMAKE"),
                          {QStringLiteral("--install"), buildSetting("ZR515_BUILD_DIR"),
                           QStringLiteral("--prefix"), m_dir.path()});
    }
    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(relative);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace zr515
