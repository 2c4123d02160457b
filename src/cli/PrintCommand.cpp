// mv8273-cli print FILE.dat --pdf OUT.pdf [--groups A,B,...] [--lang en|zh]
//
// The report is drawn with QtGui (mv_report), which needs a QGuiApplication;
// the command makes one on the offscreen platform, so no display is needed.

#include <QGuiApplication>

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/Command.h"
#include "cli/ConsolePrompt.h"
#include "core/app/VersionList.h"
#include "core/document/DocumentOps.h"
#include "core/report/GroupSelection.h"
#include "report/PdfReport.h"
#include "core/report/ReportContent.h"

namespace mv::cli {

namespace {

// The application object QtGui's fonts and painting need, on the offscreen
// platform whatever QT_QPA_PLATFORM says. Null when the process already runs
// a QCoreApplication without a GUI (a host that cannot paint).
QGuiApplication* GuiApplication()
{
    // An application that can already paint is reused, so a host keeps its own platform. A
    // core-only application cannot be replaced by a second one, hence null.
    if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return existing;
    if (QCoreApplication::instance() != nullptr) return nullptr;
    // argc and argv are static because QGuiApplication keeps references to them for its whole
    // life. The count of 3 is the program name plus the "-platform offscreen" pair, and the
    // trailing null ends argv.
    static int argc = 3;
    static char name[] = "mv8273-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // A function-local static is built on the first call and lives until the process exits, so
    // every later call returns the same object.
    static QGuiApplication app(argc, argv);
    return &app;
}

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    const Environment& env = call.Env;
    // By default all six groups, indexes 0 to 5, are selected, and all three flags are set.
    ReportSelection selection{{0, 1, 2, 3, 4, 5}, true, true, true};
    if (const auto list = parsed.Get("--groups")) {
        const auto groups = GroupsFromList(*list);
        if (!groups) return call.UsageError("--groups takes group letters A to F, separated by commas");
        selection.Groups = *groups;
    }
    // Only an environment language index of 2 is kept. Any other index becomes 1 (an index of 0
    // gives 1, as "--lang en" would). An explicit --lang overrides this.
    int language = env.LanguageIndex == 2 ? 2 : 1;
    if (const auto lang = parsed.Get("--lang")) {
        if (*lang == "en")
            language = 1;
        else if (*lang == "zh")
            language = 2;
        else
            return call.UsageError("--lang takes en or zh");
    }

    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    ConsolePrompt prompt(call.Err);
    Document doc;
    const std::string& path = parsed.Positionals.front();
    // The data file is opened before any GUI application is made, so a file that fails to open
    // returns before QtGui starts.
    if (!OpenDataFile(doc, path, OpenContext{versions, nullptr, prompt, env.LanguageIndex}))
        return ExitStatus::Failed;

    if (GuiApplication() == nullptr) return call.Fail("the report cannot be drawn in this process");
    std::string codeError;
    // std::nullopt names no code page, so ChooseCodePage chooses; when it cannot, its message
    // becomes the failure text.
    const auto codes = ChooseCodePage(std::nullopt, codeError);
    if (!codes) return call.Fail(codeError);
    const ReportContent content = BuildReportContent(doc, selection, language, ReportFileName(path),
                                                     ReportDateText(env.Today), *codes);
    // at() is used because --pdf is declared with Require(), so a call that got this far holds a
    // value for it.
    const std::string& pdf = parsed.Values.at("--pdf");
    QString error;
    // A zero return from WriteReportPdf means the PDF was not written, and error then carries the
    // reason shown to the user.
    if (report::WriteReportPdf(QString::fromStdString(pdf), content, &error) == 0)
        return call.Fail("cannot write " + pdf + ": " + error.toStdString());
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry PrintCommandEntry()
{
    // Reads and Writes give FILE.dat and --pdf their file roles, which the runner compares before
    // running, so an output that is the input is refused.
    return {{"print",
             "write the printed report of a data file as PDF",
             {Argument("FILE.dat", "the data file").Reads()},
             {Value("--pdf", "OUT.pdf", "the PDF to write (replaced if it exists)").Require().Writes(),
              Value("--groups", "A,B,...", "the groups to print (default: all six)"),
              Value("--lang", "en|zh", "the report's language (default: the settings file's language)")},
             {"Draws the report the desktop program prints, without a display: the title block, the picture of "
              "the channels on the band, one table per group, the optional features, the local information (the "
              "two message lines) and the embedded message (the radio's model, band, date and firmware)."}},
            &Run};
}

}  // namespace mv::cli
