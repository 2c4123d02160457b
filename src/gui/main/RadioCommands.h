#pragma once
// The main window's radio commands: Read from Radio, Write to Radio and the
// radio-information read, run as jobs of the radio link. This class is the
// job's listener: it shows the progress window, the new document and FrmEMG.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dialogs/FrmProgress.h"
#include "radio/JobLink.h"

namespace mv {
class JobRunner;
}

namespace mv::gui {

class frmMain;

class RadioCommands : public QObject, public JobListener, public PortSettingsWriter {
    Q_OBJECT
public:
    explicit RadioCommands(frmMain& main);
    ~RadioCommands() override;

    void ReadFromRadio();
    // Makes the open editors commit their edit, then starts TimerWrite.
    void WriteToRadio();
    // TimerWrite's tick: the write question and the write job.
    void TimerWrite_Timer();
    // The radio-information read (no question, no progress window); FrmEMG follows.
    void StartRadioInfoRead();

    bool JobRunning() const;
    // Before another program version takes over.
    void ClosePort();
    JobRunner& Runner();
    FrmProgress* Progress() const { return progress_; }

    // JobListener
    void OpenProgressWindow(JobKind kind, const std::string& caption) override;
    void SetProgressCaption(const std::string& caption) override;
    void CloseProgressWindow() override;
    void ShowProgress(int percent) override;
    void CloseEditorWindows() override;
    void DocumentReadFromRadio() override;
    void ShowRadioInfo() override;
    void PortSettingsChanged(const PortSettings& settings) override;
    void JobEnded(JobKind kind, bool success) override;

    // PortSettingsWriter
    void WritePortSettings(const PortSettings& settings) override;

Q_SIGNALS:
    void progressShown(int percent);
    void jobEnded(int kind, bool success);

private:
    // The runner for a job about to start, with a fresh trace.
    JobRunner& StartingJob();

    frmMain& main_;
    std::unique_ptr<JobRunner> runner_;
    QPointer<FrmProgress> progress_;
};

}  // namespace mv::gui
