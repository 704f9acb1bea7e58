#pragma once

#include "platform/ByteTransport.h"
#include "tools/radio/RadioCore.h"

#include <QList>

namespace zr515 {

// An in-process radio behind the transport interface. Frames the protocol
// sends go straight into a RadioCore; its answers wait in an inbox until the
// test pumps them (deliver), late ones until the next tick has passed.
class ScriptedRadioTransport : public ByteTransport
{
public:
    bool open(const QString &portName) override
    {
        ++openCount;
        lastPortName = portName;
        if (openFails)
            return false;
        m_open = true;
        return true;
    }
    void close() override
    {
        m_open = false;
        inbox.clear();
    }
    bool isOpen() const override { return m_open; }
    void send(const QByteArray &bytes) override
    {
        if (!m_open)
            return;
        sent.append(bytes);
        for (const RadioCore::Reply &reply : radio.feed(bytes)) {
            if (reply.hangUp)
                lossPending = true;
            else if (reply.delayMs > 0)
                late.append(reply.bytes);
            else
                inbox.append(reply.bytes);
        }
    }
    void setReceiveThreshold(int bytes) override { m_threshold = bytes; }
    int receiveThreshold() const override { return m_threshold; }
    void discardInput() override { inbox.clear(); }
    QString errorString() const override { return QStringLiteral("no such port"); }
    PortOpenFailure openFailure() const override { return openFails ? failure : PortOpenFailure::None; }

    // Reports the inbox when the threshold is met; false when nothing was due.
    bool deliver()
    {
        if (!m_open || m_threshold <= 0 || inbox.size() < m_threshold)
            return false;
        const QByteArray bytes = inbox;
        inbox.clear();
        emit received(bytes);
        return true;
    }
    void releaseLate()
    {
        for (const QByteArray &bytes : std::as_const(late))
            inbox.append(bytes);
        late.clear();
    }
    void loseLine()
    {
        lossPending = false;
        m_open = false;
        inbox.clear();
        emit portLost(QStringLiteral("device removed"));
    }

    RadioCore radio;
    bool openFails = false;
    PortOpenFailure failure = PortOpenFailure::NotFound;  // why, when openFails
    bool lossPending = false;
    int openCount = 0;
    QString lastPortName;
    QList<QByteArray> sent;
    QByteArray inbox;
    QList<QByteArray> late;

private:
    bool m_open = false;
    int m_threshold = 0;
};

} // namespace zr515
