/*
 * Whole-group edits: swapping, copying or moving one group's channel table, count and emergency
 * channel onto another group, and emptying a group. Both work directly on the DataFileRecord
 * arrays, not through row slots. TransferGroup calls ReadRowSlots only to check that both groups
 * can be read before anything changes.
 */
#include "core/channels/GroupOps.h"

#include <utility>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/channels/RowSlots.h"
#include "core/channels/EmergencyChannels.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

bool ValidGroup(int g) { return g >= 0 && g < GroupCount; }

std::string GroupName(int g)
{
    return ValidGroup(g) ? std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]) : FormatInteger(g);
}

ChannelOpResult Refused(std::string message)
{
    ChannelOpResult r;
    r.Message = std::move(message);
    return r;
}

std::int16_t& Emergency(DataFileRecord& rec, int g)
{
    // Groups 0..5 use OptFeatures 24..29; the callers check g with ValidGroup first.
    return rec.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)];
}

}  // namespace

ChannelOpResult TransferGroup(Document& doc, int from, int to, GroupTransfer kind, int lang)
{
    if (!ValidGroup(from) || !ValidGroup(to) || from == to)
        return Refused(FillText(texts::MsgSameGroup[lang], {GroupName(from)}));
    DataFileRecord& rec = doc.Record;
    // Both groups are checked before either one changes, so a damaged group refuses the transfer
    // and leaves the document untouched.
    for (int g : {from, to})
        if (!ReadRowSlots(rec, g)) return Refused(FillText(texts::MsgGroupDamaged[lang], {GroupName(g)}));
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    ChannelOpResult r;
    r.Ok = true;
    // Count is the channels arriving in to; a swap also adds those arriving back in from.
    r.Count = ChannelRecordsInUse(rec, from);
    if (kind == GroupTransfer::Swap) {
        std::swap(rec.ChannelTable[f], rec.ChannelTable[t]);
        std::swap(rec.ChannelCount[f], rec.ChannelCount[t]);
        std::swap(Emergency(rec, from), Emergency(rec, to));
        r.Count += ChannelRecordsInUse(rec, from);
        return r;
    }
    // Assigning the whole table copies records past the count too, so to also receives from's
    // stale records.
    rec.ChannelTable[t] = rec.ChannelTable[f];
    rec.ChannelCount[t] = rec.ChannelCount[f];
    Emergency(rec, to) = Emergency(rec, from);
    if (kind == GroupTransfer::Move) {
        // Move empties from by its count alone, and its records stay behind as unused contents; -1
        // is the same no-channel value CheckEmergencyChannels gives.
        rec.ChannelCount[f] = 0;
        Emergency(rec, from) = -1;
    }
    return r;
}

ChannelOpResult ClearGroup(Document& doc, int g, int lang)
{
    if (!ValidGroup(g)) return Refused(FillText(texts::MsgGroupDamaged[lang], {GroupName(g)}));
    ChannelOpResult r;
    r.Ok = true;
    r.Count = ChannelRecordsInUse(doc.Record, g);
    // Only the count and the emergency entry change; the records stay as stale contents past the
    // count.
    doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
    Emergency(doc.Record, g) = -1;
    return r;
}

}  // namespace mv
