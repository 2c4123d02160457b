/*
 * Writes a document as JSON and reads such JSON back onto a record. Each channel is written as its
 * column texts, with a "Raw" object of stored members added whenever those texts would not rebuild
 * the same record. Features get FeatureRaw entries when their text cannot hold the value, message
 * lines get a MessageLinesRaw list when a text does not return the same bytes, and all named
 * members and the records past each group's count are written as stored. JsonDocReader fills a
 * copy of a base record in a fixed order: members, groups (with the band taken from those
 * members), features, message lines, and last the limit checks. Errors and warnings carry the line
 * and column of the JSON value, and most of them let the read go on.
 */
#include "core/exchange/DocumentJson.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/document/RecordLimits.h"
#include "core/exchange/FeatureText.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/Json.h"
#include "core/exchange/NamedMembers.h"
#include "core/features/MessageLine.h"
#include "core/radio/CodePage.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ImportTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

// The reader requires this exact Format value and reads nothing from a text without it.
constexpr const char* FormatName = "mv8273 document";
constexpr int FormatVersion = 1;

// One list of a channel's stored members serves both the writer (const record) and the reader
// (writable record), so the names and their order always match.
template <class Rec, class IO>
void VisitChannel(Rec& c, IO&& io)
{
    io("ChNo", c.ChNo); io("Used", c.Used); io("RxFreq", c.RxFreq); io("TxFreq", c.TxFreq);
    io("Scan", c.Scan); io("Busy", c.Busy); io("Echo", c.Echo); io("HiCut", c.HiCut);
    io("Plus10kHz", c.Plus10kHz); io("NbAnl", c.NbAnl); io("RogerBeep", c.RogerBeep);
    io("RxFine", c.RxFine); io("TxFine", c.TxFine); io("DecType", c.DecType); io("EncType", c.EncType);
    io("DecCtcss", c.DecCtcss); io("DecDcs", c.DecDcs); io("EncCtcss", c.EncCtcss); io("EncDcs", c.EncDcs);
}

std::string RawText(std::int16_t v) { return FormatInteger(v); }
std::string RawText(std::int32_t v) { return FormatInteger(v); }
template <std::size_t N>
std::string RawText(const FixedText<N>& t)
{
    return JsonByteString(t.Str());
}

std::string RawChannel(const ChannelRecord& c)
{
    std::string s = "{";
    VisitChannel(c, [&](const char* name, const auto& m) {
        // s.size() > 1 means something follows the opening brace, so every member but the first
        // gets a comma.
        s += (s.size() > 1 ? ", " : "") + JsonString(name) + ": " + RawText(m);
    });
    return s + "}";
}

// Two records match when every member writes the same text; this decides on Raw and finds blank
// trailing records.
bool SameChannel(const ChannelRecord& a, const ChannelRecord& b) { return RawChannel(a) == RawChannel(b); }


// The record the texts alone give, or nothing when they do not read back.
std::optional<ChannelRecord> FromTexts(const Document& doc, const ChannelRecord& c)
{
    // Starts from a new record and parses each column's written text back in table order; any
    // column that fails gives nothing, and the writer then adds Raw.
    ChannelRecord r = NewChannelRecord();
    for (const auto& col : ChannelColumns())
        if (!ParseChannelField(doc, r, col.Id, FormatChannelField(doc, c, col.Id))) return std::nullopt;
    return r;
}

std::string GroupLetter(int g) { return std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]); }

bool MessageTextHolds(const MessageLine& line, const CodePage& cp)
{
    MessageLine back;
    // The line is shown, taken to UTF-8 and back to bytes, and stored again; it holds only when
    // the result equals the original.
    StoreMessageLine(back, cp.FromUtf8(cp.ToUtf8(ShowMessageLine(line)), false));
    return back == line;
}

}  // namespace

