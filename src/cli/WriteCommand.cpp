/*
 * Loads a data file, or an 8192-byte radio image decoded into a Document, and writes it into the
 * radio. When asked, it first reads the radio to list what would change and asks before writing,
 * and afterwards it reads back and checks the result. Each radio step is its own ConsoleJob built
 * by setupFor from the same document, code page, port and retry count. The compare and write jobs
 * share one backup folder, and all of them get the same serial trace. Failures go through
 * call.Fail, except that an interrupted job returns its own status.
 */
#include "cli/WriteCommand.h"

#include <iostream>

#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/ConsoleJob.h"
#include "cli/ConsolePrompt.h"
#include "platform/BackupFolder.h"
#include "platform/SerialTrace.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/MemoryMap.h"
#include "core/text/TransferTexts.h"
#include "core/transfer/WriteCheck.h"

namespace mv::cli {

namespace {

// Loads FILE: a radio image is decoded into a new document, as a read would leave it.
bool LoadDocument(const std::string& path, const Environment& env, const CodePage& codes, Document& doc,
                  const VersionManager& versions, std::ostream& err)
{
    std::string error;
    // Asking for one byte past the image size tells an oversized file apart from an image. Any
    // other size, or a failed read, falls back to opening the path as a data file.
    const auto bytes = ReadInputFile(path, RadioImageSize + 1, error);
    if (bytes && bytes->size() == RadioImageSize) {
        RadioImage image{};
        std::copy(bytes->begin(), bytes->end(), image.begin());
        // The document is reset as a fresh read would leave it before decoding, and the band comes
        // from the image's own byte at IdentBandIndex.
        ResetDocument(doc, env.Paths.InitFolder, env.Today);
        DecodeDocument(image, image[memmap::IdentBandIndex], doc, codes);
        return true;
    }
    ConsolePrompt filePrompt(err);
    return OpenDataFile(doc, path, OpenContext{versions, nullptr, filePrompt, env.LanguageIndex});
}

// The question on the terminal; No unless the user types y or yes.
bool AskOnTerminal(std::istream& in, std::ostream& err)
{
    err << "Write these changes to the radio? [y/N] " << std::flush;
    std::string answer;
    // End of input or a read error counts as No, as does any answer other than these four
    // spellings.
    if (!std::getline(in, answer)) return false;
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

int RunJob(const CommandCall& call, SerialTrace* trace)
{
    const ParsedArgs& parsed = call.Parsed;
    const Environment& env = call.Env;
    std::istream& in = call.In;
    std::ostream& out = call.Out;
    std::ostream& err = call.Err;
    // This is checked before anything is opened, so a misused flag costs no file or port work.
    if (parsed.Has("--yes") && !parsed.Has("--compare")) return call.UsageError("--yes belongs to --compare");
    std::string error;
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    const std::string& path = parsed.Positionals.front();
    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    if (!LoadDocument(path, env, *codePage, doc, versions, err)) return call.Fail(path + ": not opened");

    const std::string port = parsed.Values.at("--port");
    const bool quiet = parsed.Has("--quiet");
    platform::BackupFolder backups(BackupFolderOf(env));
    // setupFor is called once per job, so each job gets a fresh setup with the same document,
    // port, retry count and code page. store is that job's backup store, or nullptr where none is
    // passed.
    const auto setupFor = [&](const char* what, BackupStore* store) {
        ConsoleJobSetup setup{doc, info, versions, *codePage, err, port, parsed.Number("--retry", 0),
                              env.LanguageIndex, {port}, what};
        setup.Backups = store;
        setup.Trace = trace;
        setup.Quiet = quiet;
        setup.Terminal = StderrIsTerminal(err);
        return setup;
    };
    // An interrupted job reports its own status (130 after Ctrl+C, per the help text) in place of
    // message.
    const auto failed = [&](ConsoleJob& job, const std::string& message) {
        return job.Interrupted() ? job.InterruptedStatus() : call.Fail(message);
    };
    // Reads that only look at the radio: no question, the document stays as it is.
    JobOptions lookOnly;
    lookOnly.Ask = false;
    lookOnly.IntoDocument = false;
    lookOnly.CompletedMessage = false;

    JobOptions writeOptions;
    if (parsed.Has("--compare")) {
        // A radio of another model or band is refused here, as the write would
        // refuse it, before a list of differences that could never be written.
        JobOptions compareOptions = lookOnly;
        compareOptions.IdentifyAsWrite = true;
        ConsoleJob compare(setupFor("compare", &backups));
        if (!compare.Run(JobKind::Read, compareOptions)) {
            if (compare.Job().Refused()) return call.Fail(texts::MsgCompareRefused.In(env.LanguageIndex));
            return failed(compare, "the radio could not be read for the comparison");
        }
        const int band = compare.Job().Identity().RadioBandIndex;
        // The image just read from the radio is compared with the image the document would be
        // written as, using the band the radio reported.
        const auto changes = CompareBeforeWrite(compare.Image(), WriteImageOf(doc, *codePage), band, *codePage);
        out << CompareHeading(changes.size(), env.LanguageIndex) << "\n";
        for (const DocumentChange& c : changes) out << "  " << CompareLine(c, env.LanguageIndex) << "\n";
        out << std::flush;
        // No differences means success with nothing written.
        if (changes.empty()) return ExitStatus::Ok;
        if (!parsed.Has("--yes")) {
            // Without --yes the question needs a terminal. A pipe or file on standard input fails
            // here rather than have an answer read from it.
            if (!StdinIsTerminal(in))
                return call.Fail("not written: --compare asks first, and standard input is not a terminal (add --yes)");
            if (!AskOnTerminal(in, err)) return call.Fail("not written: the changes were not confirmed");
        }
        writeOptions.Ask = false;  // the comparison was the question
    }
    const bool verifyAfter = parsed.Has("--verify");
    // With --verify the usual completion message is held back, and the check's own message takes
    // its place.
    writeOptions.CompletedMessage = !verifyAfter;
    ConsoleJob write(setupFor("write", &backups));
    if (!write.Run(JobKind::Write, writeOptions)) return failed(write, "the write did not complete");

    if (verifyAfter) {
        // The image the write sent is copied first, because the verify job's read is compared
        // against it.
        const RadioImage written = write.Image();
        const int band = write.Job().Identity().RadioBandIndex;
        // The read-back uses lookOnly and no backup store, so the document stays as it was
        // written.
        ConsoleJob verify(setupFor("verify", nullptr));
        if (!verify.Run(JobKind::Read, lookOnly)) return failed(verify, "the radio could not be read back for the check");
        const VerifyReport report = VerifyWrite(written, verify.Image(), band, *codePage);
        // A failed check puts this radio's restore advice into the failure message.
        if (!report.Passed())
            return call.Fail(VerifyMessage(report, env.LanguageIndex,
                                           RestoreAdviceText(write.Job().AdviceForThisRadio(), env.LanguageIndex)));
        if (!quiet) err << VerifyMessage(report, env.LanguageIndex) << "\n";
    }
    if (!quiet) out << "write: " << path << " -> " << port << "\n";
    return ExitStatus::Ok;
}

int Run(const CommandCall& call)
{
    // Every job of the call runs inside RunTraced and receives the SerialTrace it provides.
    return RunTraced(call, [&call](SerialTrace* trace) { return RunJob(call, trace); });
}

}  // namespace

CommandEntry WriteCommandEntry()
{
    return {{"write",
             "write a data file or a backup image into the radio",
             {Argument("FILE", "the data file (FILE.dat) or radio image of 8192 bytes (a backup) to write").Reads()},
             {PortOption(),
              Flag("--compare",
                   "read the radio first (kept as a backup), print what the write would change and ask before "
                   "writing; nothing is written when nothing differs"),
              Flag("--yes", "write without asking (needed with --compare when standard input is not a terminal)"),
              Flag("--verify", "read the radio back after the write; a difference fails the write"), RetryOption(),
              CodePageOption("the file's texts"), QuietOption(), TraceOption()},
             {"Writes a data file (FILE.dat) or a radio image of 8192 bytes (a backup) into the radio on PORT; an "
              "image is decoded to a document first.",
              "Exits with 0 only when the write completed (and passed the check); 130 when Ctrl+C stopped it, 143 "
              "for SIGTERM, 129 for SIGHUP (128 + the signal's number; the radio is left out of programming mode "
              "first)."}},
            &Run};
}

}  // namespace mv::cli
