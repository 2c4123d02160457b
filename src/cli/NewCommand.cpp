// mv8273-cli new [--band 0|1] [--plan NAME|list] -o FILE.dat

#include <ostream>

#include "cli/Command.h"
#include "cli/ConsolePrompt.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChannelPlans.h"

namespace mv::cli {

namespace {

constexpr const char* PlanListWord = "list";

// Both folders are listed afresh on every call; ListPlans and ApplyPlan each make their own list.
std::vector<ChannelPlan> Plans(const Environment& env)
{
    return ListChannelPlans({env.Paths.PlansFolder, env.UserPlansFolder});
}

int ListPlans(const CommandCall& call)
{
    for (const ChannelPlan& p : Plans(call.Env)) call.Out << PlanTitle(p) << '\n';
    return ExitStatus::Ok;
}

// The plan put into the new document; false (with the messages) when there is
// no such plan or its file is refused.
bool ApplyPlan(const CommandCall& call, const std::string& name, std::optional<int> band, Document& doc)
{
    const std::vector<ChannelPlan> plans = Plans(call.Env);
    const ChannelPlan* plan = FindChannelPlan(plans, name, band);
    if (plan == nullptr) {
        call.Message() << "no channel plan \"" << name << "\""
                       << (band ? " of band " + std::string(1, static_cast<char>('0' + *band)) : std::string())
                       << "; --plan list lists them\n";
        return false;
    }
    const ImportReport report = NewDocumentFromPlan(doc, *plan, call.Env.Paths.InitFolder, call.Env.Today);
    ProblemListForm listed;
    listed.LinePrefix = plan->Path + ": ";
    listed.LineEnd = "\n";
    // Any outcome other than Imported fails. The report's single reason is shown when it has one;
    // otherwise each error line is shown, prefixed with the plan's path.
    if (report.Outcome != ImportOutcome::Imported) {
        call.Err << (report.Reason.empty() ? ProblemLines(report.Errors, listed) : listed.LinePrefix + report.Reason + "\n");
        call.Message() << "nothing written\n";
        return false;
    }
    // Skipped rows do not fail the command; they are listed with the plan's path and a "skipped: "
    // prefix.
    listed.MessagePrefix = "skipped: ";
    call.Err << ProblemLines(report.Skipped, listed);
    return true;
}

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    std::optional<int> band;
    if (const auto b = parsed.Get("--band")) {
        // Only the exact texts "0" and "1" are accepted; "01" or " 1" is a usage error.
        if (*b != "0" && *b != "1") return call.UsageError("--band takes 0 or 1");
        // band stays empty without --band: ApplyPlan then searches with no band, and a document
        // without a plan uses band 0.
        band = *b == "1" ? 1 : 0;
    }
    const auto plan = parsed.Get("--plan");
    // --plan list is answered before -o is checked, so it needs no output file and ignores --band.
    if (plan && *plan == PlanListWord) return ListPlans(call);
    if (!parsed.Has("-o")) return call.UsageError("-o FILE.dat is missing");
    const std::string output = parsed.Values.at("-o");
    if (output.empty()) return call.UsageError("the output file name is empty");

    Document doc;
    if (plan) {
        if (!ApplyPlan(call, *plan, band, doc)) return ExitStatus::Failed;
    } else {
        // Without a plan, the band text and its limits are set before ResetDocument runs.
        doc.BandText = BandTextFromIndex(band.value_or(0));
        SetBandLimits(doc);
        ResetDocument(doc, call.Env.Paths.InitFolder, call.Env.Today);
    }
    doc.DocumentPath = output;
    ConsolePrompt prompt(call.Err);
    // The exit status follows the save alone; its messages go to standard error.
    return SaveDataFile(doc, prompt, call.Env.LanguageIndex) ? ExitStatus::Ok : ExitStatus::Failed;
}

}  // namespace

CommandEntry NewCommandEntry()
{
    return {{"new",
             "write a new document with its defaults, or from a channel plan",
             {},
             {Value("--band", "0|1", "0: 28.000000 - 29.700000 MHz (default)\n1: 24.715000 - 30.105000 MHz"),
              Value("--plan", "NAME|list",
                    "start from the channel plan NAME (of the band --band names, if given); list: print the "
                    "plans and write nothing"),
              Value("-o", "FILE.dat", "the data file to write (replaced if it exists)").Writes()},
             {"The installation's new-document template of the band is included when there is one.",
              "Channel plans are CSV files in the channel layout of import, named <band>_<name>.csv, from the "
              "installation's plans folder and from $XDG_DATA_HOME/mv8273/plans (~/.local/share/mv8273/plans), "
              "where a plan of the same name and band takes the installed one's place. The document is of the "
              "plan's band; the groups the plan names hold the plan's channels. Rows the band cannot hold are "
              "listed on standard error and skipped."}},
            &Run};
}

}  // namespace mv::cli