std::string WriteDocumentJson(const Document& doc, const CodePage& codePage)
{
    const DataFileRecord& rec = doc.Record;
    std::string s = "{\n  \"Format\": " + JsonString(FormatName) + ",\n  \"Version\": " + FormatInteger(FormatVersion) +
                    ",\n  \"Groups\": {";
    for (int g = 0; g < GroupCount; ++g) {
        s += (g ? ",\n    " : "\n    ") + JsonString(GroupLetter(g)) + ": [";
        const int count = ChannelRecordsInUse(rec, g);
        for (int p = 1; p <= count; ++p) {
            const ChannelRecord& c = rec.Record(g, p);
            // Each channel object goes on its own line inside its group's list.
            s += (p > 1 ? ",\n      {" : "\n      {");
            bool first = true;
            for (const auto& col : ChannelColumns()) {
                s += (first ? "" : ", ") + JsonString(col.Name) + ": ";
                first = false;
                const std::string text = FormatChannelField(doc, c, col.Id);
                // The Channel column is written as a bare number and every other column as a
                // string; the reader accepts either form for Channel.
                s += col.Id == ChannelColumn::Channel ? text : JsonString(text);
            }
            const auto rebuilt = FromTexts(doc, c);
            // Raw is added only when the texts fail to rebuild the record exactly.
            if (!rebuilt || !SameChannel(*rebuilt, c)) s += ", \"Raw\": " + RawChannel(c);
            s += "}";
        }
        // An empty group is written as [] on the same line.
        s += count > 0 ? "\n    ]" : "]";
    }
    s += "\n  },\n  \"Features\": {";
    std::string raw;
    for (int e = 0; e < OptFeatureCount; ++e) {
        s += (e ? ",\n    " : "\n    ") + JsonString(FeatureName(e)) + ": " + JsonString(FormatFeature(rec.OptFeatures, e));
        // FeatureRaw collects only the features whose text cannot hold the stored value.
        if (!FeatureTextHolds(rec.OptFeatures, e))
            raw += (raw.empty() ? "\n    " : ",\n    ") + JsonString(FeatureName(e)) + ": " +
                   FormatInteger(rec.OptFeatures[static_cast<std::size_t>(e)]);
    }
    s += "\n  },";
    // FeatureRaw is written only when at least one feature needs it.
    if (!raw.empty()) s += "\n  \"FeatureRaw\": {" + raw + "\n  },";
    s += "\n  \"MessageLines\": [";
    bool linesHold = true;
    for (std::size_t i = 0; i < rec.EmbeddedMessage.size(); ++i) {
        s += (i ? ", " : "") + JsonString(codePage.ToUtf8(ShowMessageLine(rec.EmbeddedMessage[i])));
        // If any single line fails the round trip, all lines are also written raw.
        linesHold = linesHold && MessageTextHolds(rec.EmbeddedMessage[i], codePage);
    }
    s += "],";
    if (!linesHold) {
        s += "\n  \"MessageLinesRaw\": [";
        for (std::size_t i = 0; i < rec.EmbeddedMessage.size(); ++i)
            s += (i ? ", " : "") + JsonByteString(rec.EmbeddedMessage[i].Str());
        s += "],";
    }
    s += "\n  \"Members\": {";
    bool first = true;
    VisitNamedMembers(rec, [&](const std::string& name, const auto& m) {
        s += (first ? "\n    " : ",\n    ") + JsonString(name) + ": " + RawText(m);
        first = false;
    });
    s += "\n  },\n  \"Unused\": {";
    // The records past each group's count: the file keeps them, so the form does too.
    const ChannelRecord blank;
    for (int g = 0; g < GroupCount; ++g) {
        // Trailing blank records are cut from the end, but never below the group's count; a blank
        // record between count and last is still written.
        int last = ChannelsPerGroup;
        while (last > ChannelRecordsInUse(rec, g) && SameChannel(rec.Record(g, last), blank)) --last;
        s += (g ? ",\n    " : "\n    ") + JsonString(GroupLetter(g)) + ": [";
        for (int p = ChannelRecordsInUse(rec, g) + 1; p <= last; ++p)
            s += (p > ChannelRecordsInUse(rec, g) + 1 ? ",\n      " : "\n      ") + RawChannel(rec.Record(g, p));
        s += last > ChannelRecordsInUse(rec, g) ? "\n    ]" : "]";
    }
    s += "\n  }\n}\n";
    return s;
}

// Only the first character that is not whitespace is checked; an empty or all-blank text gives
// false.
bool LooksLikeJson(std::string_view text)
{
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '{';
    }
    return false;
}

namespace {

class JsonDocReader {
public:
    // The reader holds references to the code page and the result, so it must not outlive either.
    JsonDocReader(const CodePage& cp, DocumentJsonRead& out, int lang) : cp_(cp), out_(out), lang_(lang) {}

    void Error(const JsonValue& at, std::string message, std::string name = {})
    {
        out_.Errors.push_back({at.Line, at.Column, std::move(name), std::move(message)});
    }

