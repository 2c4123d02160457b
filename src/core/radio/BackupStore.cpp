/*
 * Writes a BackupTime as zero-padded text: a four-digit year, then two-digit month, day, hour,
 * minute and second.
 */
#include "core/radio/BackupStore.h"

#include "core/base/NumberText.h"

namespace mv {

std::string BackupTimeText(const BackupTime& t)
{
    return ZeroPadded(t.Year, 4) + '-' + ZeroPadded(t.Month, 2) + '-' + ZeroPadded(t.Day, 2) + ' ' +
           ZeroPadded(t.Hour, 2) + ':' + ZeroPadded(t.Minute, 2) + ':' + ZeroPadded(t.Second, 2);
}

}  // namespace mv
