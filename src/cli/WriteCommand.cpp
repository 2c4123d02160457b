#include "cli/WriteCommand.h"

#include <iostream>

#include "platform/BackupFolder.h"
#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "platform/JobRunnerConsole.h"
#include "platform/SerialTrace.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/MemoryMap.h"
#include "core/transfer/WriteCheck.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: write --port PORT FILE [--compare [--yes]] [--verify] [--retry N] [--codepage NAME] [--quiet]\n"
    "            [--trace FILE]\n"
    "  Writes a data file (FILE.dat) or a radio image of 8192 bytes (a backup) into\n"
    "  the radio on PORT; an image is decoded to a document first.\n"
    "  --compare  read the radio first (kept as a backup), print what the write would\n"
    "             change and ask before writing; nothing is written when nothing differs\n"
    "  --yes      write without asking (needed with --compare when standard input is\n"
    "             not a terminal)\n"
    "  --verify   read the radio back after the write; a difference fails the write\n"
    "  --retry N  answer OK to up to N connection prompts (default: Cancel)\n"
    "  --codepage code page of the file's texts (default: this machine's)\n"
    "  --quiet    print nothing but errors\n"
    "  --trace FILE  write every frame sent and reply received (or missed) to FILE\n"
    "  Exits with 0 only when the write completed (and passed the check), 130 when\n"
    "  Ctrl+C stopped it.\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "write: " << message << "\n";
    return ExitFailure;
}

// Loads FILE: a radio image is decoded into a new document, as a read would leave it.
bool LoadDocument(const std::string& path, const Environment& env, const CodePage& codes, Document& doc,
                  const VersionManager& versions, std::ostream& err)
{
    std::string error;
    const auto bytes = ReadWholeFile(path, RadioImageSize + 1, error);
    if (bytes && bytes->size() == RadioImageSize) {
        RadioImage image{};
        std::copy(bytes->begin(), bytes->end(), image.begin());
        ResetDocument(doc, env.Paths.InitFolder, env.Today);
        DecodeDocument(image, image[memmap::IdentBandIndex], doc, codes);
        return true;
    }
    ConsolePrompt filePrompt(err, 0);
    return OpenDataFile(doc, path, OpenContext{versions, nullptr, filePrompt, env.LanguageIndex});
}

// The question on the terminal; No unless the user types y or yes.
bool AskOnTerminal(std::istream& in, std::ostream& err)
{
    err << "Write these changes to the radio? [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) return false;
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

}  // namespace

int RunWrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunWrite(args, DiscoverEnvironment(), std::cin, out, err);
}

int RunWrite(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    return RunWrite(args, env, std::cin, out, err);
}

std::unique_ptr<Command> MakeWriteCommand(const Environment& env)
{
    struct WriteCommand : Command {
        explicit WriteCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) override
        {
            return RunWrite(args, env, in, out, err);
        }
        Environment env;
    };
    return std::make_unique<WriteCommand>(env);
}

int RunWrite(const std::vector<std::string>& args, const Environment& env, std::istream& in, std::ostream& out,
             std::ostream& err)
{
    std::string error;
    const auto options = ParseLinkCommandOptions(
        args, {"--port", "--retry", "--codepage", "--trace", "--compare", "--yes", "--verify", "--quiet"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || !options->Port || options->Positional.size() != 1) {
        err << "write: " << (error.empty() ? "expected --port PORT and one data file" : error) << "\n" << Usage;
        return ExitUsage;
    }
    if (options->Yes && !options->Compare) {
        err << "write: --yes belongs to --compare\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    const std::string& path = options->Positional[0];
    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    if (!LoadDocument(path, env, *codePage, doc, versions, err)) return Fail(err, path + ": not opened");

    const std::string& port = *options->Port;
    SerialTrace trace;
    if (options->Trace && !trace.WriteTo(*options->Trace, error)) return Fail(err, error);
    platform::BackupFolder backups(BackupFolderOf(env));
    const auto setupFor = [&](const char* what, BackupStore* store) {
        ConsoleJobSetup setup{doc, info, versions, *codePage, err, port, options->Retries, env.LanguageIndex,
                              {port}, what};
        setup.Backups = store;
        setup.Trace = options->Trace ? &trace : nullptr;
        setup.Quiet = options->Quiet;
        setup.Terminal = StderrIsTerminal(err);
        return setup;
    };
    const auto failed = [&](ConsoleJob& job, const std::string& message) {
        return job.Interrupted() ? ExitInterrupted : Fail(err, message);
    };
    // Reads that only look at the radio: no question, the document stays as it is.
    JobOptions lookOnly;
    lookOnly.Ask = false;
    lookOnly.IntoDocument = false;
    lookOnly.CompletedMessage = false;

    JobOptions writeOptions;
    if (options->Compare) {
        ConsoleJob compare(setupFor("compare", &backups));
        if (!compare.Run(JobKind::Read, lookOnly)) return failed(compare, "the radio could not be read for the comparison");
        const int band = compare.Job().Identity().RadioBandIndex;
        const auto changes = CompareBeforeWrite(compare.Image(), WriteImageOf(doc, *codePage), band, *codePage);
        out << CompareHeading(changes.size(), env.LanguageIndex) << "\n";
        for (const DocumentChange& c : changes) out << "  " << FormatChange(c) << "\n";
        out << std::flush;
        if (changes.empty()) return ExitOk;
        if (!options->Yes) {
            if (!StdinIsTerminal(in))
                return Fail(err, "not written: --compare asks first, and standard input is not a terminal (add --yes)");
            if (!AskOnTerminal(in, err)) return Fail(err, "not written: the changes were not confirmed");
        }
        writeOptions.Ask = false;  // the comparison was the question
    }
    writeOptions.CompletedMessage = !options->Verify;
    ConsoleJob write(setupFor("write", &backups));
    if (!write.Run(JobKind::Write, writeOptions)) return failed(write, "the write did not complete");

    if (options->Verify) {
        const RadioImage written = write.Image();
        const int band = write.Job().Identity().RadioBandIndex;
        ConsoleJob verify(setupFor("verify", nullptr));
        if (!verify.Run(JobKind::Read, lookOnly)) return failed(verify, "the radio could not be read back for the check");
        const VerifyReport report = VerifyWrite(written, verify.Image(), band, *codePage);
        for (std::size_t address : report.HarmlessDifferences)
            if (!options->Quiet) err << "verify: byte at " << AddressText(address) << " differs where no field lives\n";
        if (!report.Passed()) return Fail(err, VerifyMessage(report, env.LanguageIndex));
        if (!options->Quiet) err << VerifyMessage(report, env.LanguageIndex) << "\n";
    }
    if (!options->Quiet) out << "write: " << path << " -> " << *options->Port << "\n";
    return ExitOk;
}

}  // namespace mv::cli