    bool SetMember(const JsonValue& v, std::int16_t& m, const std::string& name) { return SetInt(v, m, name); }
    bool SetMember(const JsonValue& v, std::int32_t& m, const std::string& name) { return SetInt(v, m, name); }
    template <std::size_t N>
    bool SetMember(const JsonValue& v, FixedText<N>& m, const std::string& name)
    {
        // Only a string value whose bytes fit N is taken; on failure the member keeps its old
        // value.
        const auto bytes = v.Kind == JsonValue::Type::String ? BytesFromJsonString(v.Text) : std::nullopt;
        if (!bytes || bytes->size() > N) {
            Error(v, "expected a text of at most " + FormatInteger(static_cast<long long>(N)) +
                         " characters U+0000..U+00FF", name);
            return false;
        }
        m.Assign(*bytes);
        return true;
    }

    template <class Int>
    bool SetInt(const JsonValue& v, Int& m, const std::string& name)
    {
        const auto n = v.Integer();
        // The value must fit the member's own type: 40000 is refused for a 16-bit member.
        if (!n || *n < std::numeric_limits<Int>::min() || *n > std::numeric_limits<Int>::max()) {
            Error(v, "expected a whole number that fits the member", name);
            return false;
        }
        m = static_cast<Int>(*n);
        return true;
    }

    bool ReadRawChannel(const JsonValue& v, ChannelRecord& c)
    {
        if (v.Kind != JsonValue::Type::Object) {
            Error(v, "expected an object of raw channel members");
            return false;
        }
        bool ok = true;
        std::set<std::string> known;
        // Each listed member must be given; a missing one is an error, but the others are still
        // read, so every fault is reported.
        VisitChannel(c, [&](const char* name, auto& m) {
            known.insert(name);
            // SetMember comes before && ok so it runs even after an earlier failure.
            if (const JsonValue* item = v.Find(name)) ok = SetMember(*item, m, name) && ok;
            else {
                Error(v, std::string("the raw member ") + name + " is missing");
                ok = false;
            }
        });
        for (const auto& [key, item] : v.Members)
            if (!known.count(key)) {
                Error(item, "unknown raw channel member", key);
                ok = false;
            }
        return ok;
    }

    // One channel object of a group.
    std::optional<ChannelRecord> ReadChannel(const Document& doc, const JsonValue& v)
    {
        if (v.Kind != JsonValue::Type::Object) {
            Error(v, "expected a channel object");
            return std::nullopt;
        }
        const JsonValue* raw = v.Find("Raw");
        // Raw, when given, is read first, and the column texts then apply on top of it.
        ChannelRecord c = NewChannelRecord();
        if (raw && !ReadRawChannel(*raw, c)) return std::nullopt;
        for (const auto& [key, item] : v.Members)
            if (key != "Raw" && !FindChannelColumn(key)) Error(item, "unknown channel member", key);
        for (const char* required : {"Channel", "RX Frequency"})
            if (!raw && !v.Find(required)) Error(v, "the channel has no member", required);
        bool ok = true;
        // Columns in table order: RX before TX.
        for (const auto& col : ChannelColumns()) {
            const JsonValue* item = v.Find(col.Name);
            if (!item) continue;
            if (item->Kind != JsonValue::Type::String &&
                !(col.Id == ChannelColumn::Channel && item->Kind == JsonValue::Type::Number)) {
                Error(*item, "expected a text", col.Name);
                ok = false;
                continue;
            }
            // An untouched text keeps the raw members it stands beside.
            if (raw && item->Text == FormatChannelField(doc, c, col.Id)) continue;
            // One failed column makes the channel fail, yet the remaining columns are still
            // checked.
            const FieldParse p = ParseChannelField(doc, c, col.Id, item->Text);
            if (!p) {
                Error(*item, p.Message, col.Name);
                ok = false;
            }
        }
        if (!ok) return std::nullopt;
        return c;
    }

    void ReadMembers(const JsonValue& v, DataFileRecord& rec)
    {
        // Error returns void, so return Error(...) both reports and leaves.
        if (v.Kind != JsonValue::Type::Object) return Error(v, "expected an object of members", "Members");
        std::set<std::string> known;
        VisitNamedMembers(rec, [&](const std::string& name, auto& m) {
            known.insert(name);
            // Members not given keep the base's values; a member given with a bad value is
            // reported and left unchanged.
            if (const JsonValue* item = v.Find(name)) SetMember(*item, m, name);
        });
        for (const auto& [key, item] : v.Members)
            if (!known.count(key)) Error(item, "unknown member", key);
    }

