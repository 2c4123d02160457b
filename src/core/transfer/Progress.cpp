/*
 * Computes a running transfer's rate, time left and percentage, and formats them as the one-line
 * progress bar and the steps of a tenth.
 */
#include "core/transfer/Progress.h"

#include <algorithm>
#include <cmath>

#include "core/base/NumberText.h"

namespace mv {

namespace {

std::string Dec(long long v) { return FormatInteger(v); }

}  // namespace

TransferEstimate EstimateTransfer(int done, int total, double elapsedSeconds)
{
    TransferEstimate e;
    // With nothing done, no time elapsed or no total, the rate stays 0 and the time left stays
    // unknown.
    if (done <= 0 || elapsedSeconds <= 0 || total <= 0) return e;
    e.BytesPerSecond = done / elapsedSeconds;
    // For example, 2000 of 8000 bytes in 4 s gives 500 bytes/s and 12 s left. If done exceeds
    // total, the time left is 0.
    e.SecondsLeft = std::max(0, total - done) / e.BytesPerSecond;
    return e;
}

std::string DurationText(double seconds)
{
    // 65.2 s rounds up to 66 and shows "1:06"; zero or a negative value shows "0:00".
    const long long whole = seconds <= 0 ? 0 : static_cast<long long>(std::ceil(seconds));
    const long long s = whole % 60;
    return Dec(whole / 60) + (s < 10 ? ":0" : ":") + Dec(s);
}

int PercentOf(int done, int total)
{
    if (total <= 0) return 0;
    // The product is taken in long long, so done * 100 cannot overflow int. 7999 of 8000 gives 99.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(done) * 100 / total, 0, 100));
}

std::string ProgressBarLine(const std::string& what, int done, int total, const TransferEstimate& estimate,
                            int barWidth)
{
    const int percent = PercentOf(done, total);
    // For example, 45% of a 30-character bar fills 13 characters.
    const int filled = barWidth * percent / 100;
    std::string pct = Dec(percent);
    // The percentage is right-aligned in three characters.
    std::string line = what + ' ' + std::string(3 - std::min<std::size_t>(3, pct.size()), ' ') + pct + "% [";
    line += std::string(static_cast<std::size_t>(filled), '#');
    line += std::string(static_cast<std::size_t>(barWidth - filled), ' ');
    line += "] ";
    line += estimate.SecondsLeft ? DurationText(*estimate.SecondsLeft) + " left" : std::string("-:-- left");
    return line;
}

std::optional<int> NextTenth(int done, int total, int lastShown)
{
    const int tenth = PercentOf(done, total) / 10 * 10;
    // 45% gives 40. 0% is never reported.
    if (tenth <= lastShown || tenth == 0) return std::nullopt;
    return tenth;
}

}  // namespace mv
