// mv8273-cli diff A B [--json]

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "cli/ExchangeSupport.h"
#include "core/exchange/DocumentDiff.h"
#include "core/exchange/Json.h"
#include "core/base/NumberText.h"
#include "core/text/ChannelTexts.h"

namespace mv::cli {

namespace {

// Like diff(1): 0 the same, 1 different, 2 trouble.
constexpr int Same = 0;
constexpr int Different = 1;
// Also set below as the declaration's TroubleStatus, and returned when either file cannot be
// opened.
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

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    std::ostream& out = call.Out;
    std::string error;
    // diff takes no --codepage, so texts are handled in this machine's code page.
    const auto codePage = ChooseCodePage(std::nullopt, error);
    if (!codePage) return call.Fail(error);
    Document a, b;
    bool aImage = false, bImage = false;
    // B is opened only when A succeeds, and either failure exits with Trouble (2).
    if (!OpenDocumentOrImage(call, parsed.Positionals[0], *codePage, a, aImage) ||
        !OpenDocumentOrImage(call, parsed.Positionals[1], *codePage, b, bImage))
        return Trouble;

    // A radio image holds channels, features and message lines only.
    if (aImage != bImage) (aImage ? b : a) = AsTheRadioHoldsIt(aImage ? b : a, *codePage);
    // An image on either side narrows the comparison to DiffScope::Radio; two data files compare
    // in full.
    std::vector<DocumentChange> changes = DiffDocuments(a, b, aImage || bImage ? DiffScope::Radio : DiffScope::File);
    for (DocumentChange& c : changes)
        if (c.Kind == ChangeKind::MessageLine) {
            c.Old = codePage->ToUtf8(c.Old);
            c.New = codePage->ToUtf8(c.New);
        }
    if (parsed.Has("--json")) {
        out << "[";
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const DocumentChange& c = changes[i];
            // Each object goes on its own line. Group and Channel are null except for channel
            // changes, where Group is the letter that texts::ChGroupLetters holds at c.Group.
            out << (i ? ",\n " : "\n ") << "{\"Kind\": " << JsonString(KindName(c.Kind)) << ", \"Group\": "
                << (c.Kind == ChangeKind::Channel ? JsonString(texts::ChGroupLetters[static_cast<std::size_t>(c.Group)])
                                                  : std::string("null"))
                << ", \"Channel\": " << (c.Kind == ChangeKind::Channel ? FormatInteger(c.Channel) : "null")
                << ", \"Field\": " << JsonString(c.Field) << ", \"Old\": " << JsonString(c.Old)
                << ", \"New\": " << JsonString(c.New) << "}";
        }
        // An empty list prints as "[]" on one line.
        out << (changes.empty() ? "]\n" : "\n]\n");
    } else {
        for (const DocumentChange& c : changes) out << FormatChange(c) << "\n";
    }
    return changes.empty() ? Same : Different;
}

}  // namespace

CommandEntry DiffCommandEntry()
{
    CommandDeclaration declaration{"diff",
                     "list what differs between two data files or radio images",
                     {Argument("A", "the first file").Reads(), Argument("B", "the second file").Reads()},
                     {JsonOption("the changes as a JSON array")},
                     {"A and B are data files or 8192-byte radio images. With a radio image only what the radio "
                      "holds is compared.",
                      "Exits with 0 when they hold the same data, 1 when they differ, 2 on trouble (as diff(1) "
                      "does)."}};
    declaration.TroubleStatus = Trouble;
    return {declaration, &Run};
}

}  // namespace mv::cli