    void ReadFeatures(const JsonValue* texts, const JsonValue* raw, DataFileRecord& rec)
    {
        // Raw values are indexed by feature number; an unknown key is reported and skipped.
        std::map<int, const JsonValue*> rawOf;
        if (raw) {
            if (raw->Kind != JsonValue::Type::Object) return Error(*raw, "expected an object", "FeatureRaw");
            for (const auto& [key, item] : raw->Members) {
                const auto e = FindFeature(key);
                if (!e) Error(item, "unknown feature", key);
                else rawOf[*e] = &item;
            }
        }
        if (!texts) return;
        if (texts->Kind != JsonValue::Type::Object) return Error(*texts, "expected an object", "Features");
        for (const auto& [key, item] : texts->Members) {
            const auto e = FindFeature(key);
            if (!e) {
                Error(item, "unknown feature", key);
                continue;
            }
            if (item.Kind != JsonValue::Type::String) {
                Error(item, "expected a text", key);
                continue;
            }
            // The raw value wins only when it formats to exactly the given text; an edited text is
            // parsed instead.
            if (const auto it = rawOf.find(*e); it != rawOf.end()) {
                // Works on a copy, so a raw value that does not match leaves rec untouched.
                OptFeatureArray withRaw = rec.OptFeatures;
                // A raw value that does not fit is reported, and that feature's text is then
                // skipped as well.
                if (!SetInt(*it->second, withRaw[static_cast<std::size_t>(*e)], key)) continue;
                if (FormatFeature(withRaw, *e) == item.Text) {
                    rec.OptFeatures = withRaw;
                    continue;
                }
            }
            // Otherwise the text is parsed against rec's features, and any failure message becomes
            // an error.
            const FieldParse p = ParseFeature(rec.OptFeatures, *e, item.Text);
            if (!p) Error(item, p.Message, key);
        }
    }

    void ReadMessageLines(const JsonValue* texts, const JsonValue* raw, DataFileRecord& rec)
    {
        const auto lines = rec.EmbeddedMessage.size();
        std::vector<std::optional<MessageLine>> rawLines(lines);
        if (raw) {
            // The raw list must have exactly one item per line; otherwise it is reported and the
            // texts are not read either.
            if (raw->Kind != JsonValue::Type::Array || raw->Items.size() != lines)
                return Error(*raw, "expected two raw lines", "MessageLinesRaw");
            for (std::size_t i = 0; i < lines; ++i) {
                MessageLine l;
                // A raw item that fails leaves that line without raw, so its text is parsed
                // instead.
                if (SetMember(raw->Items[i], l, "MessageLinesRaw")) rawLines[i] = l;
            }
        }
        if (!texts) return;
        // Fewer texts than lines are allowed: lines not given keep the base's bytes.
        if (texts->Kind != JsonValue::Type::Array || texts->Items.size() > lines)
            return Error(*texts, "expected at most two texts", "MessageLines");
        for (std::size_t i = 0; i < texts->Items.size(); ++i) {
            const JsonValue& item = texts->Items[i];
            if (item.Kind != JsonValue::Type::String) {
                Error(item, "expected a text", "MessageLines");
                continue;
            }
            // The raw bytes are used when they still show as the given text.
            if (rawLines[i] && cp_.ToUtf8(ShowMessageLine(*rawLines[i])) == item.Text) {
                rec.EmbeddedMessage[i] = *rawLines[i];
                continue;
            }
            const std::string bytes = cp_.FromUtf8(item.Text, false);
            // Characters the code page lacks are warned about but do not stop the line.
            WarnUnheld(item);
            // A line too long for the record is an error and keeps its old bytes.
            if (bytes.size() > MessageLineLength)
                Error(item, "longer than " + FormatInteger(static_cast<long long>(MessageLineLength)) + " bytes",
                      "MessageLines");
            else
                StoreMessageLine(rec.EmbeddedMessage[i], bytes);
        }
    }

