/*
 * decode: reads a radio image and decodes it into a freshly started document, taking the band from
 * the image's identification copy. It then saves that document to -o the way the program's own
 * save does.
 */
#include "cli/DecodeCommand.h"

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/ConsolePrompt.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"

namespace mv::cli {

namespace {

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    const Environment& env = call.Env;
    std::string error;
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    // The parser checks the declared argument and the required -o, so front() and at("-o") find a
    // value here.
    const std::string& path = parsed.Positionals.front();
    const auto loaded = ReadRadioImageFile(path, error);
    if (!loaded) return call.Fail(error);
    const RadioImage& image = *loaded;

    // As a completed read does: into the document a started program holds, then
    // saved as File > Save saves it.
    Document doc;
    StartDocument(doc, env.Paths.InitFolder, env.Today);
    // The band passed in is the image's own byte at memmap::IdentBandIndex, not the new document's
    // band.
    DecodeDocument(image, image[memmap::IdentBandIndex], doc, *codePage);
    doc.DocumentPath = parsed.Values.at("-o");
    // A prompt with no retries: any question SaveDataFile asks gets the cautious non-interactive
    // answer.
    ConsolePrompt prompt(call.Err);
    if (!SaveDataFile(doc, prompt, env.LanguageIndex)) return call.Fail("the file was not saved");
    call.Out << "decode: " << path << " -> " << doc.DocumentPath << "\n";
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry DecodeCommandEntry()
{
    return {{"decode",
             "the data file a read job would leave for a radio image",
             {Argument("IMAGE.bin", "the 8192-byte radio image").Reads()},
             {Value("-o", "FILE.dat", "the data file to write (replaced if it exists)").Require().Writes(),
              CodePageOption("the radio's texts")},
             {"The band is taken from the identification copy in the image."}},
            &Run};
}

}  // namespace mv::cli
