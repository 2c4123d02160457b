#pragma once
// Ends the desktop program when the system asks it to (SIGTERM from a logout or
// `kill`, SIGHUP from a closed terminal): a running job ends cleanly first (the
// radio leaves programming mode), every window waiting for an answer gives way,
// and the main window closes as File > Exit would, but without the
// unsaved-changes question: a modified document stays in the recovery copy.

#include <QObject>

#include <memory>

namespace mv {
class InterruptWatch;
}

namespace mv::gui {

class frmMain;

class SignalClose : public QObject {
    Q_OBJECT
public:
    explicit SignalClose(frmMain& main);
    ~SignalClose() override;

    // What SIGTERM and SIGHUP do.
    void Leave();
    bool Leaving() const { return leaving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DismissModalWindows();

    frmMain& main_;
    std::unique_ptr<InterruptWatch> watch_;
    bool leaving_ = false;
};

}  // namespace mv::gui