    void ReadGroups(const Document& doc, const JsonValue* groups, const JsonValue* unused, DataFileRecord& rec)
    {
        // A group that is absent stays nullopt, so the base keeps its records and count for it.
        std::array<std::optional<std::vector<ChannelRecord>>, GroupCount> inUse, stale;
        const auto groupOf = [&](const std::string& key, const JsonValue& item) -> std::optional<int> {
            for (int g = 0; g < GroupCount; ++g)
                if (key == GroupLetter(g)) return g;
            Error(item, "not a group A..F", key);
            return std::nullopt;
        };
        if (groups) {
            if (groups->Kind != JsonValue::Type::Object) return Error(*groups, "expected an object", "Groups");
            for (const auto& [key, list] : groups->Members) {
                const auto g = groupOf(key, list);
                if (!g) continue;
                if (list.Kind != JsonValue::Type::Array) {
                    Error(list, "expected a list of channels", key);
                    continue;
                }
                std::vector<ChannelRecord> channels;
                std::vector<const JsonValue*> places;
                // Maps each channel number to the line of its first object; a repeat is reported
                // but still kept in the list.
                std::map<int, int> lineOf;
                for (const JsonValue& item : list.Items) {
                    auto c = ReadChannel(doc, item);
                    // A channel that fails to read is left out, so the channels after it move up
                    // one record.
                    if (!c) continue;
                    const auto [it, fresh] = lineOf.emplace(c->ChNo, item.Line);
                    if (!fresh)
                        Error(item, "channel " + FormatInteger(c->ChNo) + " of group " + key +
                                        " is already given on line " + FormatInteger(it->second));
                    channels.push_back(*c);
                    places.push_back(&item);
                }
                inUse[static_cast<std::size_t>(*g)] = std::move(channels);
                channelAt_[static_cast<std::size_t>(*g)] = std::move(places);
            }
        }
        if (unused) {
            if (unused->Kind != JsonValue::Type::Object) return Error(*unused, "expected an object", "Unused");
            for (const auto& [key, list] : unused->Members) {
                const auto g = groupOf(key, list);
                if (!g) continue;
                if (list.Kind != JsonValue::Type::Array) {
                    Error(list, "expected a list of raw channels", key);
                    continue;
                }
                std::vector<ChannelRecord> records;
                for (const JsonValue& item : list.Items) {
                    ChannelRecord c;
                    if (ReadRawChannel(item, c)) records.push_back(c);
                }
                stale[static_cast<std::size_t>(*g)] = std::move(records);
            }
        }
        for (int g = 0; g < GroupCount; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            // A group missing from Groups keeps the base's count, and any Unused records follow
            // after it.
            const int count = inUse[gi] ? static_cast<int>(inUse[gi]->size()) : ChannelRecordsInUse(rec, g);
            const int extra = stale[gi] ? static_cast<int>(stale[gi]->size()) : 0;
            // Over the limit, the group is left as the base had it and the error points at Groups,
            // or at Unused when Groups is absent.
            if (count + extra > ChannelsPerGroup) {
                Error(groups ? *groups : *unused, "group " + GroupLetter(g) + " holds more than " +
                                                      FormatInteger(ChannelsPerGroup) + " records");
                continue;
            }
            if (inUse[gi]) {
                // Records 1..count are replaced and the count is set to match.
                for (int p = 1; p <= count; ++p) rec.Record(g, p) = (*inUse[gi])[static_cast<std::size_t>(p - 1)];
                rec.ChannelCount[gi] = static_cast<std::int16_t>(count);
                // Marks that this group's channelAt_ entries line up with record positions.
                groupGiven_[gi] = true;
            }
            // For example, with count 10 and two Unused records, records 11 and 12 come from
            // Unused and the rest are cleared; without Unused the base's records stay.
            if (stale[gi]) {
                // The form leaves out blank records at the end of a group.
                for (int p = count + 1; p <= ChannelsPerGroup; ++p)
                    rec.Record(g, p) = p - count <= extra ? (*stale[gi])[static_cast<std::size_t>(p - count - 1)]
                                                          : ChannelRecord{};
            }
        }
    }

