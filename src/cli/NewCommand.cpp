// mv8273-cli new [--band 0|1] -o FILE.dat

#include <ostream>

#include "cli/Args.h"
#include "cli/Command.h"
#include "cli/StderrPrompt.h"
#include "core/document/DocumentOps.h"

namespace mv::cli {

namespace {

class NewCommand : public Command {
public:
    explicit NewCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& /*in*/, std::ostream& /*out*/, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{"--band", "-o"}, {}});
        if (!parsed.Error.empty() || !parsed.Positionals.empty() || !parsed.Has("-o")) {
            err << "mv8273-cli new: "
                << (!parsed.Error.empty()          ? parsed.Error
                    : !parsed.Positionals.empty() ? "unexpected argument " + parsed.Positionals.front()
                                                  : std::string("the output file (-o FILE.dat) is missing"))
                << "\nUsage: mv8273-cli new [--band 0|1] -o FILE.dat\n";
            return ExitStatus::Usage;
        }
        int band = 0;
        if (parsed.Has("--band")) {
            const std::string& b = parsed.Values.at("--band");
            if (b != "0" && b != "1") {
                err << "mv8273-cli new: --band takes 0 or 1\n";
                return ExitStatus::Usage;
            }
            band = b == "1" ? 1 : 0;
        }
        const std::string& output = parsed.Values.at("-o");
        if (output.empty()) {
            err << "mv8273-cli new: the output file name is empty\n";
            return ExitStatus::Usage;
        }

        Document doc;
        doc.BandText = BandTextFromIndex(band);
        SetBandLimits(doc);
        ResetDocument(doc, env_.Paths.InitFolder, env_.Today);
        doc.DocumentPath = output;
        StderrPrompt prompt(err);
        return SaveDataFile(doc, prompt, env_.LanguageIndex) ? ExitStatus::Ok : ExitStatus::Failed;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakeNewCommand(const Environment& env) { return std::make_unique<NewCommand>(env); }

}  // namespace mv::cli
