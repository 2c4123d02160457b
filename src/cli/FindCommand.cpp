// mv8273-cli find FILE.dat TEXT

#include <iomanip>
#include <ostream>

#include "cli/Command.h"
#include "cli/ExchangeSupport.h"
#include "core/base/NumberText.h"
#include "core/exchange/ChannelFind.h"
#include "core/text/ChannelTexts.h"

namespace mv::cli {

namespace {

// Columns wide enough for every text they take: a frequency 9 characters,
// a tone 5 ("D023N", "100.0").
void WriteMatchLine(std::ostream& out, const std::string& group, const std::string& channel, const std::string& rx,
                    const std::string& tx, const std::string& decode, const std::string& encode)
{
    // Group is left-aligned in 6 columns and the channel right-aligned in 7, then two spaces. The
    // frequencies take 11 columns and the decode tone 8, two more than their widest texts. Encode
    // comes last and has no width.
    out << std::left << std::setw(6) << group << std::right << std::setw(7) << channel << "  " << std::left
        << std::setw(11) << rx << std::setw(11) << tx << std::setw(8) << decode << encode << '\n';
}

int Run(const CommandCall& call)
{
    Document doc;
    if (!OpenDocumentFile(call, call.Parsed.Positionals.at(0), doc)) return ExitStatus::Failed;
    const std::string& text = call.Parsed.Positionals.at(1);
    const std::vector<ChannelMatch> found = FindChannels(doc, text);
    // Finding no match is not a failure: the message goes to standard output and the status is Ok.
    if (found.empty()) {
        call.Out << "no channel matches \"" << text << "\"\n";
        return ExitStatus::Ok;
    }
    // The header passes through the same widths as the matches, so each column lines up under its
    // caption.
    WriteMatchLine(call.Out, "Group", "Channel", "RX MHz", "TX MHz", "Decode", "Encode");
    // Each match's group index picks one character of ChGroupLetters, made into a one-letter
    // string.
    for (const ChannelMatch& m : found)
        WriteMatchLine(call.Out, std::string(texts::ChGroupLetters[static_cast<std::size_t>(m.Group)]),
                       FormatInteger(m.Channel), m.RxFreq, m.TxFreq, m.Decode, m.Encode);
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry FindCommandEntry()
{
    return {{"find",
             "list the channels of all groups that match a frequency or tone text",
             {Argument("FILE.dat", "the data file").Reads(), Argument("TEXT", "the text to find")},
             {},
             {"A channel matches when its RX or TX frequency (as the grid shows it, 29.620000) contains TEXT, so "
              "\"29.6\" finds 29.600000 and 29.620000, or when its decode or encode tone equals TEXT (\"88.5\", "
              "\"D023N\", either case). The matches are listed group by group in channel order: group, channel, "
              "RX, TX, decode and encode."}},
            &Run};
}

}  // namespace mv::cli