    // The counts and indexes the data file's reader checks, so that what is
    // imported always opens again; each problem points at the value that gave it.
    void CheckLimits(const JsonValue& top, const DataFileRecord& rec)
    {
        // A Members value that is not an object is treated as absent.
        const JsonValue* members = top.Find("Members");
        if (members && members->Kind != JsonValue::Type::Object) members = nullptr;
        for (const RecordLimitProblem& p : RecordLimitProblems(rec)) {
            // By default a problem points at Members, or at the top object when Members is absent.
            const JsonValue* at = members ? members : &top;
            std::string what = p.Member;
            if (p.Group >= 0) {
                const auto gi = static_cast<std::size_t>(p.Group);
                const auto& places = channelAt_[gi];
                // The reading of the group has already told of a number given twice.
                if (p.Repeated && groupGiven_[gi]) continue;
                // A group problem points at the top object unless its channel object can be found.
                at = &top;
                // Points at the channel object only when the group came from the text and the
                // position falls inside its list.
                if (groupGiven_[gi] && p.Position >= 1 && static_cast<std::size_t>(p.Position) <= places.size())
                    at = places[static_cast<std::size_t>(p.Position - 1)];
                if (p.Position > 0) what += " of record " + FormatInteger(p.Position);
                what += " of group " + GroupLetter(p.Group);
            } else if (members) {
                // A member problem points at that member's value when the text gives it.
                if (const JsonValue* item = members->Find(p.Member)) at = item;
            }
            if (p.Repeated)
                Error(*at, what + " is " + FormatInteger(p.Value) + ", a number an earlier record of the group has",
                      p.Member);
            else
                Error(*at, what + " is " + FormatInteger(p.Value) + "; a data file allows " + FormatInteger(p.Low) +
                               ".." + FormatInteger(p.High), p.Member);
        }
    }

private:
    // The characters of a message line the code page has no bytes for: the radio shows "?" in their place.
    void WarnUnheld(const JsonValue& item)
    {
        std::vector<std::string> missing;
        // Each code point is tested alone: converted to bytes and back, and any that fails to
        // return is listed once, in quotes.
        for (const char32_t c : Utf8CodePoints(item.Text)) {
            std::string one;
            AppendUtf8(one, c);
            if (cp_.ToUtf8(cp_.FromUtf8(one, false)) == one) continue;
            one = "\"" + one + "\"";
            if (std::find(missing.begin(), missing.end(), one) == missing.end()) missing.push_back(one);
        }
        if (missing.empty()) return;
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        // The warning text is filled in the reader's language.
        out_.Warnings.push_back({item.Line, item.Column, "MessageLines", FillText(texts::JsonNotInCodePage[lang_], {list})});
    }

    const CodePage& cp_;
    DocumentJsonRead& out_;
    int lang_;
    // The channel objects of each group the text gives, in record order.
    std::array<std::vector<const JsonValue*>, GroupCount> channelAt_;
    // Groups whose records were set from Groups; all start false.
    std::array<bool, GroupCount> groupGiven_{};
};

}  // namespace

DocumentJsonRead ReadDocumentJson(std::string_view text, const DataFileRecord& base, const CodePage& codePage,
                                  int languageIndex)
{
    DocumentJsonRead out;
    // Whatever the text does not give keeps the base's value, and a text that fails to parse
    // returns the base unchanged.
    out.Record = base;
    JsonParse parsed = ParseJson(text);
    if (!parsed.Value) {
        // A text that is not valid JSON gives one error at the place where parsing stopped.
        out.Errors.push_back({parsed.Line, parsed.Column, "", parsed.Message});
        return out;
    }
    const JsonValue& top = *parsed.Value;
    JsonDocReader reader(codePage, out, languageIndex);
    const JsonValue* format = top.Kind == JsonValue::Type::Object ? top.Find("Format") : nullptr;
    // Without the right Format value nothing is read.
    if (!format || format->Text != FormatName) {
        reader.Error(top, std::string("not a document in this program's JSON form (\"Format\": \"") + FormatName + "\")");
        return out;
    }
    static const std::set<std::string> known = {"Format", "Version", "Groups", "Features", "FeatureRaw",
                                                "MessageLines", "MessageLinesRaw", "Members", "Unused"};
    for (const auto& [key, item] : top.Members)
        if (!known.count(key)) reader.Error(item, "unknown member", key);
    // A version other than this program's is reported, but the read goes on.
    if (const JsonValue* v = top.Find("Version"); v && v->Integer() != FormatVersion)
        reader.Error(*v, "this program reads version " + FormatInteger(FormatVersion), "Version");

    DataFileRecord& rec = out.Record;
    // Members are read first, so the band index used for the frequency checks may come from the
    // text.
    if (const JsonValue* m = top.Find("Members")) reader.ReadMembers(*m, rec);
    // The band of the channels' frequency checks comes from the model information.
    Document doc;
    // doc only supplies the band; ReadGroups writes into rec, not into doc.Record.
    doc.Record = rec;
    doc.BandText = BandTextFromIndex(rec.ModelInfo.BandIndex);
    SetBandLimits(doc);
    reader.ReadGroups(doc, top.Find("Groups"), top.Find("Unused"), rec);
    reader.ReadFeatures(top.Find("Features"), top.Find("FeatureRaw"), rec);
    reader.ReadMessageLines(top.Find("MessageLines"), top.Find("MessageLinesRaw"), rec);
    // The limits are checked last, so they see the finished record.
    reader.CheckLimits(top, rec);
    return out;
}

}  // namespace mv
