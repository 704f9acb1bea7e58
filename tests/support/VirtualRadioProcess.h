#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

namespace zr515 {

// Runs the zr515-virtual-radio tool (found through ZR515_BIN_DIR) and reads
// the pseudo-terminal path it prints first.
class VirtualRadioProcess
{
public:
    ~VirtualRadioProcess() { stop(); }

    bool start(const QStringList &arguments)
    {
        const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZR515_BIN_DIR"));
        m_process.setProgram(QDir(dir).filePath(QStringLiteral("zr515-virtual-radio")));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return false;
        }
        m_path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return !m_path.isEmpty();
    }

    // Ends the radio the way a user would (it saves on the way out).
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QString path() const { return m_path; }

private:
    QProcess m_process;
    QString m_path;
};

} // namespace zr515
