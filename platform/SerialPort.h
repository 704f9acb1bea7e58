#pragma once

#include "platform/ByteTransport.h"

#include <QSerialPort>

namespace zr515 {

// What QSerialPort's error after a failed open() means to the user.
PortOpenFailure OpenFailureOf(QSerialPort::SerialPortError error);

// The programming cable: a serial port at 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control, raw bytes. Port names are the system's own
// ("COM3", "/dev/ttyUSB0", a pseudo-terminal path).
class SerialPort : public ByteTransport
{
    Q_OBJECT
    Q_DISABLE_COPY(SerialPort)

public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    bool open(const QString &portName) override;
    void close() override;
    bool isOpen() const override;
    void send(const QByteArray &bytes) override;
    void setReceiveThreshold(int bytes) override;
    int receiveThreshold() const override { return m_threshold; }
    void discardInput() override;
    QString errorString() const override { return m_errorString; }
    PortOpenFailure openFailure() const override { return m_openFailure; }

private:
    void deliverIfEnough();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    int m_threshold = 0;
    bool m_checkQueued = false;
    QString m_errorString;
    PortOpenFailure m_openFailure = PortOpenFailure::None;
};

} // namespace zr515
