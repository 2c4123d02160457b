// mv8273-cli print FILE.dat --pdf OUT.pdf [--groups A,B,...] [--lang en|zh]
//
// The report is drawn with QtGui (mv_report), which needs a QGuiApplication;
// the command makes one on the offscreen platform, so no display is needed.

#include <QGuiApplication>

#include <ostream>

#include "cli/Args.h"
#include "cli/CodecCommandSupport.h"
#include "cli/Command.h"
#include "cli/StderrPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/DocumentOps.h"
#include "core/report/GroupSelection.h"
#include "report/PdfReport.h"
#include "core/report/ReportContent.h"

namespace mv::cli {

namespace {

constexpr const char* Usage = "Usage: mv8273-cli print FILE.dat --pdf OUT.pdf [--groups A,B,...] [--lang en|zh]\n";

// The application object QtGui's fonts and painting need, on the offscreen
// platform whatever QT_QPA_PLATFORM says. Null when the process already runs
// a QCoreApplication without a GUI (a host that cannot paint).
QGuiApplication* GuiApplication()
{
    if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return existing;
    if (QCoreApplication::instance() != nullptr) return nullptr;
    static int argc = 3;
    static char name[] = "mv8273-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    return &app;
}

class PrintCommand : public Command {
public:
    explicit PrintCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& /*in*/, std::ostream& /*out*/, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{"--pdf", "--groups", "--lang"}, {}});
        std::string problem = parsed.Error;
        if (problem.empty() && parsed.Positionals.size() != 1)
            problem = parsed.Positionals.empty() ? "the data file is missing" : "give one data file";
        if (problem.empty() && !parsed.Has("--pdf")) problem = "--pdf OUT.pdf is missing";
        ReportSelection selection{{0, 1, 2, 3, 4, 5}, true, true, true};
        if (problem.empty() && parsed.Has("--groups")) {
            const auto groups = GroupsFromList(parsed.Values.at("--groups"));
            if (groups)
                selection.Groups = *groups;
            else
                problem = "--groups takes group letters A to F, separated by commas";
        }
        int language = env_.LanguageIndex == 2 ? 2 : 1;
        if (problem.empty() && parsed.Has("--lang")) {
            const std::string& lang = parsed.Values.at("--lang");
            if (lang == "en")
                language = 1;
            else if (lang == "zh")
                language = 2;
            else
                problem = "--lang takes en or zh";
        }
        if (!problem.empty()) {
            err << "mv8273-cli print: " << problem << '\n' << Usage;
            return ExitStatus::Usage;
        }

        VersionManager versions;
        versions.LoadVersionList(env_.Paths.VersionListFile);
        StderrPrompt prompt(err);
        Document doc;
        const std::string& path = parsed.Positionals.front();
        if (!OpenDataFile(doc, path, OpenContext{versions, nullptr, prompt, env_.LanguageIndex}))
            return ExitStatus::Failed;

        if (GuiApplication() == nullptr) {
            err << "mv8273-cli print: the report cannot be drawn in this process\n";
            return ExitStatus::Failed;
        }
        std::string codeError;
        const auto codes = ChooseCodePage(std::nullopt, codeError);
        if (!codes) {
            err << "mv8273-cli print: " << codeError << '\n';
            return ExitStatus::Failed;
        }
        const ReportContent content = BuildReportContent(doc, selection, language, ReportFileName(path),
                                                         ReportDateText(env_.Today), *codes);
        const std::string& pdf = parsed.Values.at("--pdf");
        QString error;
        if (report::WriteReportPdf(QString::fromStdString(pdf), content, &error) == 0) {
            err << "mv8273-cli print: cannot write " << pdf << ": " << error.toStdString() << '\n';
            return ExitStatus::Failed;
        }
        return ExitStatus::Ok;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakePrintCommand(const Environment& env) { return std::make_unique<PrintCommand>(env); }

}  // namespace mv::cli
