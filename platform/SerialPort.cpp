#include "platform/SerialPort.h"

#include <QTimer>

namespace zr515 {

PortOpenFailure OpenFailureOf(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return PortOpenFailure::None;
    case QSerialPort::DeviceNotFoundError:
        return PortOpenFailure::NotFound;
    case QSerialPort::PermissionError:
        return PortOpenFailure::AccessDenied;
    default:
        return PortOpenFailure::Other;
    }
}

SerialPort::SerialPort(QObject *parent) : ByteTransport(parent)
{
    m_port.setReadBufferSize(MaxBuffered);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::deliverIfEnough);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort()
{
    // Closing from here must not emit into a half-destroyed owner.
    m_port.disconnect(this);
    if (m_port.isOpen())
        m_port.close();
}

bool SerialPort::open(const QString &portName)
{
    if (m_port.isOpen())
        m_port.close();
    m_errorString.clear();
    m_openFailure = PortOpenFailure::None;
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_errorString = m_port.errorString();
        m_openFailure = OpenFailureOf(m_port.error());
        return false;
    }
    const bool configured = m_port.setBaudRate(QSerialPort::Baud9600)
                            && m_port.setDataBits(QSerialPort::Data8)
                            && m_port.setParity(QSerialPort::NoParity)
                            && m_port.setStopBits(QSerialPort::OneStop)
                            && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        m_errorString = m_port.errorString();
        m_openFailure = PortOpenFailure::Other;
        m_port.close();
        return false;
    }
    m_port.clear();
    return true;
}

void SerialPort::close()
{
    if (!m_port.isOpen())
        return;
    // Hand the last frame (the end byte) to the driver before letting go.
    m_port.flush();
    m_port.close();
}

bool SerialPort::isOpen() const
{
    return m_port.isOpen();
}

void SerialPort::send(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return;
    m_port.write(bytes);
    // Put the frame on the line now rather than at the next event loop turn.
    m_port.flush();
}

void SerialPort::setReceiveThreshold(int bytes)
{
    m_threshold = bytes;
    // Bytes that arrived before the threshold was lowered raise no new
    // readyRead; look at them once the current handler has returned.
    if (m_threshold > 0 && !m_checkQueued && m_port.isOpen() && m_port.bytesAvailable() > 0) {
        m_checkQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_checkQueued = false;
            deliverIfEnough();
        });
    }
}

void SerialPort::discardInput()
{
    if (m_port.isOpen()) {
        m_port.readAll();
        m_port.clear(QSerialPort::Input);
    }
}

void SerialPort::deliverIfEnough()
{
    if (!m_port.isOpen())
        return;
    if (m_threshold <= 0) {
        // Nobody waits for these bytes: a transfer has ended or was
        // cancelled, or none has begun. Reading them lets more come in.
        m_port.skip(m_port.bytesAvailable());
        return;
    }
    if (m_port.bytesAvailable() < m_threshold)
        return;
    emit received(m_port.readAll());
}

void SerialPort::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::DeviceNotFoundError:  // reported by open(), not a lost port
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        return;
    default:
        break;
    }
    if (!m_port.isOpen())
        return;
    m_errorString = m_port.errorString();
    m_port.clearError();
    // A port that lost its device must be closed before it can be opened again.
    m_port.close();
    // Reported from the event loop, not from inside QSerialPort's own handler:
    // the listener may reopen the port or run a modal prompt.
    const QString reason = m_errorString;
    QTimer::singleShot(0, this, [this, reason] { emit portLost(reason); });
}

} // namespace zr515
