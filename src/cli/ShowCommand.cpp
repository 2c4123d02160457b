// mv8273-cli show FILE.dat [--json]

#include <ostream>

#include "cli/Args.h"
#include "cli/Command.h"
#include "cli/RecordJson.h"
#include "cli/RecordListing.h"
#include "cli/StderrPrompt.h"
#include "core/document/DocumentOps.h"

namespace mv::cli {

namespace {

class ShowCommand : public Command {
public:
    explicit ShowCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{}, {"--json"}});
        if (!parsed.Error.empty() || parsed.Positionals.size() != 1) {
            err << "mv8273-cli show: "
                << (!parsed.Error.empty() ? parsed.Error
                                          : std::string(parsed.Positionals.empty() ? "the data file is missing"
                                                                                   : "give one data file"))
                << "\nUsage: mv8273-cli show FILE.dat [--json]\n";
            return ExitStatus::Usage;
        }

        VersionManager versions;
        versions.LoadVersionList(env_.Paths.VersionListFile);
        StderrPrompt prompt(err);
        Document doc;
        const OpenContext ctx{versions, nullptr, prompt, env_.LanguageIndex};
        if (!OpenDataFile(doc, parsed.Positionals.front(), ctx)) return ExitStatus::Failed;

        if (parsed.Has("--json"))
            WriteRecordJson(doc.Record, out);
        else
            WriteRecordListing(doc, env_.LanguageIndex, out);
        return out ? ExitStatus::Ok : ExitStatus::Failed;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakeShowCommand(const Environment& env) { return std::make_unique<ShowCommand>(env); }

}  // namespace mv::cli
