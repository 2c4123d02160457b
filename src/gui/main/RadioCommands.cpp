#include "main/RadioCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "JobRunner.h"
#include "app/AppContext.h"
#include "app/QtText.h"
#include "app/SettingsStore.h"
#include "dialogs/FrmEMG.h"
#include "editors/EditorWindow.h"
#include "main/frmMain.h"

namespace mv::gui {

RadioCommands::RadioCommands(frmMain& main) : QObject(&main), main_(main) {}

RadioCommands::~RadioCommands() = default;

JobRunner& RadioCommands::Runner()
{
    if (!runner_) {
        AppContext& ctx = main_.Context();
        const JobContext job{ctx.Doc,    ctx.RadioInfo, ctx.Settings, ctx.Versions, &main_.Switcher(),
                             *ctx.Prompt, *ctx.Codes,   *this,        this};
        runner_ = std::make_unique<JobRunner>(job);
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

bool RadioCommands::JobRunning() const
{
    return runner_ && runner_->Job().Running();
}

void RadioCommands::ReadFromRadio()
{
    // A read replaces the document: the unsaved-changes question comes first, as for Open.
    if (JobRunning()) return;
    if (!main_.SaveChangesFirst()) return;
    Runner().Job().StartRead();
}

void RadioCommands::WriteToRadio()
{
    main_.StoreOpenEdits();
    main_.TimerWrite().start();
}

void RadioCommands::TimerWrite_Timer()
{
    Runner().Job().StartWrite();
}

void RadioCommands::StartRadioInfoRead()
{
    Runner().Job().StartRadioInfoRead();
}

void RadioCommands::OpenProgressWindow(JobKind kind, const std::string& caption)
{
    if (progress_) progress_->CloseByJob();
    progress_ = new FrmProgress(static_cast<int>(kind), main_.Context().Lang(), nullptr, &main_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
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
    if (!progress_ || !progress_->isVisible()) return;
    progress_->SetProgressValue(percent);
    progress_->SetPercentText(QString::number(percent) + QLatin1Char('%'));
    Q_EMIT progressShown(percent);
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

void RadioCommands::JobEnded(JobKind kind, bool success)
{
    Q_EMIT jobEnded(static_cast<int>(kind), success);
}

void RadioCommands::WritePortSettings(const PortSettings& settings)
{
    AppSettings written = main_.Context().Settings;
    written.PortName = settings.PortName;
    written.HandshakeMode = settings.HandshakeMode;
    written.StopBits = settings.StopBits;
    main_.Context().Store->WritePortSettings(written);
}

}  // namespace mv::gui
