/*
 * Lists what differs between two documents as DocumentChange entries and formats each one as a
 * line. DiffDocuments compares channels first, group by group and keyed by channel number
 * (ChannelsOf), column by column. It then compares features, message lines and, with File scope,
 * every named member in visit order. AsTheRadioHoldsIt passes a document through a radio image and
 * back, so that a document decoded from the radio can be compared with it on equal terms.
 */
#include "core/exchange/DocumentDiff.h"

#include <map>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/exchange/FeatureText.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/NamedMembers.h"
#include "core/radio/Codec.h"
#include "core/text/ChannelTexts.h"

namespace mv {

namespace {

// Channel number -> its first record in use.
std::map<int, const ChannelRecord*> ChannelsOf(const DataFileRecord& rec, int g)
{
    std::map<int, const ChannelRecord*> channels;
    const int count = ChannelRecordsInUse(rec, g);
    // emplace keeps the first record that has a channel number; any later record with the same
    // number is ignored.
    for (int p = 1; p <= count; ++p) channels.emplace(rec.Record(g, p).ChNo, &rec.Record(g, p));
    return channels;
}

// In what the radio holds the fine offset is part of the frequency: two images
// may write one frequency with different offset words, so the radio's side
// compares the frequencies alone.
bool ComparedColumn(ChannelColumn c, DiffScope scope)
{
    // The channel number is already the key, so it is never compared as a column.
    if (c == ChannelColumn::Channel) return false;
    // File scope compares every other column; Radio scope leaves out RX Fine and TX Fine.
    return scope == DiffScope::File || (c != ChannelColumn::RxFine && c != ChannelColumn::TxFine);
}

void DiffChannels(const Document& a, const Document& b, DiffScope scope, std::vector<DocumentChange>& out)
{
    for (int g = 0; g < GroupCount; ++g) {
        const auto left = ChannelsOf(a.Record, g);
        const auto right = ChannelsOf(b.Record, g);
        // Both sides are merged by channel number; a side that lacks the channel keeps a null
        // pointer.
        std::map<int, std::pair<const ChannelRecord*, const ChannelRecord*>> both;
        for (const auto& [ch, r] : left) both[ch].first = r;
        for (const auto& [ch, r] : right) both[ch].second = r;
        for (const auto& [ch, pair] : both) {
            for (const ChannelColumnDef& col : ChannelColumns()) {
                if (!ComparedColumn(col.Id, scope)) continue;
                // A missing side gives empty text, so each column of a one-sided channel that has
                // text shows as a change.
                std::string oldText = pair.first ? FormatChannelField(a, *pair.first, col.Id) : std::string();
                std::string newText = pair.second ? FormatChannelField(b, *pair.second, col.Id) : std::string();
                if (oldText != newText) out.push_back({ChangeKind::Channel, g, ch, col.Name, oldText, newText});
            }
        }
    }
}

// The text of a feature; a value the text cannot hold also shows its stored number.
std::string FeatureShown(const OptFeatureArray& values, int e)
{
    std::string text = FormatFeature(values, e);
    // For example, a stored number the text cannot show is appended in brackets after the text.
    if (!FeatureTextHolds(values, e)) text += " (" + FormatInteger(values[static_cast<std::size_t>(e)]) + ")";
    return text;
}

std::string MemberText(std::int16_t v) { return FormatInteger(v); }
std::string MemberText(std::int32_t v) { return FormatInteger(v); }
// Control bytes (the NUL terminator above all) as \xNN, so padding differences stay visible.
template <std::size_t N>
std::string MemberText(const FixedText<N>& t)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string s;
    for (const std::uint8_t b : t.Bytes) {
        // Control bytes and DEL are written as hex, so a NUL terminator shows as \x00.
        if (b < 0x20 || b == 0x7F) {
            s += "\\x";
            s += Hex[b >> 4];
            s += Hex[b & 0x0F];
        } else {
            s += static_cast<char>(b);
        }
    }
    return s;
}

}  // namespace

std::vector<DocumentChange> DiffDocuments(const Document& a, const Document& b, DiffScope scope)
{
    std::vector<DocumentChange> out;
    DiffChannels(a, b, scope, out);
    for (int e = 0; e < OptFeatureCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (a.Record.OptFeatures[i] == b.Record.OptFeatures[i]) continue;
        out.push_back({ChangeKind::Feature, -1, 0, FeatureName(e), FeatureShown(a.Record.OptFeatures, e),
                       FeatureShown(b.Record.OptFeatures, e)});
    }
    // Both records have the same array type, so a's line count is b's too.
    for (std::size_t line = 0; line < a.Record.EmbeddedMessage.size(); ++line) {
        // The radio keeps the text without its padding and terminator.
        const std::string oldText = CutText(a.Record.EmbeddedMessage[line].Str());
        const std::string newText = CutText(b.Record.EmbeddedMessage[line].Str());
        if (oldText != newText)
            out.push_back({ChangeKind::MessageLine, -1, 0, "Message Line " + FormatInteger(static_cast<long long>(line + 1)),
                           oldText, newText});
    }
    if (scope == DiffScope::File) {
        std::vector<std::pair<std::string, std::string>> left;
        // a's members are collected in visit order; b is visited in the same order, so index i
        // pairs each member with its counterpart, and the name comes from b's visit.
        VisitNamedMembers(a.Record, [&](const std::string& name, const auto& m) { left.emplace_back(name, MemberText(m)); });
        std::size_t i = 0;
        VisitNamedMembers(b.Record, [&](const std::string& name, const auto& m) {
            const std::string text = MemberText(m);
            if (left[i].second != text) out.push_back({ChangeKind::Member, -1, 0, name, left[i].second, text});
            ++i;
        });
    }
    return out;
}

Document AsTheRadioHoldsIt(const Document& doc, const CodePage& codePage)
{
    // The image is filled first and the document is then encoded over it.
    RadioImage image{};
    FillImage(image);
    EncodeDocument(doc, image, codePage);
    // The copy keeps doc's other members; decoding with doc's band index replaces what the image
    // carries.
    Document copy = doc;
    DecodeDocument(image, doc.Record.ModelInfo.BandIndex, copy, codePage);
    return copy;
}

std::string FormatChange(const DocumentChange& c)
{
    std::string s;
    if (c.Kind == ChangeKind::Channel)
        s = std::string(texts::ChGroupLetters[static_cast<std::size_t>(c.Group)]) + " " + FormatInteger(c.Channel) + " ";
    // An empty side is shown as "(none)".
    s += c.Field + ": " + (c.Old.empty() ? "(none)" : c.Old) + " -> " + (c.New.empty() ? "(none)" : c.New);
    return s;
}

}  // namespace mv
