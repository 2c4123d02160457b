/*
 * Runs the main window's radio commands as jobs of a single `JobRunner` and receives that runner's
 * callbacks to drive the progress window, the document and the follow-up dialogs. A write command
 * moves through up to three phases (comparison read, write, verification read), held in `phase_`.
 * Each phase ends in `JobEnded`, which queues the next one with a zero-delay timer so the finished
 * job can first close its port and return. `closing_` stops that chain once the program is asked
 * to end. The backup store is shared with the job: it is detached for the verification read and
 * handed back when that read ends.
 */
#include "gui/main/RadioCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QTimer>

#include "platform/BackupFolder.h"
#include "platform/JobRunner.h"
#include "platform/LogCategories.h"
#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/dialogs/FrmCompare.h"
#include "gui/dialogs/FrmEMG.h"
#include "gui/dialogs/FrmRestoreBackup.h"
#include "core/base/FillText.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Identification.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"
#include "core/transfer/Progress.h"
#include "core/transfer/WriteCheck.h"
#include "gui/editors/EditorWindow.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

RadioCommands::RadioCommands(frmMain& main) : QObject(&main), main_(main) {}

RadioCommands::~RadioCommands() = default;

// Builds the runner on first use from the application context, with this object as the job's
// callbacks. The trace, the backup store and the port lister are wired once here, and every later
// job reuses them.
JobRunner& RadioCommands::Runner()
{
    if (!runner_) {
        AppContext& ctx = main_.Context();
        const JobContext job{ctx.Doc,    ctx.RadioInfo, ctx.Settings, ctx.Versions, &main_.Switcher(),
                             *ctx.Prompt, *ctx.Codes,   *this,        this};
        runner_ = std::make_unique<JobRunner>(job);
        runner_->Link().SetTrace(&main_.Diag().Trace());
        runner_->Job().SetBackupStore(&Backups());
        // The advice after a partly written radio opens Program > Restore Backup.
        runner_->Job().SetRestoreInWindow(true);
        // The port lister is installed only when the context offers one; it turns each Qt port
        // name into a `std::string` through `U`.
        if (ctx.ListPorts)
            runner_->Link().SetPortLister([&ctx] {
                std::vector<std::string> ports;
                for (const QString& p : ctx.ListPorts()) ports.push_back(U(p));
                return ports;
            });
    }
    return *runner_;
}

void RadioCommands::ClosePort()
{
    if (runner_) runner_->Link().ClosePort();
}

// True between the jobs of one command as well. For example, after the comparison read has ended
// and `AfterCompareRead` is queued, `phase_` is still `CompareRead`, so a new Read or Write is
// refused.
bool RadioCommands::JobRunning() const
{
    return phase_ != Phase::None || (runner_ && runner_->Job().Running());
}

// Created on first use. An empty configured folder falls back to the `BackupFolder` default
// constructor, otherwise the configured path is used.
platform::BackupFolder& RadioCommands::Backups()
{
    if (!backups_) {
        const QString folder = main_.Context().BackupFolder;
        backups_ = folder.isEmpty() ? std::make_unique<platform::BackupFolder>()
                                    : std::make_unique<platform::BackupFolder>(folder);
    }
    return *backups_;
}

// Without a settings store every flag reads as false, so comparison and verification are both off.
bool RadioCommands::TransferFlag(const char* name) const
{
    SettingsStore* store = main_.Context().Store;
    return store && store->ReadFlag(QString::fromLatin1(name), false);
}

void RadioCommands::SetTransferFlag(const char* name, bool on)
{
    if (SettingsStore* store = main_.Context().Store) store->WriteFlag(QString::fromLatin1(name), on);
}

JobRunner& RadioCommands::StartingJob()
{
    // Only the last job's trace is kept.
    if (!JobRunning()) {
        main_.Diag().Trace().Begin();
        qCInfo(lcJob).noquote() << "job starting on" << Q(main_.Context().Settings.PortName);
    }
    return Runner();
}

