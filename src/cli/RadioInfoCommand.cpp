#include "cli/RadioInfoCommand.h"

#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "platform/JobRunnerConsole.h"
#include "platform/SerialTrace.h"
#include "core/document/Document.h"
#include "core/radio/EmbeddedInfo.h"
#include "cli/InfoListing.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: radio-info --port PORT [--json] [--retry N] [--codepage NAME] [--trace FILE]\n"
    "  Reads the radio information area of the radio on PORT and prints it.\n"
    "  --json     one JSON object keyed by field name\n"
    "  --retry N  answer Retry to up to N connection prompts (default: Cancel)\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n"
    "  --trace FILE  write every frame sent and reply received (or missed) to FILE\n"
    "  Exits with 0 only when the read completed.\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "radio-info: " << message << "\n";
    return ExitFailure;
}

}  // namespace

int RunRadioInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunRadioInfo(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakeRadioInfoCommand(const Environment& env)
{
    struct RadioInfoCommand : Command {
        explicit RadioInfoCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunRadioInfo(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<RadioInfoCommand>(env);
}

int RunRadioInfo(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseLinkCommandOptions(args, {"--port", "--json", "--retry", "--codepage", "--trace"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || !options->Port || !options->Positional.empty()) {
        err << "radio-info: " << (error.empty() ? "expected --port PORT" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    const std::string& port = *options->Port;
    SerialTrace trace;
    if (options->Trace && !trace.WriteTo(*options->Trace, error)) return Fail(err, error);
    ConsoleJob job(
        {doc, info, versions, *codePage, err, port, options->Retries, env.LanguageIndex, {port}, "radio-info",
         options->Trace ? &trace : nullptr});
    if (!job.Run(JobKind::RadioInfo)) return job.Interrupted() ? ExitInterrupted : Fail(err, "the read did not complete");

    // Radio type and band are the program's and the document's, never the radio's.
    PrintRadioInfo(info, doc.BandText, options->Json, out);
    return ExitOk;
}

}  // namespace mv::cli
