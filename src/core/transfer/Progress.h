#pragma once
// Figures of a running transfer: the rate, the time left and the one-line form
// the command line shows.

#include <optional>
#include <string>

namespace mv {

struct TransferEstimate {
    double BytesPerSecond = 0;
    std::optional<double> SecondsLeft;  // unknown until some bytes are done
};

// elapsedSeconds: since the job started.
TransferEstimate EstimateTransfer(int done, int total, double elapsedSeconds);
// "0:09", "1:05", "61:00"; rounded up to the whole second.
std::string DurationText(double seconds);
// The percentage of done in total, rounded down (100 only when done).
int PercentOf(int done, int total);
// "write  45% [#########           ] 0:06 left" (width of the bar in characters).
std::string ProgressBarLine(const std::string& what, int done, int total, const TransferEstimate& estimate,
                            int barWidth = 30);
// The next multiple of 10% that done has reached since lastShown (-1 at start);
// nullopt when it has reached no new one.
std::optional<int> NextTenth(int done, int total, int lastShown);

}  // namespace mv