void RadioCommands::ReadFromRadio()
{
    // A read replaces the document: the unsaved-changes question comes first, as for Open.
    if (JobRunning()) return;
    if (!main_.SaveChangesFirst()) return;
    StartingJob().Job().StartRead();
}

void RadioCommands::WriteToRadio()
{
    // Edits are committed first; the write itself starts later, on the `TimerWrite` tick.
    main_.StoreOpenEdits();
    main_.TimerWrite().start();
}

void RadioCommands::TimerWrite_Timer()
{
    // A second tick while a command is under way does nothing.
    if (JobRunning()) return;
    StartingJob();  // a fresh trace for the command's jobs
    if (TransferFlag("mnuCompareBeforeWrite")) {
        // The comparison is the question: read first, then show what would change.
        StartLookOnlyRead(Phase::CompareRead);
        return;
    }
    StartWritePhase(true, nullptr);
}

void RadioCommands::StartWritePhase(bool ask, const RadioImage* image, const std::string& question)
{
    JobOptions options;
    options.Ask = ask;
    options.Question = question;
    // When verification follows, the job's own completion message is suppressed; `AfterVerifyRead`
    // reports completion together with the check result.
    options.CompletedMessage = !TransferFlag("mnuVerifyAfterWrite");
    if (closing_) {
        phase_ = Phase::None;
        return;
    }
    phase_ = Phase::Write;
    ProgrammingJob& job = Runner().Job();
    const bool started = image ? job.StartImageWrite(*image, options) : job.StartWrite(options);
    // A job that does not start, for example one the user declined at its question, returns the
    // phase to `None` so `JobRunning` stops blocking commands.
    if (!started) phase_ = Phase::None;
}

void RadioCommands::StartLookOnlyRead(Phase phase)
{
    JobOptions options;
    options.Ask = false;
    // The read lands only in the job's image and leaves the open document untouched.
    options.IntoDocument = false;
    options.CompletedMessage = false;
    // The comparison refuses a radio of another model or band before any list.
    options.IdentifyAsWrite = phase == Phase::CompareRead;
    if (closing_) {
        phase_ = Phase::None;
        return;
    }
    phase_ = phase;
    ProgrammingJob& job = Runner().Job();
    // The read-back after a write is not a backup: it holds what the user just
    // wrote. The store is given back when the read has ended (JobEnded): the
    // backup is kept at the end of a read, not at its start.
    job.SetBackupStore(phase == Phase::VerifyRead ? nullptr : &Backups());
    const bool started = job.StartRead(options);
    // The backup store is handed back here too, because `JobEnded` will not run for a read that
    // never started.
    if (!started) {
        job.SetBackupStore(&Backups());
        phase_ = Phase::None;
    }
}

// Compares the image just read from the radio with the image the document would write, using the
// band the radio reported. No differences ends the command with a message; otherwise the user
// confirms in `FrmCompare`.
void RadioCommands::AfterCompareRead()
{
    AppContext& ctx = main_.Context();
    const ProgrammingJob& job = Runner().Job();
    const auto changes =
        CompareBeforeWrite(job.Image(), WriteImageOf(ctx.Doc, *ctx.Codes), job.Identity().RadioBandIndex, *ctx.Codes);
    if (changes.empty()) {
        phase_ = Phase::None;
        ctx.Prompt->Tell(CompareHeading(0, ctx.Lang()), PromptIcon::Information);
        return;
    }
    FrmCompare window(changes, ctx.Lang(), &main_);
    // `closing_` is checked again because the program may have been asked to end while the dialog
    // was open.
    if (window.exec() != QDialog::Accepted || closing_) {
        phase_ = Phase::None;
        return;
    }
    // `ask` is false: accepting the comparison already answered the write question.
    StartWritePhase(false, nullptr);
}

