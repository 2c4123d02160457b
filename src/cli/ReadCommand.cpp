/*
 * Implements read. RunJob starts a document as the program does and fills it from the radio
 * through a ConsoleJob of kind Read. It may then write the raw image, and finally saves the
 * document to the -o file. A backup folder is handed to the job unless --no-backup is given, and
 * the job's backup path is printed when it is not empty. Run wraps RunJob in RunTraced, which
 * supplies the SerialTrace for --trace.
 */
#include "cli/ReadCommand.h"

#include <iostream>

#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/ConsoleJob.h"
#include "cli/ConsolePrompt.h"
#include "core/base/FileIo.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/EmbeddedInfo.h"
#include "platform/BackupFolder.h"
#include "platform/SerialTrace.h"

namespace mv::cli {

namespace {

int RunJob(const CommandCall& call, SerialTrace* trace)
{
    const ParsedArgs& parsed = call.Parsed;
    const Environment& env = call.Env;
    std::string error;
    // The code page is checked first, so a bad name fails before the document is started or the
    // port is opened.
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    // The radio's data go into the document a started program holds, and the
    // file is saved as File > Save saves it, so it is the file the program writes.
    Document doc;
    StartDocument(doc, env.Paths.InitFolder, env.Today);
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);

    const std::string port = parsed.Values.at("--port");
    const std::string output = parsed.Values.at("-o");
    const bool quiet = parsed.Has("--quiet");
    // The backup folder object lives on this frame for the whole job because setup keeps only a
    // pointer to it.
    platform::BackupFolder backups(BackupFolderOf(env));
    ConsoleJobSetup setup{doc, info, versions, *codePage, call.Err, port, parsed.Number("--retry", 0),
                          env.LanguageIndex, {port}, "read"};
    setup.Trace = trace;
    // With --no-backup the job gets a null pointer instead of the folder.
    setup.Backups = parsed.Has("--no-backup") ? nullptr : &backups;
    setup.Quiet = quiet;
    setup.Terminal = StderrIsTerminal(call.Err);
    ConsoleJob job(setup);
    if (!job.Run(JobKind::Read))
        return job.Interrupted() ? job.InterruptedStatus() : call.Fail("the read did not complete");

    // The raw memory first: it is what the document is made from, and it decodes
    // again should the data file fail.
    if (const auto imagePath = parsed.Get("--image")) {
        std::string reason;
        // A failed image write returns here, before the data file is saved, so the command fails
        // as a whole.
        if (!WriteFileAtomically(*imagePath, ImageBytes(job.Image()), &reason))
            return call.Fail(*imagePath + ": " + reason);
    }
    // SaveDataFile writes to the document's path, so the -o value must be set on the document
    // before the save.
    doc.DocumentPath = output;
    ConsolePrompt prompt(call.Err);
    // The prompt writes to the error stream, which leaves standard output holding only the summary
    // lines.
    if (!SaveDataFile(doc, prompt, env.LanguageIndex)) return call.Fail("the file was not saved");
    // --quiet drops only the summary lines; failure messages still go to the error stream.
    if (!quiet) {
        call.Out << "read: " << port << " -> " << output << "\n";
        if (!job.Job().BackupPath().empty()) call.Out << "read: backup " << job.Job().BackupPath() << "\n";
    }
    return ExitStatus::Ok;
}

int Run(const CommandCall& call)
{
    return RunTraced(call, [&call](SerialTrace* trace) { return RunJob(call, trace); });
}

}  // namespace

CommandEntry ReadCommandEntry()
{
    return {{"read",
             "read the radio into a data file (and a backup)",
             {},
             {PortOption(),
              Value("-o", "FILE.dat", "the data file to write (replaced if it exists)").Require().Writes(),
              Value("--image", "RAW.bin", "also save the 8192-byte radio image as read").Writes(), RetryOption(),
              CodePageOption("the radio's texts"), TraceOption(),
              Flag("--no-backup", "keep no backup this time"), QuietOption()},
             {"Reads the radio on PORT into a new document and saves it as FILE.dat. The radio's memory is also "
              "kept as a backup in $XDG_DATA_HOME/mv8273/backups (~/.local/share/mv8273/backups), the newest 50 "
              "of them.",
              "Exits with 0 only when the read completed; 130 when Ctrl+C stopped it, 143 for SIGTERM, 129 for SIGHUP "
              "(128 + the signal's number; the radio is left out of programming mode first)."}},
            &Run};
}

}  // namespace mv::cli
