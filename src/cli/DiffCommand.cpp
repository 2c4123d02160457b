// mv8273-cli diff A B [--json]

#include <ostream>

#include "cli/Args.h"
#include "cli/CodecCommandSupport.h"
#include "cli/ExchangeSupport.h"
#include "core/exchange/DocumentDiff.h"
#include "core/exchange/Json.h"
#include "core/base/NumberText.h"
#include "core/text/ChannelTexts.h"

namespace mv::cli {

namespace {

constexpr const char* Usage = "Usage: mv8273-cli diff A B [--json]\n";
// Like diff(1): 0 the same, 1 different, 2 trouble.
constexpr int Same = 0;
constexpr int Different = 1;
constexpr int Trouble = 2;

const char* KindName(ChangeKind k)
{
    switch (k) {
    case ChangeKind::Channel: return "channel";
    case ChangeKind::Feature: return "feature";
    case ChangeKind::MessageLine: return "message line";
    case ChangeKind::Member: return "member";
    }
    return "";
}

class DiffCommand : public Command {
public:
    explicit DiffCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{}, {"--json"}});
        if (!parsed.Error.empty() || parsed.Positionals.size() != 2) {
            err << "mv8273-cli diff: " << (!parsed.Error.empty() ? parsed.Error : std::string("give two files"))
                << "\n" << Usage;
            return Trouble;
        }
        std::string error;
        const auto codePage = ChooseCodePage(std::nullopt, error);
        if (!codePage) {
            err << "mv8273-cli diff: " << error << "\n";
            return Trouble;
        }
        Document a, b;
        bool aImage = false, bImage = false;
        if (!OpenDocumentOrImage(env_, parsed.Positionals[0], *codePage, a, aImage, err) ||
            !OpenDocumentOrImage(env_, parsed.Positionals[1], *codePage, b, bImage, err))
            return Trouble;

        // A radio image holds channels, features and message lines only, in its own resolution.
        if (aImage != bImage) (aImage ? b : a) = AsTheRadioHoldsIt(aImage ? b : a, *codePage);
        std::vector<DocumentChange> changes =
            DiffDocuments(a, b, aImage || bImage ? DiffScope::Radio : DiffScope::File);
        for (DocumentChange& c : changes)
            if (c.Kind == ChangeKind::MessageLine) {
                c.Old = codePage->ToUtf8(c.Old);
                c.New = codePage->ToUtf8(c.New);
            }
        if (parsed.Has("--json")) {
            out << "[";
            for (std::size_t i = 0; i < changes.size(); ++i) {
                const DocumentChange& c = changes[i];
                out << (i ? ",\n " : "\n ") << "{\"Kind\": " << JsonString(KindName(c.Kind)) << ", \"Group\": "
                    << (c.Kind == ChangeKind::Channel
                            ? JsonString(texts::ChGroupLetters[static_cast<std::size_t>(c.Group)])
                            : std::string("null"))
                    << ", \"Channel\": " << (c.Kind == ChangeKind::Channel ? FormatInteger(c.Channel) : "null")
                    << ", \"Field\": " << JsonString(c.Field) << ", \"Old\": " << JsonString(c.Old)
                    << ", \"New\": " << JsonString(c.New) << "}";
            }
            out << (changes.empty() ? "]\n" : "\n]\n");
        } else {
            for (const DocumentChange& c : changes) out << FormatChange(c) << "\n";
        }
        if (!out) return Trouble;
        return changes.empty() ? Same : Different;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakeDiffCommand(const Environment& env) { return std::make_unique<DiffCommand>(env); }

}  // namespace mv::cli
