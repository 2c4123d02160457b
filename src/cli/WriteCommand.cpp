#include "WriteCommand.h"

#include "CliEnvironment.h"
#include "CodecCommandSupport.h"
#include "JobRunnerConsole.h"
#include "SerialTrace.h"
#include "document/Document.h"
#include "document/DocumentOps.h"
#include "radio/EmbeddedInfo.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: write --port PORT FILE.dat [--retry N] [--codepage NAME] [--trace FILE]\n"
    "  Writes the data file into the radio on PORT.\n"
    "  --retry N  answer OK to up to N connection prompts (default: Cancel)\n"
    "  --codepage code page of the file's texts (default: this machine's)\n"
    "  --trace FILE  write every frame sent and reply received (or missed) to FILE\n"
    "  Exits with 0 only when the write completed.\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "write: " << message << "\n";
    return ExitFailure;
}

}  // namespace

int RunWrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunWrite(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakeWriteCommand(const Environment& env)
{
    struct WriteCommand : Command {
        explicit WriteCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunWrite(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<WriteCommand>(env);
}

int RunWrite(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseLinkCommandOptions(args, {"--port", "--retry", "--codepage", "--trace"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || !options->Port || options->Positional.size() != 1) {
        err << "write: " << (error.empty() ? "expected --port PORT and one data file" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    const std::string& path = options->Positional[0];
    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    ConsolePrompt filePrompt(err, 0, {}, env.LanguageIndex);
    if (!OpenDataFile(doc, path, OpenContext{versions, nullptr, filePrompt, env.LanguageIndex}))
        return Fail(err, path + ": not opened");

    const std::string& port = *options->Port;
    SerialTrace trace;
    if (options->Trace && !trace.WriteTo(*options->Trace, error)) return Fail(err, error);
    ConsoleJob job({doc, info, versions, *codePage, err, port, options->Retries, env.LanguageIndex, {port}, "write",
                    options->Trace ? &trace : nullptr});
    if (!job.Run(JobKind::Write)) return Fail(err, "the write did not complete");
    out << "write: " << path << " -> " << *options->Port << "\n";
    return ExitOk;
}

}  // namespace mv::cli
