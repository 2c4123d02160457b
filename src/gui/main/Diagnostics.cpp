/*
 * Serves the main window's connection check and its diagnostic report. CheckConnection runs the
 * modal check window with this object's trace and keeps the check's result text. ReportText
 * gathers program, system, settings, port and document facts, runs the local port checks, and uses
 * the kept result in place of a fresh one when there is one. SaveDiagnosticReport writes that
 * report to a file the user picks and reports the outcome in a message.
 */
#include "gui/main/Diagnostics.h"

#include "core/base/FileIo.h"
#include "platform/LogCategories.h"
#include "platform/PortDoctor.h"
#include "platform/PortList.h"
#include "platform/SystemFacts.h"
#include "gui/app/AppContext.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/QtText.h"
#include "core/diag/DiagnosticReport.h"
#include "gui/dialogs/FrmCheckConnection.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/frmMain.h"
#include "core/base/FillText.h"
#include "core/text/DiagTexts.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {


}  // namespace

// Parented to the main window, so it is deleted along with it.
Diagnostics::Diagnostics(frmMain& main) : QObject(&main), main_(main) {}

void Diagnostics::CheckConnection()
{
    AppContext& ctx = main_.Context();
    // Refused while a radio job runs, with a message to the user.
    if (main_.Radio().JobRunning()) {
        ctx.Prompt->Ask(texts::MsgJobRunning.In(ctx.Lang()), PromptButtons::Ok, PromptIcon::Information);
        return;
    }
    FrmCheckConnection window(ctx, &trace_, &main_);
    // The connection ends when window, its sender, is destroyed as this method returns.
    connect(&window, &FrmCheckConnection::checkFinished, this,
            [this, &window] { lastDoctorText_ = window.ResultText(); });
    window.exec();
}

std::string Diagnostics::ReportText()
{
    AppContext& ctx = main_.Context();
    DiagnosticReportInputs in;
    in.ProgramVersion = MV_VERSION_STRING;
    AddSystemFacts(in);
    in.SettingsFile = ctx.Paths.SettingsFile;
    in.PortName = ctx.Settings.PortName;
    in.HandshakeMode = ctx.Settings.HandshakeMode;
    in.StopBits = ctx.Settings.StopBits;
    in.ExtraPorts = ConfiguredExtraPorts(ctx.Paths.SettingsFile);
    PortDoctor doctor;
    doctor.SetReader({ctx.Lang(), true});
    doctor.RunLocalChecks(ctx.Settings.PortName, in.ExtraPorts);
    for (const auto& p : doctor.Ports()) in.PortLines.push_back(FormatPortLine(p));
    // A result from the last connection check wins. Without one, the text of the local checks just
    // run is used.
    in.DoctorText = lastDoctorText_.empty() ? doctor.Text() : lastDoctorText_;
    in.TraceText = trace_.Text();
    in.Model = ctx.Doc.ModelName;
    in.Band = ctx.Doc.BandText;
    in.LanguageIndex = ctx.Lang();
    return FormatDiagnosticReport(in);
}

void Diagnostics::SaveDiagnosticReport()
{
    AppContext& ctx = main_.Context();
    const int lang = ctx.Lang();
    const QString path = ctx.Dialogs->GetSaveFileName(&main_, QStringLiteral("mv8273-report.txt"),
                                                      Q(texts::CapReportFiles, lang) + QStringLiteral(" (*.txt)"));
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty()) return;
    std::string error;
    // The report is built only now, after the file was chosen. A failure leaves its reason in
    // error, which is shown and logged.
    if (WriteFileAtomically(U(path), ReportText(), &error)) {
        qCInfo(lcStartUp).noquote() << "diagnostic report saved as" << path;
        ctx.Prompt->Ask(FillText(texts::MsgReportSaved.In(lang), {U(path)}), PromptButtons::Ok, PromptIcon::Information);
    } else {
        qCWarning(lcStartUp).noquote() << "diagnostic report not saved as" << path << ":" << Q(error);
        ctx.Prompt->Ask(FillText(texts::MsgReportNotSaved.In(lang), {U(path), error}), PromptButtons::Ok,
                        PromptIcon::Error);
    }
}

}  // namespace mv::gui