void RadioCommands::AfterVerifyRead(bool success)
{
    phase_ = Phase::None;
    AppContext& ctx = main_.Context();
    if (!success) {
        // The write itself completed; the read-back said why it stopped.
        ctx.Prompt->Tell(texts::MsgCompleted.In(2, ctx.Lang()) + "\r\n" + texts::MsgVerifyNotDone.In(ctx.Lang()),
                         PromptIcon::Warning);
        return;
    }
    ProgrammingJob& job = Runner().Job();
    // Compares the image kept at the end of the write with the image just read back.
    const VerifyReport report = VerifyWrite(written_, job.Image(), writtenBand_, *ctx.Codes);
    if (report.Passed()) {
        ctx.Prompt->Tell(texts::MsgCompleted.In(2, ctx.Lang()) + "\r\n" + VerifyMessage(report, ctx.Lang()),
                         PromptIcon::Information);
        return;
    }
    const RestoreAdvice advice = job.AdviceForThisRadio();
    ctx.Prompt->Tell(VerifyMessage(report, ctx.Lang(), RestoreAdviceText(advice, ctx.Lang())), PromptIcon::Error);
    // A failed check opens Restore Backup with this radio's backup selected, unless the program is
    // ending.
    if (advice.BackupPath && !closing_) RestoreBackup(Q(*advice.BackupPath));
}

// Lists the backups, lets the user choose one, loads its file and writes it after a question that
// names the backup. An empty list, a cancelled choice or an unreadable file each end the command
// with no job.
void RadioCommands::RestoreBackup(const QString& selected)
{
    if (JobRunning()) return;
    AppContext& ctx = main_.Context();
    std::vector<platform::BackupEntry> list = Backups().List();
    if (list.empty()) {
        ctx.Prompt->Tell(texts::MsgNoBackups.In(ctx.Lang()), PromptIcon::Information);
        return;
    }
    FrmRestoreBackup window(std::move(list), ctx.Lang(), &main_, selected);
    if (window.exec() != QDialog::Accepted || !window.Chosen()) return;
    const platform::BackupEntry chosen = *window.Chosen();
    RadioImage image{};
    QString error;
    if (!platform::ReadRadioImageFile(chosen.Path, image, error)) {
        ctx.Prompt->Tell(FillText(texts::MsgBackupUnreadable.In(ctx.Lang()), {U(error)}), PromptIcon::Error);
        return;
    }
    // The question names what goes into the radio: the backup's time, model and band.
    const std::string question =
        FillText(texts::MsgRestoreQuestion.In(ctx.Lang()),
                 {BackupTimeText(chosen.Name.Time), DisplayModel(chosen.Name.Model), BandTextFromIndex(chosen.Name.Band)});
    // `JobRunning` was false at entry, so this restarts the trace for the restore's write.
    StartingJob();
    StartWritePhase(true, &image, question);
}

bool RadioCommands::StopForClosing()
{
    closing_ = true;
    // Only a job that is actually running gets a `JobEnded` call. A phase waiting between jobs is
    // simply dropped, and any queued next step finds `closing_` set and starts nothing.
    if (!runner_ || !runner_->Job().Running()) {
        phase_ = Phase::None;
        return false;
    }
    runner_->Job().Cancel();
    return true;
}

void RadioCommands::StartRadioInfoRead()
{
    StartingJob().Job().StartRadioInfoRead();
}

void RadioCommands::OpenProgressWindow(JobKind kind, const std::string& caption)
{
    // A window still open from an earlier job is closed before the new one replaces it.
    if (progress_) progress_->CloseByJob();
    progress_ = new FrmProgress(static_cast<int>(kind), main_.Context().Lang(), nullptr, &main_);
    // The window deletes itself when closed, and the `QPointer` `progress_` then reads null, which
    // the `if (progress_)` guards rely on.
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress_, &FrmProgress::cancelRequested, this, [this] {
        if (runner_) runner_->Job().Cancel();
    });
    // The clock starts with the window, so `ShowBytes` measures the rate from here.
    clock_.start();
    progress_->SetCaption(Q(caption));
    // Modal for the user, but shown without a local event loop: the job runs on
    // from the main window's.
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->show();
}

void RadioCommands::SetProgressCaption(const std::string& caption)
{
    if (progress_) progress_->SetCaption(Q(caption));
}

void RadioCommands::CloseProgressWindow()
{
    if (progress_) progress_->CloseByJob();
}

