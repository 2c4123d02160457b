#pragma once
// The main window's radio commands: Read from Radio, Write to Radio and the
// radio-information read, run as jobs of the radio link. This class is the
// job's listener: it shows the progress window, the new document and FrmEMG.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>

#include "gui/dialogs/FrmProgress.h"
#include "core/radio/JobLink.h"
#include "core/radio/RadioImage.h"

namespace mv {
class JobRunner;
namespace platform {
class BackupFolder;
}
}  // namespace mv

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
    // Program > Restore Backup...: the list (with this backup selected, when one is
    // named), then the chosen image is written after a question that names it.
    void RestoreBackup(const QString& selected = QString());
    // The program is asked to end (SIGTERM, SIGHUP): a running job ends cleanly
    // (the radio leaves programming mode) and the command starts no next phase.
    // True when a job was running: jobEnded follows.
    bool StopForClosing();

    // "mnuCompareBeforeWrite" and "mnuVerifyAfterWrite", as the user's store keeps them.
    bool TransferFlag(const char* name) const;
    void SetTransferFlag(const char* name, bool on);

    // A job runs, or a command of several jobs (compare, write, verify) is under way.
    bool JobRunning() const;
    platform::BackupFolder& Backups();
    // Before another program version takes over.
    void ClosePort();
    JobRunner& Runner();
    FrmProgress* Progress() const { return progress_; }

    // JobListener
    void OpenProgressWindow(JobKind kind, const std::string& caption) override;
    void SetProgressCaption(const std::string& caption) override;
    void CloseProgressWindow() override;
    void ShowProgress(int percent) override;
    void ShowBytes(int done, int total) override;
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
    // The jobs of one write command, in order.
    enum class Phase { None, CompareRead, Write, VerifyRead };

    void StartWritePhase(bool ask, const RadioImage* image, const std::string& question = {});
    void AfterCompareRead();
    void AfterVerifyRead(bool success);
    void StartLookOnlyRead(Phase phase);

    frmMain& main_;
    std::unique_ptr<JobRunner> runner_;
    std::unique_ptr<platform::BackupFolder> backups_;
    QPointer<FrmProgress> progress_;
    QElapsedTimer clock_;
    Phase phase_ = Phase::None;
    RadioImage written_{};
    int writtenBand_ = 0;
    bool closing_ = false;
};

}  // namespace mv::gui
