#pragma once
// What the programming job needs from its host: the serial link (a seam the
// platform fills with a real port and tests with a fake), the windows it drives,
// and the place the found port settings are written to.

#include <cstddef>
#include <string>
#include <vector>

#include "core/radio/Frames.h"
#include "core/radio/JobPlan.h"

namespace mv {

// One set of line settings: 9600 baud, no parity, 8 data bits and these.
struct PortSettings {
    std::string PortName;   // device name ("/dev/ttyUSB0") or "COM<n>"
    int HandshakeMode = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS with XON/XOFF
    int StopBits = 1;       // 1 or 2

    bool operator==(const PortSettings& o) const
    {
        return PortName == o.PortName && HandshakeMode == o.HandshakeMode && StopBits == o.StopBits;
    }
    bool operator!=(const PortSettings& o) const { return !(*this == o); }
};

struct PortOpenResult {
    bool Opened = false;
    // Set when the system refused the port for lack of permission: the group whose
    // members may use it ("dialout").
    std::string PermissionGroup;
    // Set when the system refused the port although it exists: no permission, or
    // another program holds it.
    bool Refused = false;
    // The system's words for a failure ("No such file or directory").
    std::string Reason;
};

class JobLink {
public:
    virtual ~JobLink() = default;
    // Closes the port if it is open, then opens it with these settings. Reports nothing itself.
    virtual PortOpenResult OpenPort(const PortSettings& settings) = 0;
    virtual void ClosePort() = 0;
    virtual bool IsPortOpen() const = 0;
    // Empties both buffers and writes the frame in one call; the reply is handed to
    // the job once expectedLength bytes are buffered (all buffered bytes together).
    virtual void SendFrame(const Frame& frame, std::size_t expectedLength) = 0;
    // (Re)arms the single-shot reply time-out (300 ms) and stops it.
    virtual void StartTimeout() = 0;
    virtual void StopTimeout() = 0;
    // The system's serial ports in enumeration order: the candidates of the port search.
    virtual std::vector<std::string> ListPorts() = 0;
};

// The windows a job drives. Every call must return at once except ShowRadioInfo,
// which may show its window modally: the job runs on from the event loop.
class JobListener {
public:
    virtual ~JobListener() = default;
    // The modal progress window of a read or write, bar 0 and label "0%".
    virtual void OpenProgressWindow(JobKind kind, const std::string& caption) { (void)kind; (void)caption; }
    virtual void SetProgressCaption(const std::string& caption) { (void)caption; }
    virtual void CloseProgressWindow() {}
    // The bar and the percentage label ("<percent>%"); nothing shows while the window is hidden.
    virtual void ShowProgress(int percent) { (void)percent; }
    // After every block: the bytes of the plan done so far and in all.
    virtual void ShowBytes(int done, int total) { (void)done; (void)total; }
    virtual void CloseEditorWindows() {}
    // A completed read has replaced the document: caption, Change_Language, the
    // channel window, cascade.
    virtual void DocumentReadFromRadio() {}
    // A completed radio-information read: FrmEMG.
    virtual void ShowRadioInfo() {}
    // The port search kept these settings (status bar pane 3).
    virtual void PortSettingsChanged(const PortSettings& settings) { (void)settings; }
    // Last call of every job that was started, after the port was closed.
    virtual void JobEnded(JobKind kind, bool success) { (void)kind; (void)success; }
};

// Writes "comPort", "Handshaking" and "StopBit" to the settings file.
class PortSettingsWriter {
public:
    virtual ~PortSettingsWriter() = default;
    virtual void WritePortSettings(const PortSettings& settings) = 0;
};

}  // namespace mv
