#pragma once
// The programming job's link on a real serial port: QSerialPort at 9600 baud,
// no parity, 8 data bits, plus the single-shot reply time-out. A reply is handed
// on once the expected number of bytes is buffered, all buffered bytes together,
// so replies that arrive in pieces are joined.

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "core/radio/JobLink.h"
#include "platform/SerialLatency.h"

namespace mv {

class SerialTrace;

// Handshaking mode (0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS with XON/XOFF) to the
// flow control QSerialPort offers. Mode 3 has no exact equivalent and is run as
// RTS/CTS: the hardware lines are what the radio's cable needs to pass data at all,
// and XON/XOFF would swallow the bytes 0x11 and 0x13 of binary replies.
QSerialPort::FlowControl FlowControlForHandshake(int handshakeMode);
QSerialPort::StopBits StopBitsFor(int stopBits);

class SerialLink : public QObject, public JobLink {
    Q_OBJECT
public:
    static constexpr int ReplyTimeoutMs = 300;

    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Where replies and time-outs go (the job's OnReply and OnTimeout).
    void SetReplyHandler(std::function<void(const Frame&)> handler) { onReply_ = std::move(handler); }
    void SetTimeoutHandler(std::function<void()> handler) { onTimeout_ = std::move(handler); }
    // The candidates of the port search; the system's list by default.
    void SetPortLister(std::function<std::vector<std::string>()> lister) { lister_ = std::move(lister); }
    // The reply time-out; only tests and benchmarks change it.
    void SetTimeoutInterval(int ms) { timer_.setInterval(ms); }
    // Where every open, frame, reply and time-out is written; null for none. The
    // trace must outlive the link or be unset first.
    void SetTrace(SerialTrace* trace) { trace_ = trace; }
    SerialTrace* Trace() const { return trace_; }
    // The driver calls of the low-latency mode; only tests change them.
    void SetSerialFlagsAccess(std::unique_ptr<SerialFlagsAccess> access) { lowLatency_ = LowLatencyMode(std::move(access)); }

    PortOpenResult OpenPort(const PortSettings& settings) override;
    void ClosePort() override;
    bool IsPortOpen() const override { return port_.isOpen(); }
    void SendFrame(const Frame& frame, std::size_t expectedLength) override;
    void StartTimeout() override { timer_.start(); }
    void StopTimeout() override { timer_.stop(); }
    std::vector<std::string> ListPorts() override;

    bool TimeoutActive() const { return timer_.isActive(); }

Q_SIGNALS:
    void portOpened(const QString& portName, int handshakeMode, int stopBits);
    void frameSent(const QByteArray& frame);
    // A reply handed on to the job.
    void replyReceived(const QByteArray& reply);
    // The port went away while open (unplugged); the job finds out through its time-out.
    void portLost();

private:
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);
    // The driver's flags from before the open back, while the device is still open.
    void RestoreLatency();

    QSerialPort port_;
    QTimer timer_;
    std::size_t expected_ = 1;
    std::function<void(const Frame&)> onReply_;
    std::function<void()> onTimeout_;
    std::function<std::vector<std::string>()> lister_;
    SerialTrace* trace_ = nullptr;
    LowLatencyMode lowLatency_;
};

// The group whose members may open the device when the system refused it for lack
// of permission ("dialout" when it cannot be told); empty when the device is
// accessible and the refusal had another cause (a lock held by another program).
std::string PermissionGroupFor(const std::string& devicePath);

}  // namespace mv
