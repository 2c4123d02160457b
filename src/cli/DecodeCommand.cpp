#include "cli/DecodeCommand.h"

#include "cli/CodecCommandSupport.h"
#include "cli/CliEnvironment.h"
#include "cli/StderrPrompt.h"
#include "core/document/Document.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: decode IMAGE.bin -o FILE.dat [--codepage NAME]\n"
    "  Decodes an 8192-byte radio image into a data file; the band is taken\n"
    "  from the identification copy in the image.\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "decode: " << message << "\n";
    return ExitFailure;
}

}  // namespace

int RunDecode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunDecodeIn(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakeDecodeCommand(const Environment& env)
{
    struct DecodeCommand : Command {
        explicit DecodeCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunDecodeIn(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<DecodeCommand>(env);
}

int RunDecodeIn(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseCodecOptions(args, {"-o", "--codepage"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || options->Positional.size() != 1 || !options->Output) {
        err << "decode: " << (error.empty() ? "expected one image and -o FILE.dat" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    const std::string& path = options->Positional[0];
    const auto loaded = ReadRadioImageFile(path, error);
    if (!loaded) return Fail(err, error);
    const RadioImage& image = *loaded;

    // As a completed read does: into the document a started program holds, then
    // saved as File > Save saves it.
    Document doc;
    StartDocument(doc, env.Paths.InitFolder, env.Today);
    DecodeDocument(image, image[memmap::IdentBandIndex], doc, *codePage);
    doc.DocumentPath = *options->Output;
    StderrPrompt prompt(err);
    if (!SaveDataFile(doc, prompt, env.LanguageIndex)) return Fail(err, "the file was not saved");
    out << "decode: " << path << " -> " << *options->Output << "\n";
    return ExitOk;
}

}  // namespace mv::cli
