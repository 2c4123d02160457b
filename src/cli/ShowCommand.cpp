// mv8273-cli show FILE.dat [--json]

#include <ostream>

#include "cli/Command.h"
#include "cli/CommonOptions.h"
#include "cli/ConsolePrompt.h"
#include "cli/RecordJson.h"
#include "cli/RecordListing.h"
#include "core/document/DocumentOps.h"

namespace mv::cli {

namespace {

// Opens the one positional file with the version list from the environment's paths and a console
// prompt on the error stream. It then prints either the record as JSON or the listing. A failed
// open returns ExitStatus::Failed and writes nothing to Out.
int Run(const CommandCall& call)
{
    const Environment& env = call.Env;
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    ConsolePrompt prompt(call.Err);
    Document doc;
    const OpenContext ctx{versions, nullptr, prompt, env.LanguageIndex};
    // front() needs Positionals to hold the FILE.dat argument declared below; on an empty list it
    // is undefined.
    if (!OpenDataFile(doc, call.Parsed.Positionals.front(), ctx)) return ExitStatus::Failed;

    if (call.Parsed.Has("--json"))
        WriteRecordJson(doc.Record, call.Out);
    else
        WriteRecordListing(doc, env.LanguageIndex, call.Out);
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry ShowCommandEntry()
{
    // Pairs the name, the summary, the argument and option declarations and the help paragraphs
    // with Run, which receives the parsed call.
    return {{"show",
             "print a data file",
             {Argument("FILE.dat", "the data file").Reads()},
             {JsonOption("one JSON object whose keys are the record's member names, in file order. Text members "
                         "are given exactly as stored, all N characters with their padding; NUL is \\u0000 and "
                         "every byte 0x80..0xFF is \\u00XX (its Latin-1 value, not the code page's character). "
                         "ChannelTable holds six arrays, records 1..ChannelCount of each group in record order.")},
             {"Opens the file as File > Open does (version tag, compatibility and length checks) and prints the "
              "document: channels by group A..F in display form."}},
            &Run};
}

}  // namespace mv::cli
