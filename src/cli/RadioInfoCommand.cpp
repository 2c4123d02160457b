#include "RadioInfoCommand.h"

#include "CliEnvironment.h"
#include "CodecCommandSupport.h"
#include "JobRunnerConsole.h"
#include "document/Document.h"
#include "radio/EmbeddedInfo.h"
#include "text/InfoTexts.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: radio-info --port PORT [--json] [--retry N] [--codepage NAME]\n"
    "  Reads the radio information area of the radio on PORT and prints it.\n"
    "  --json     one JSON object keyed by field name\n"
    "  --retry N  answer Retry to up to N connection prompts (default: Cancel)\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n"
    "  Exits with 0 only when the read completed.\n";

constexpr const char* HexDigits = "0123456789abcdef";

int Fail(std::ostream& err, const std::string& message)
{
    err << "radio-info: " << message << "\n";
    return ExitFailure;
}

// Radio texts may hold control characters: escaped, they cannot drive the terminal.
std::string Printable(const std::string& s)
{
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\x") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out;
}

std::string JsonString(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\u00") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

int RunRadioInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunRadioInfo(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakeRadioInfoCommand(const Environment& env)
{
    struct RadioInfoCommand : Command {
        explicit RadioInfoCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunRadioInfo(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<RadioInfoCommand>(env);
}

int RunRadioInfo(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseLinkCommandOptions(args, {"--port", "--json", "--retry", "--codepage"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || !options->Port || !options->Positional.empty()) {
        err << "radio-info: " << (error.empty() ? "expected --port PORT" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    VersionManager versions;
    versions.LoadVersionList(env.Paths.VersionListFile);
    const std::string& port = *options->Port;
    ConsoleJob job(
        {doc, info, versions, *codePage, err, port, options->Retries, env.LanguageIndex, {port}, "radio-info"});
    if (!job.Run(JobKind::RadioInfo)) return Fail(err, "the read did not complete");

    // Radio type and band are the program's and the document's, never the radio's.
    if (options->Json) {
        out << "{";
        const char* separator = "";
        for (InfoField field : InfoFieldOrder) {
            out << separator << JsonString(InfoFieldName(field)) << ": "
                << JsonString(ShownInfoValue(info, field, doc.BandText));
            separator = ", ";
        }
        out << "}\n";
    } else {
        for (InfoField field : InfoFieldOrder)
            out << texts::InfoCaption(texts::InfoFieldCaption(field), 1) << ": "
                << Printable(ShownInfoValue(info, field, doc.BandText)) << "\n";
    }
    return ExitOk;
}

}  // namespace mv::cli
