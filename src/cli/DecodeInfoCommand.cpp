/*
 * decode-info: reads a radio image and decodes its embedded information into a fresh EmbeddedInfo
 * made for a new document's model. It prints the result as text or, with --json, as one JSON
 * object.
 */
#include "cli/DecodeInfoCommand.h"

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/InfoListing.h"
#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/RadioImage.h"

namespace mv::cli {

namespace {

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    std::string error;
    // Without --codepage, ChooseCodePage picks this machine's code page, as the option's help
    // says; a name it cannot use fails the command.
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    // The parser checks the one declared argument, so front() is never called on an empty list.
    const auto loaded = ReadRadioImageFile(parsed.Positionals.front(), error);
    if (!loaded) return call.Fail(error);
    const RadioImage& image = *loaded;

    // Radio type and band are the program's and the (new) document's, never the radio's.
    const Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    DecodeRadioInfo(image, info, *codePage);

    PrintRadioInfo(info, doc.BandText, parsed.Has("--json"), call.Out);
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry DecodeInfoCommandEntry()
{
    return {{"decode-info",
             "the radio's production and dealer information in a radio image",
             {Argument("IMAGE.bin", "the 8192-byte radio image").Reads()},
             {JsonOption("one JSON object keyed by field name"), CodePageOption("the radio's texts")},
             {"Shows the radio information held in the image, field by field in the order of the "
              "embedded-information window."}},
            &Run};
}

}  // namespace mv::cli
