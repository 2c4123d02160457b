/*
 * Implements JobLink on a QSerialPort with a single-shot QTimer. The job calls SendFrame with the
 * reply length it expects, then starts the time-out. OnReadyRead waits until that many bytes are
 * buffered and hands all of them to onReply_; if the timer fires first, onTimeout_ runs instead.
 * Opening and closing bracket the driver's low-latency mode. A lost port is closed and reported
 * through portLost, while the job learns of it only through its time-out. An optional SerialTrace
 * records every event and must outlive the link.
 */
#include "platform/SerialLink.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/LogCategories.h"
#include "platform/PortList.h"
#include "platform/SerialTrace.h"

namespace mv {

QSerialPort::FlowControl FlowControlForHandshake(int handshakeMode)
{
    // Modes outside 0 to 3, such as 7, get no flow control.
    switch (handshakeMode) {
    case 1: return QSerialPort::SoftwareControl;
    case 2:
    case 3: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

QSerialPort::StopBits StopBitsFor(int stopBits)
{
    // Any value other than 2, including 0, gives one stop bit.
    return stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

// The default lister passes no configured extras, so only the environment's extra ports join the
// system's.
SerialLink::SerialLink(QObject* parent) : QObject(parent), lister_([] { return ListSerialPorts(); })
{
    timer_.setSingleShot(true);
    timer_.setInterval(ReplyTimeoutMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (trace_) {
            // peek leaves the bytes in the buffer, so the trace shows a partial reply without
            // consuming it.
            const QByteArray partial = port_.isOpen() ? port_.peek(port_.bytesAvailable()) : QByteArray();
            trace_->TimedOut(expected_,
                             std::string_view(partial.constData(), static_cast<std::size_t>(partial.size())));
        }
        qCDebug(lcSerial) << "no reply within" << timer_.interval() << "ms";
        if (onTimeout_) onTimeout_();
    });
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::OnReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::OnError);
}

SerialLink::~SerialLink()
{
    timer_.stop();
    if (port_.isOpen()) {
        RestoreLatency();
        port_.close();
    }
}

PortOpenResult SerialLink::OpenPort(const PortSettings& settings)
{
    // Closing first restores the previous port's driver flags before another port is opened.
    ClosePort();
    PortOpenResult result;
    // An empty name returns the default result, not opened and with no reason.
    if (settings.PortName.empty()) return result;
    port_.setPortName(QString::fromStdString(settings.PortName));
    // The line is fixed at 9600 baud, 8N; only stop bits and flow control come from the settings.
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(StopBitsFor(settings.StopBits));
    port_.setFlowControl(FlowControlForHandshake(settings.HandshakeMode));
    const bool opened = port_.open(QIODevice::ReadWrite);
    if (trace_) trace_->Opened(settings.PortName, settings.HandshakeMode, settings.StopBits, opened);
    if (!opened) {
        qCWarning(lcSerial).noquote() << "cannot open" << QString::fromStdString(settings.PortName) << ":"
                                      << port_.errorString();
        // Every failure is a failure: nothing reports a port open that is not.
        if (port_.error() == QSerialPort::PermissionError) {
            // Qt reports a port that another program holds (its lock file, or a
            // terminal opened for exclusive use) as a permission error too.
            result.Refused = true;
            result.PermissionGroup = PermissionGroupFor(settings.PortName);
        }
        result.Reason = port_.errorString().toStdString();
        // Cleared so this error is not kept for the next open.
        port_.clearError();
        return result;
    }
    qCInfo(lcSerial).noquote() << "opened" << QString::fromStdString(settings.PortName) << "9600 baud, stop bits"
                               << settings.StopBits << "handshaking" << settings.HandshakeMode;
    std::string note;
    // The outcome is only logged: the port works without low latency too.
    lowLatency_.Enable(static_cast<int>(port_.handle()), note);
    qCInfo(lcSerial).noquote() << QString::fromStdString(settings.PortName) << ":" << QString::fromStdString(note);
    // Drops bytes buffered before the open; expected_ returns to its default of 1.
    port_.clear();
    expected_ = 1;
    result.Opened = true;
    Q_EMIT portOpened(QString::fromStdString(settings.PortName), settings.HandshakeMode, settings.StopBits);
    return result;
}

void SerialLink::ClosePort()
{
    if (!port_.isOpen()) return;
    RestoreLatency();
    port_.close();
    if (trace_) trace_->Closed();
    qCInfo(lcSerial).noquote() << "closed" << port_.portName();
}

void SerialLink::RestoreLatency()
{
    std::string note;
    lowLatency_.Restore(note);
    if (!note.empty()) qCInfo(lcSerial).noquote() << port_.portName() << ":" << QString::fromStdString(note);
}

void SerialLink::SendFrame(const Frame& frame, std::size_t expectedLength)
{
    // A length of 0 is treated as 1, so any byte completes a reply.
    expected_ = expectedLength == 0 ? 1 : expectedLength;
    const QByteArray bytes(reinterpret_cast<const char*>(frame.data()), static_cast<qsizetype>(frame.size()));
    Q_EMIT frameSent(bytes);
    // frameSent is emitted even with the port closed, so a monitor still sees the frame.
    if (!port_.isOpen()) return;  // the time-out handles a port that has gone
    if (trace_) trace_->Sent(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Leftover bytes of an earlier reply are dropped so they are not joined with this one.
    port_.clear();
    port_.write(bytes);
    // Hand the whole frame to the system now, in one write, rather than on the next
    // turn of the event loop.
    port_.flush();
}

void SerialLink::OnReadyRead()
{
    // For example, with 5 expected and 3 buffered it waits; at the next readyRead with 6 buffered,
    // all 6 are handed on. The timer is not stopped here; the job's handler does that.
    if (static_cast<std::size_t>(port_.bytesAvailable()) < expected_) return;
    const QByteArray data = port_.readAll();
    if (trace_) trace_->Received(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    const Frame reply(data.begin(), data.end());
    Q_EMIT replyReceived(data);
    if (onReply_) onReply_(reply);
}

void SerialLink::OnError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::UnsupportedOperationError:  // modem lines of a pseudo-terminal: not a lost port
    case QSerialPort::TimeoutError:
        return;
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
        // Unplugged, or a terminal that hung up (it reads as end of file, over and
        // over): close it; the job's time-out leads to the connection prompt.
        if (port_.isOpen()) {
            RestoreLatency();
            port_.close();
            if (trace_) trace_->Lost();
            qCWarning(lcSerial).noquote() << "lost" << port_.portName() << ":" << port_.errorString();
            Q_EMIT portLost();
        }
        return;
    default:
        return;  // a failed write shows as a missing reply
    }
}

std::vector<std::string> SerialLink::ListPorts() { return lister_ ? lister_() : std::vector<std::string>{}; }

std::string PermissionGroupFor(const std::string& devicePath)
{
    // When the device is readable and writable, lack of permission was not the cause, so no group
    // is named.
    if (::access(devicePath.c_str(), R_OK | W_OK) == 0) return {};
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) == 0) {
        struct group grp {};
        struct group* found = nullptr;
        // If the group entry does not fit this buffer, getgrgid_r fails and the fallback below is
        // used.
        std::vector<char> buffer(16384);
        if (::getgrgid_r(st.st_gid, &grp, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->gr_gid != 0)
            return found->gr_name;
    }
    // Also reached when stat fails, the group is unknown or the device belongs to group 0.
    return "dialout";
}

}  // namespace mv
