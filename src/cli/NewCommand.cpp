// mv8273-cli new [--band 0|1] -o FILE.dat

#include <ostream>

#include "cli/Command.h"
#include "cli/ConsolePrompt.h"
#include "core/document/DocumentOps.h"

namespace mv::cli {

namespace {

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    int band = 0;
    if (const auto b = parsed.Get("--band")) {
        if (*b != "0" && *b != "1") return call.UsageError("--band takes 0 or 1");
        band = *b == "1" ? 1 : 0;
    }
    const std::string output = parsed.Values.at("-o");
    if (output.empty()) return call.UsageError("the output file name is empty");

    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    ResetDocument(doc, call.Env.Paths.InitFolder, call.Env.Today);
    doc.DocumentPath = output;
    ConsolePrompt prompt(call.Err);
    return SaveDataFile(doc, prompt, call.Env.LanguageIndex) ? ExitStatus::Ok : ExitStatus::Failed;
}

}  // namespace

CommandEntry NewCommandEntry()
{
    return {{"new",
             "write a new document with its defaults",
             {},
             {Value("--band", "0|1", "0: 28.000000 - 29.700000 MHz (default)\n1: 24.715000 - 30.105000 MHz"),
              Value("-o", "FILE.dat", "the data file to write (replaced if it exists)").Require().Writes()},
             {"The installation's new-document template of the band is included when there is one."}},
            &Run};
}

}  // namespace mv::cli
