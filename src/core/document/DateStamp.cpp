/*
 * Builds eight-digit year-month-day stamps from numbers, from a time point in local time, or from
 * the current clock.
 */
#include "core/document/DateStamp.h"

#include "core/base/NumberText.h"

namespace mv {

std::string DateStamp(int year, int month, int day)
{
    return ZeroPadded(year, 4) + ZeroPadded(month, 2) + ZeroPadded(day, 2);
}

std::string DateStampOf(std::time_t when)
{
    std::tm local{};
    // If the local-time conversion fails, the result is the fixed stamp built from 1970, 1, 1
    // rather than an error.
    if (localtime_r(&when, &local) == nullptr) return DateStamp(1970, 1, 1);
    return DateStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string TodayStamp() { return DateStampOf(std::time(nullptr)); }

}  // namespace mv