void RadioCommands::ShowProgress(int percent)
{
    // Ignored when no window is shown. For example, 42 sets the bar to 42 and the text to "42%".
    if (!progress_ || !progress_->isVisible()) return;
    progress_->SetProgressValue(percent);
    progress_->SetPercentText(QString::number(percent) + QLatin1Char('%'));
    Q_EMIT progressShown(percent);
}

void RadioCommands::ShowBytes(int done, int total)
{
    if (!progress_ || !progress_->isVisible()) return;
    // The elapsed nanoseconds become seconds; for example, 2,500,000,000 ns gives 2.5 s for the
    // rate and time-left estimate.
    const TransferEstimate e =
        EstimateTransfer(done, total, static_cast<double>(clock_.nsecsElapsed()) / 1e9);
    progress_->SetTransfer(done, total, e.BytesPerSecond, e.SecondsLeft);
}

void RadioCommands::CloseEditorWindows()
{
    main_.CloseEditorWindows();
}

void RadioCommands::DocumentReadFromRadio()
{
    main_.ShowDocumentCaption();
    main_.Change_Language();
    main_.OpenEditorWindow(NameChannelWindow);
    main_.CascadeEditorWindows();
    main_.RecordDocumentRead();
}

void RadioCommands::ShowRadioInfo()
{
    FrmEMG window(main_.Context(), &main_);
    window.exec();
}

void RadioCommands::PortSettingsChanged(const PortSettings&)
{
    main_.ShowPortPanel();
}

// Every path emits `jobEnded`, including the closing path, because `SignalClose` waits for that
// signal before closing the main window.
void RadioCommands::JobEnded(JobKind kind, bool success)
{
    qCInfo(lcJob) << "job" << static_cast<int>(kind) << (success ? "completed" : "did not complete");
    if (closing_) {
        // The program is ending: no next phase, no window.
        if (runner_) runner_->Job().SetBackupStore(&Backups());
        phase_ = Phase::None;
        Q_EMIT jobEnded(static_cast<int>(kind), success);
        return;
    }
    // The closing message named the backup of this radio: its window follows with it selected.
    const std::string advised = runner_ ? runner_->Job().AdvisedBackup() : std::string();
    // A failed write that named a backup opens Restore Backup once this returns. By then `phase_`
    // has been set to `None` below, so `RestoreBackup`'s `JobRunning` check lets it proceed.
    if (!success && kind == JobKind::Write && !advised.empty())
        QTimer::singleShot(0, this, [this, advised] { RestoreBackup(Q(advised)); });
    // The next job of the command starts from the event loop, once this one has
    // closed its port and returned.
    switch (phase_) {
    case Phase::CompareRead:
        if (success) QTimer::singleShot(0, this, [this] { AfterCompareRead(); });
        else phase_ = Phase::None;
        break;
    case Phase::Write:
        if (success && TransferFlag("mnuVerifyAfterWrite")) {
            // The written image and band are kept now, because the verification read replaces the
            // job's image.
            written_ = Runner().Job().Image();
            writtenBand_ = Runner().Job().Identity().RadioBandIndex;
            QTimer::singleShot(0, this, [this] { StartLookOnlyRead(Phase::VerifyRead); });
        } else {
            phase_ = Phase::None;
        }
        break;
    case Phase::VerifyRead:
        // Gives back the backup store that `StartLookOnlyRead` detached for the read-back.
        Runner().Job().SetBackupStore(&Backups());
        QTimer::singleShot(0, this, [this, success] { AfterVerifyRead(success); });
        break;
    case Phase::None:
        break;
    }
    Q_EMIT jobEnded(static_cast<int>(kind), success);
}

void RadioCommands::WritePortSettings(const PortSettings& settings)
{
    // Starts from the current settings and replaces only the port name, handshake mode and stop
    // bits, so every other stored setting is written back unchanged.
    AppSettings written = main_.Context().Settings;
    written.PortName = settings.PortName;
    written.HandshakeMode = settings.HandshakeMode;
    written.StopBits = settings.StopBits;
    main_.Context().Store->WritePortSettings(written);
}

}  // namespace mv::gui
