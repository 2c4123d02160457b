/*
 * Implements radio-info. RunJob checks the code page, then prepares an empty document, its
 * embedded information and the version list. It runs a ConsoleJob of kind RadioInfo on the given
 * port and prints the information read, as text or JSON. Run wraps RunJob in RunTraced, which
 * hands it the SerialTrace for --trace.
 */
#include "cli/RadioInfoCommand.h"

#include <iostream>

#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/ConsoleJob.h"
#include "cli/InfoListing.h"
#include "core/document/Document.h"
#include "core/radio/EmbeddedInfo.h"
#include "platform/SerialTrace.h"

namespace mv::cli {

namespace {

int RunJob(const CommandCall& call, SerialTrace* trace)
{
    const ParsedArgs& parsed = call.Parsed;
    const Environment& env = call.Env;
    std::string error;
    // A bad --codepage name fails here, before any document is made or the port is opened.
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    const std::string port = parsed.Values.at("--port");
    // --retry counts as 0 when it is absent.
    ConsoleJob job({doc, info, versions, *codePage, call.Err, port, parsed.Number("--retry", 0), env.LanguageIndex,
                    {port}, "radio-info", trace});
    if (!job.Run(JobKind::RadioInfo))
        return job.Interrupted() ? job.InterruptedStatus() : call.Fail("the read did not complete");

    // Radio type and band are the program's and the document's, never the radio's.
    PrintRadioInfo(info, doc.BandText, parsed.Has("--json"), call.Out);
    return ExitStatus::Ok;
}

int Run(const CommandCall& call)
{
    return RunTraced(call, [&call](SerialTrace* trace) { return RunJob(call, trace); });
}

}  // namespace

CommandEntry RadioInfoCommandEntry()
{
    return {{"radio-info",
             "read and print the radio's production and dealer information",
             {},
             {PortOption(), JsonOption("one JSON object keyed by field name"), RetryOption(),
              CodePageOption("the radio's texts"), TraceOption()},
             {"Reads the radio information area of the radio on PORT and prints it.",
              "Exits with 0 only when the read completed."}},
            &Run};
}

}  // namespace mv::cli
