#include "cli/ReadCommand.h"

#include "platform/BackupFolder.h"
#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "platform/JobRunnerConsole.h"
#include "platform/SerialTrace.h"
#include "cli/StderrPrompt.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/EmbeddedInfo.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--codepage NAME] [--trace FILE] [--no-backup]\n"
    "            [--quiet]\n"
    "  Reads the radio on PORT into a new document and saves it as FILE.dat.\n"
    "  The radio's memory is also kept as a backup in $XDG_DATA_HOME/mv8273/backups\n"
    "  (~/.local/share/mv8273/backups), the newest 50 of them.\n"
    "  --image    also save the 8192-byte radio image as read\n"
    "  --no-backup  keep no backup this time\n"
    "  --quiet    print nothing but errors\n"
    "  --retry N  answer OK to up to N connection prompts (default: Cancel)\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n"
    "  --trace FILE  write every frame sent and reply received (or missed) to FILE\n"
    "  Exits with 0 only when the read completed, 130 when Ctrl+C stopped it.\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "read: " << message << "\n";
    return ExitFailure;
}

}  // namespace

int RunRead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunRead(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakeReadCommand(const Environment& env)
{
    struct ReadCommand : Command {
        explicit ReadCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunRead(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<ReadCommand>(env);
}

int RunRead(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseLinkCommandOptions(
        args, {"--port", "-o", "--image", "--retry", "--codepage", "--trace", "--no-backup", "--quiet"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || !options->Port || !options->Output || !options->Positional.empty()) {
        err << "read: " << (error.empty() ? "expected --port PORT and -o FILE.dat" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    // The radio's data go into the document a started program holds, and the
    // file is saved as File > Save saves it, so it is the file the program writes.
    Document doc;
    StartDocument(doc, env.Paths.InitFolder, env.Today);
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);

    const std::string& port = *options->Port;
    SerialTrace trace;
    if (options->Trace && !trace.WriteTo(*options->Trace, error)) return Fail(err, error);
    platform::BackupFolder backups(BackupFolderOf(env));
    ConsoleJobSetup setup{doc, info, versions, *codePage, err, port, options->Retries, env.LanguageIndex, {port}, "read"};
    setup.Trace = options->Trace ? &trace : nullptr;
    setup.Backups = options->NoBackup ? nullptr : &backups;
    setup.Quiet = options->Quiet;
    setup.Terminal = StderrIsTerminal(err);
    ConsoleJob job(setup);
    if (!job.Run(JobKind::Read)) return job.Interrupted() ? ExitInterrupted : Fail(err, "the read did not complete");

    doc.DocumentPath = *options->Output;
    StderrPrompt prompt(err);
    if (!SaveDataFile(doc, prompt, env.LanguageIndex)) return Fail(err, "the file was not saved");
    if (options->Image) {
        const RadioImage& image = job.Image();
        if (!WriteWholeFile(*options->Image,
                            std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), error))
            return Fail(err, error);
    }
    if (!options->Quiet) {
        out << "read: " << *options->Port << " -> " << *options->Output << "\n";
        if (!job.Job().BackupPath().empty()) out << "read: backup " << job.Job().BackupPath() << "\n";
    }
    return ExitOk;
}

}  // namespace mv::cli
