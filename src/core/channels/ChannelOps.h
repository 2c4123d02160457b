#pragma once
// The operations that create, change and delete channel records. Every edit
// of the channel grid ends in SaveChannelEdit.
//
// The records in use of group g are records 1..ChannelCount(g), in the order
// they were created; ChNo says which channel (grid row) a record is. Records
// past the count are not in use and may hold stale contents.

#include <string_view>

#include "core/channels/ChannelContext.h"

namespace mv {

// Field codes: the grid column that shows the member(s).
namespace field {
inline constexpr int RxFreq = 1;
inline constexpr int TxFreq = 2;
inline constexpr int Busy = 3;
inline constexpr int Echo = 4;
inline constexpr int HiCut = 5;
inline constexpr int Plus10kHz = 6;
inline constexpr int NbAnl = 7;
inline constexpr int RogerBeep = 8;
inline constexpr int Scan = 9;
inline constexpr int DecTone = 10;
inline constexpr int EncTone = 11;
inline constexpr int First = RxFreq;
inline constexpr int Last = EncTone;
}  // namespace field

// The switch member that field 3..9 names (Busy .. Scan); null for other codes.
std::int16_t* SwitchMember(ChannelRecord& rec, int fieldCode);
const std::int16_t* SwitchMember(const ChannelRecord& rec, int fieldCode);

// ChannelCount(g) kept within 0..60, so a damaged count never reaches past the
// table; 0 for a group outside 0..5.
int ChannelRecordsInUse(const DataFileRecord& rec, int g);

// Position 1..count of the first record in use of group g with ChNo ch, or 0.
int FindChannelRecord(const DataFileRecord& rec, int g, int ch);

// Appends channel ch to group g with both frequencies from the display-form
// text, Scan and Echo on, every other switch off, tones off, fine offsets 0.
// Refused (false) for a group or channel number outside its range and when
// the group has no free record left.
bool AddChannelRec(Document& doc, int ch, int g, std::string_view freqText);

// A channel record with the settings AddChannelRec gives (in use, Scan and Echo
// on, everything else 0), for readers that build channels before placing them.
ChannelRecord NewChannelRecord();

// Removes record p (1..count) of group g; the records behind it move up one
// place and the old last record stays behind the count. False for p or g out
// of range.
bool DelChannelRec(DataFileRecord& rec, int p, int g);

// Changes the member(s) of one field code. Frequencies are taken as display
// form and stored as they are (SaveChannelEdit checks them first); a list
// position outside its list (2 items for switches, 144 for tones) is not
// stored. True when something was stored.
bool SetChannelField(const Document& doc, ChannelRecord& record, int fieldCode, std::string_view value);
bool SetChannelField(const Document& doc, ChannelRecord& record, int fieldCode, int position);

enum class ChannelEditResult { Changed, Added, Deleted, Dropped };

// Stores an edit of channel ch (1..60) of the selected group: value is the
// typed frequency for fields 1 and 2, the list position (as text or number)
// for fields 3..11. Typed frequencies are checked against the band (receive:
// rejected; transmit: pulled to the band limit); a cleared receive frequency
// deletes the channel unless it is the group's last, a cleared transmit
// frequency takes the receive frequency; a receive frequency for a channel
// that does not exist creates it; every other edit of a missing channel is
// dropped. Adding or deleting repairs the emergency channels (the result says
// so: a window that lists the groups' channels fills its lists again).
ChannelEditResult SaveChannelEdit(const ChannelContext& ctx, int ch, int fieldCode, std::string_view value);
ChannelEditResult SaveChannelEdit(const ChannelContext& ctx, int ch, int fieldCode, int position);

}  // namespace mv
