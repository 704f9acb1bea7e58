#pragma once

#include "platform/PortAccess.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace zr515 {

// The narrow byte pipe the programming protocol talks through: a serial port
// in the program, a scripted radio in tests. Replies are reported whole: once
// at least receiveThreshold() bytes wait, all waiting bytes come in one
// received() signal. A threshold of 0 reports nothing: nobody awaits a
// reply then, and what arrives may be dropped.
class ByteTransport : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ByteTransport)

public:
    explicit ByteTransport(QObject *parent = nullptr) : QObject(parent) {}
    ~ByteTransport() override = default;

    // Opens the named port; false (with errorString()) when that fails.
    virtual bool open(const QString &portName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void send(const QByteArray &bytes) = 0;
    virtual void setReceiveThreshold(int bytes) = 0;
    virtual int receiveThreshold() const = 0;
    // Drops bytes that arrived but were not yet reported.
    virtual void discardInput() = 0;
    virtual QString errorString() const = 0;
    // Why the last open() failed; transports that cannot tell say Other.
    virtual PortOpenFailure openFailure() const { return PortOpenFailure::Other; }

signals:
    void received(const QByteArray &bytes);
    // The open port stopped working (cable pulled out, device gone). The
    // transport has closed itself; open() may be tried again.
    void portLost(const QString &reason);
};

} // namespace zr515
