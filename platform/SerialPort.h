#pragma once

#include "platform/ByteTransport.h"

#include <QSerialPort>

namespace zr515 {

// What QSerialPort's error after a failed open() means to the user.
PortOpenFailure OpenFailureOf(QSerialPort::SerialPortError error);

// The programming cable: a serial port at 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control, raw bytes. Port names are the system's own
// ("COM3", "/dev/ttyUSB0", a pseudo-terminal path).
//
// Input is bounded: while no reply is awaited (threshold 0) whatever the
// device sends is read and dropped, and at most MaxBuffered bytes are ever
// held, so a device that keeps sending cannot make memory grow.
class SerialPort : public ByteTransport
{
    Q_OBJECT
    Q_DISABLE_COPY(SerialPort)

public:
    static constexpr qint64 MaxBuffered = 4096;  // far more than the longest reply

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
    // Bytes received and held, not yet reported or dropped.
    qint64 bufferedBytes() const { return m_port.isOpen() ? m_port.bytesAvailable() : 0; }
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
