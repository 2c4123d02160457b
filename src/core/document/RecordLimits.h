#pragma once
// The counts and indexes a record carries, checked against the tables they index.
//
// A data file or template is taken into the document only when every count and
// index in it lies inside its table (OpenDataFile refuses it with "file error.",
// LoadTemplate treats it as unreadable). Code that walks the tables still uses
// the clamped helpers below, so that a record damaged by any other path can
// never make it read or write outside a table.

#include <vector>

#include "core/document/DataFileRecord.h"

namespace mv {

constexpr int DtmfMemorySlots = 8;
constexpr int TestFreqSlots = 16;
constexpr int FleetSyncListSlots = 8;

// A count or index outside the range its table allows.
struct RecordLimitProblem {
    const char* Member = "";  // "SelectedGroup", "ChannelCount", "ChNo", "DtmfMemoryCount", ...
    int Group = -1;           // ChannelCount and ChNo: the group 0..5
    int Position = 0;         // ChNo: the record 1..60 of the group
    int Value = 0;
    int Low = 0, High = 0;    // the range allowed
    bool Repeated = false;    // ChNo: in range, but an earlier record of the group has it
};

// Every such problem, in file order: SelectedGroup 0..5, ChannelCount 0..60
// with ChNo 1..60 in every record in use and no ChNo twice in one group,
// DtmfMemoryCount 0..8, TestFreqCount 0..16, FleetSyncListCount 0..8.
std::vector<RecordLimitProblem> RecordLimitProblems(const DataFileRecord& record);
// True when there is none.
bool RecordIndexesInRange(const DataFileRecord& record);

// ChannelCount(grp) limited to 0..60 (0 for a group outside 0..5).
int UsedChannelCount(const DataFileRecord& record, int grp);
// A count limited to 0..slots.
int ClampCount(int count, int slots);

}  // namespace mv
