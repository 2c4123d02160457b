#pragma once
// The programming job: read the radio into the document, write the document into
// the radio, or read the radio-information area. An event-driven state machine
// with two inputs only, a reply (OnReply) and the reply time-out (OnTimeout); all
// its effects go through JobLink (the port and the time-out), JobListener (the
// windows) and UserPrompt (questions and messages).

#include <optional>
#include <string>

#include "core/app/Settings.h"
#include "core/base/UserPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"
#include "core/radio/BackupStore.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/Frames.h"
#include "core/radio/Identification.h"
#include "core/radio/JobLink.h"
#include "core/radio/JobPlan.h"
#include "core/radio/PortSearch.h"
#include "core/radio/RadioImage.h"
#include "core/radio/JobOutcome.h"

namespace mv {

struct JobContext {
    Document& Doc;
    EmbeddedInfo& Info;
    AppSettings& Settings;  // the port settings and LanguageIndex
    const VersionManager& Versions;
    ProgramSwitcher* Switcher;  // null on the command line
    UserPrompt& Prompt;
    const CodePage& Codes;
    JobListener& Listener;
    PortSettingsWriter* Writer;  // null: found settings are kept in memory only
};

// How a read or write is started; the defaults are the menu commands'.
struct JobOptions {
    bool Ask = true;               // the "Do you wish continue?" question
    bool IntoDocument = true;      // a completed read replaces the document
    bool CompletedMessage = true;  // "Read Data Completed." / "Write Data Completed."
    // A read before a write (the comparison) refuses a radio of another model or
    // band as the write would, before anything is compared.
    bool IdentifyAsWrite = false;
    // Asked in place of the read or write question when set (a restore names its backup).
    std::string Question;
};

class ProgrammingJob {
public:
    ProgrammingJob(const JobContext& ctx, JobLink& link);
    ProgrammingJob(const ProgrammingJob&) = delete;
    ProgrammingJob& operator=(const ProgrammingJob&) = delete;

    // Each returns true when the job is running; false when a job was already
    // running, the port did not open (the message was shown) or the user declined.
    bool StartRead(const JobOptions& options = {});
    // The caller has made the editors commit the edit in progress.
    bool StartWrite(const JobOptions& options = {});
    // Writes this image (16..7647, as a write of a document would) instead of
    // encoding the document: a restore.
    bool StartImageWrite(const RadioImage& image, const JobOptions& options = {});
    bool StartRadioInfoRead();

    void OnReply(const Frame& reply);
    void OnTimeout();
    // Stops the running job at the next reply or time-out: the end request where
    // the radio is in programming mode, then the port is closed and the message
    // says what the radio holds.
    void Cancel();
    // Completed reads are stored here (null: no backups).
    void SetBackupStore(BackupStore* store) { backups_ = store; }
    // How the advice after a partly written radio says to restore it: the command
    // line's command (the default) or Program > Restore Backup.
    void SetRestoreInWindow(bool inWindow) { restoreInWindow_ = inWindow; }
    // The advice for this radio (the newest backup of its model and band).
    RestoreAdvice AdviceForThisRadio();

    JobKind Kind() const { return kind_; }
    bool Running() const { return kind_ != JobKind::Idle; }
    int Step() const { return step_; }
    int BlockAddress() const { return blockAddress_; }
    const BlockPlan& Plan() const { return plan_; }
    int ProgramRetries() const { return programRetries_; }
    int IdentRetries() const { return identRetries_; }
    int ShownPercent() const { return shownPercent_; }
    const RadioImage& Image() const { return image_; }
    const RadioIdentity& Identity() const { return identity_; }
    const PortSearch& Search() const { return search_; }
    bool CancelRequested() const { return cancelRequested_; }
    // How the last job ended; the backup file its read left (empty: none).
    JobOutcome Outcome() const { return outcome_; }
    const std::string& BackupPath() const { return backupPath_; }
    bool WroteBlocks() const { return wroteBlocks_; }
    // The last job's identification check refused the radio.
    bool Refused() const { return refused_; }
    // The backup the last job's closing message told the user to restore (empty: none).
    const std::string& AdvisedBackup() const { return advisedBackup_; }
    // The port the last job's search found the radio on, when it is not the port
    // the job started on (empty otherwise).
    const std::string& PortFoundElsewhere() const { return portFoundElsewhere_; }
    // Bytes of the plan transferred so far, and of the whole plan.
    int BytesDone() const { return bytesDone_; }
    int BytesTotal() const;

private:
    bool BeginJob(JobKind kind);
    bool OpenJobPort();
    void StartProtocol();
    // The next step after a reply, for every kind (the kinds differ in two
    // switches only, see KindSteps in Job.cpp).
    void Advance();
    void TimeoutReadWrite();
    void TimeoutRadioInfo();
    void NextBlock();
    void NextBlockRead();
    void NextBlockWrite();
    void EndRequest();
    void SendEndRequest(int step);
    void EndJob(bool success);
    void Finish(JobOutcome outcome);
    bool HandleCancel(bool timedOut);
    void KeepBackup();
    bool StartWriteOf(const JobOptions& options, const RadioImage* image);
    // Works out the percentage; ShowPendingProgress hands it to the windows.
    void UpdateProgress();
    void ShowPendingProgress();
    void ConnectionPromptA();
    void ConnectionPromptB();
    void EnsurePortOpen();
    bool CheckIdentification();
    void StoreIdentReply(const Frame& reply);
    void TakeBlock(const Frame& reply);
    void StartPortSearch();
    void SearchDone(SearchOutcome outcome);
    void KeepPortSettings(const PortSettings& settings);
    PortSettings CurrentPortSettings() const;
    void Send(const Frame& frame, std::size_t expected);
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id = QuestionId::None);
    int Language() const { return ctx_.Settings.LanguageIndex; }

    JobContext ctx_;
    JobLink& link_;
    PortSearch search_;

    JobKind kind_ = JobKind::Idle;
    JobKind searchingKind_ = JobKind::Idle;  // the kind the port search interrupted
    int step_ = 0;
    BlockPlan plan_{};
    int blockAddress_ = 0;
    int programRetries_ = 0;
    int identRetries_ = 0;
    int shownPercent_ = 0;
    std::string progressCaption_;

    RadioImage image_{};
    RadioIdentity identity_;
    // From the identification and version replies; they reach the document only
    // when a read completes.
    std::string radioDataVersion_;
    std::optional<std::string> firmVersion_;
    // Questions and modal windows may run a nested event loop; a reply or time-out
    // that arrives meanwhile belongs to no step and is dropped.
    int modalDepth_ = 0;

    JobOptions options_{};
    BackupStore* backups_ = nullptr;
    bool cancelRequested_ = false;
    bool wroteBlocks_ = false;
    int bytesDone_ = 0;
    int pendingPercent_ = -1;
    bool bytesPending_ = false;
    std::optional<Document> imageDoc_;  // the set-up of an image being written
    JobOutcome outcome_ = JobOutcome::None;
    std::string backupPath_;
    bool restoreInWindow_ = false;
    bool refused_ = false;
    std::string advisedBackup_;
    std::string startPort_;
    std::string portFoundElsewhere_;
};

}  // namespace mv
