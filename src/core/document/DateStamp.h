#pragma once
// The 8-digit date stamp of a new document: year (4), month (2), day (2).

#include <ctime>
#include <string>

namespace mv {

std::string DateStamp(int year, int month, int day);
// Today in local time.
std::string TodayStamp();
// The local date of a point in time.
std::string DateStampOf(std::time_t when);

}  // namespace mv
