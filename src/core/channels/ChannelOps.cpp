/*
 * Edits the channel records of a DataFileRecord. Group g holds ChannelCount[g] records at
 * positions 1..count with no gaps, and each record carries its channel number in ChNo.
 * FindChannelRecord finds a channel's position by linear search, AddChannelRec appends at count+1,
 * and DelChannelRec moves the later records down. SetChannelField turns text or a list position
 * into a stored frequency, switch or tone. SaveChannelEdit decides whether a grid edit changes,
 * adds or deletes a channel, and calls CheckEmergencyChannels after adds and deletes.
 */
#include "core/channels/ChannelOps.h"

#include <algorithm>

#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/ToneList.h"
#include "core/channels/EmergencyChannels.h"

namespace mv {

namespace {

// Each switch field accepts only positions 0 and 1.
constexpr int SwitchItemCount = 2;  // "Disable"/"Enable", "Del"/"Add"

bool ValidGroup(int g) { return g >= 0 && g < GroupCount; }
bool ValidChannel(int ch) { return ch >= 1 && ch <= ChannelsPerGroup; }

// One body serves both overloads: decltype(&rec.Busy) is a const pointer for a const record.
// nullptr for any field other than the seven switches is how SetChannelField tells switches from
// tones.
template <class Rec>
auto SwitchMemberOf(Rec& rec, int fieldCode) -> decltype(&rec.Busy)
{
    switch (fieldCode) {
    case field::Busy: return &rec.Busy;
    case field::Echo: return &rec.Echo;
    case field::HiCut: return &rec.HiCut;
    case field::Plus10kHz: return &rec.Plus10kHz;
    case field::NbAnl: return &rec.NbAnl;
    case field::RogerBeep: return &rec.RogerBeep;
    case field::Scan: return &rec.Scan;
    default: return nullptr;
    }
}

void SetTone(std::int16_t& kind, std::int16_t& ctcss, std::int16_t& dcs, int position)
{
    // All three members are set together from the one position, so the tone kind and its codes
    // always come from the same entry.
    const ToneTriple t = ToneTripleFromPosition(position);
    kind = t.Kind;
    ctcss = t.Ctcss;
    dcs = t.Dcs;
}

}  // namespace

std::int16_t* SwitchMember(ChannelRecord& rec, int fieldCode) { return SwitchMemberOf(rec, fieldCode); }

const std::int16_t* SwitchMember(const ChannelRecord& rec, int fieldCode)
{
    return SwitchMemberOf(rec, fieldCode);
}

int ChannelRecordsInUse(const DataFileRecord& rec, int g)
{
    if (!ValidGroup(g)) return 0;
    // Clamping keeps a damaged count from driving a loop outside the group's records; an invalid
    // group counts as 0.
    return std::clamp<int>(rec.ChannelCount[g], 0, ChannelsPerGroup);
}

int FindChannelRecord(const DataFileRecord& rec, int g, int ch)
{
    const int count = ChannelRecordsInUse(rec, g);
    // Returns the first match when channel numbers repeat; 0 means the channel has no record.
    for (int p = 1; p <= count; ++p)
        if (rec.Record(g, p).ChNo == ch) return p;
    return 0;
}

bool AddChannelRec(Document& doc, int ch, int g, std::string_view freqText)
{
    // Nothing here checks that ch already has a record. SaveChannelEdit adds only after
    // FindChannelRecord found none.
    if (!ValidGroup(g) || !ValidChannel(ch)) return false;
    DataFileRecord& rec = doc.Record;
    const int n = ChannelRecordsInUse(rec, g) + 1;
    // Only a damaged group (repeated channel numbers) can be full here.
    if (n > ChannelsPerGroup) return false;
    rec.ChannelCount[g] = static_cast<std::int16_t>(n);

    ChannelRecord& r = rec.Record(g, n);
    // RX and TX get the same stored text, so a new channel transmits on its receive frequency.
    const std::string stored = FreqTextToStore(doc, freqText);
    r.ChNo = static_cast<std::int16_t>(ch);
    r.Used = 1;
    r.RxFreq.Assign(stored);
    r.TxFreq.Assign(stored);
    r.Scan = 1;
    r.Busy = 0;
    r.Echo = 1;
    r.HiCut = 0;
    r.Plus10kHz = 0;
    r.NbAnl = 0;
    r.RogerBeep = 0;
    // A new channel starts clean rather than inheriting whatever tone and
    // fine offset the slot held before (a deleted channel, an old template).
    r.RxFine = 0;
    r.TxFine = 0;
    SetTone(r.DecType, r.DecCtcss, r.DecDcs, 0);
    SetTone(r.EncType, r.EncCtcss, r.EncDcs, 0);
    return true;
}

bool DelChannelRec(DataFileRecord& rec, int p, int g)
{
    const int count = ChannelRecordsInUse(rec, g);
    // An invalid group gives a count of 0, so any p is refused. Example: with count 5 and p 2,
    // records 3..5 move to 2..4 and the count becomes 4. Slot 5 keeps its old contents beyond the
    // new count.
    if (p < 1 || p > count) return false;
    const int n = count - 1;
    rec.ChannelCount[g] = static_cast<std::int16_t>(n);
    for (int i = p; i <= n; ++i) rec.Record(g, i) = rec.Record(g, i + 1);
    return true;
}

bool SetChannelField(const Document& doc, ChannelRecord& record, int fieldCode, std::string_view value)
{
    switch (fieldCode) {
    // Frequencies are stored as text. Every other field reads the text as an integer list
    // position, and non-integer text fails.
    case field::RxFreq:
        record.RxFreq.Assign(FreqTextToStore(doc, value));
        return true;
    case field::TxFreq:
        record.TxFreq.Assign(FreqTextToStore(doc, value));
        return true;
    default:
        break;
    }
    const auto position = ParseInteger(value);
    return position && SetChannelField(doc, record, fieldCode, *position);
}

bool SetChannelField(const Document& doc, ChannelRecord& record, int fieldCode, int position)
{
    if (fieldCode == field::RxFreq || fieldCode == field::TxFreq)
        return SetChannelField(doc, record, fieldCode, FormatInteger(position));
    if (std::int16_t* member = SwitchMember(record, fieldCode)) {
        if (position < 0 || position >= SwitchItemCount) return false;
        *member = static_cast<std::int16_t>(position);
        return true;
    }
    // Of the fields left, only the two tone columns are accepted; any other field code fails.
    if (fieldCode != field::DecTone && fieldCode != field::EncTone) return false;
    if (position < 0 || position >= ToneCount) return false;
    if (fieldCode == field::DecTone)
        SetTone(record.DecType, record.DecCtcss, record.DecDcs, position);
    else
        SetTone(record.EncType, record.EncCtcss, record.EncDcs, position);
    return true;
}

ChannelEditResult SaveChannelEdit(const ChannelContext& ctx, int ch, int fieldCode, std::string_view value)
{
    // An out-of-range channel is dropped before the document is touched.
    if (!ValidChannel(ch)) return ChannelEditResult::Dropped;
    DataFileRecord& rec = ctx.Doc.Record;
    // Edits always apply to the currently selected group.
    const int g = rec.SelectedGroup;

    ChannelEditResult result = ChannelEditResult::Dropped;
    if (ValidGroup(g) && fieldCode >= field::First && fieldCode <= field::Last) {
        std::string text(value);
        const bool isFreq = fieldCode == field::RxFreq || fieldCode == field::TxFreq;
        // Frequency text is normalised first; empty text is kept as it is because it means "clear"
        // below.
        if (isFreq && !text.empty())
            text = FreqFormatInput(ctx, text, fieldCode == field::TxFreq);

        if (const int p = FindChannelRecord(rec, g, ch); p > 0) {
            // Clearing RX deletes the channel. For the group's only channel nothing happens and
            // the result stays Dropped.
            if (fieldCode == field::RxFreq && text.empty()) {
                // A group keeps at least one channel.
                if (ChannelRecordsInUse(rec, g) > 1 && DelChannelRec(rec, p, g)) {
                    CheckEmergencyChannels(rec);
                    result = ChannelEditResult::Deleted;
                }
            } else {
                if (fieldCode == field::TxFreq && text.empty())
                    text = FreqStoreToText(ctx, rec.Record(g, p).RxFreq.Str());
                if (SetChannelField(ctx.Doc, rec.Record(g, p), fieldCode, text))
                    result = ChannelEditResult::Changed;
            }
        } else if (fieldCode == field::RxFreq && !text.empty()) {
            if (AddChannelRec(ctx.Doc, ch, g, text)) {
                CheckEmergencyChannels(rec);
                result = ChannelEditResult::Added;
            }
        }
    }
    return result;
}

ChannelEditResult SaveChannelEdit(const ChannelContext& ctx, int ch, int fieldCode, int position)
{
    // Going through text lets the position take the same path as a typed value, where ParseInteger
    // reads it back.
    return SaveChannelEdit(ctx, ch, fieldCode, FormatInteger(position));
}

ChannelRecord NewChannelRecord()
{
    // Used, Scan and Echo are switched on, as in AddChannelRec; every other member keeps
    // ChannelRecord's defaults.
    ChannelRecord r;
    r.Used = 1;
    r.Scan = 1;
    r.Echo = 1;
    return r;
}

}  // namespace mv
