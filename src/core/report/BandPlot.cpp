/*
 * Turns a document's channel records into band-picture data and lays out the picture's axis and
 * labels. BuildBandPlot reads the stored receive and transmit frequencies through StoredMhz and
 * formats them. BandAxisTicks picks the smallest round kHz step that fits, and LabelRows stacks
 * the labels into rows first-fit. BandMarkText fills the language's tooltip template from a mark.
 * The functions share no state.
 */
#include "core/report/BandPlot.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/base/FillText.h"
#include "core/base/Trim.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ReportTexts.h"

namespace mv {

namespace {

// Stored form "28015000" (two digits before the megahertz point) in MHz.
std::optional<double> StoredMhz(std::string_view stored)
{
    // Trailing spaces and NULs of the field are dropped, then a point is put after the second
    // digit: "28015000" becomes "28.015000", parsed as 28.015. Text shorter than three characters,
    // text with its own point, or text IsNumericText rejects gives nothing.
    stored = TrimEnd(stored, std::string_view(" \0", 2));
    if (stored.size() < 3 || !IsNumericText(stored) || stored.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string t(stored.substr(0, 2));
    t.push_back('.');
    t.append(stored.substr(2));
    return ParseNumericText(t);
}

}  // namespace

BandPlot BuildBandPlot(const Document& doc, const std::vector<int>& groups)
{
    BandPlot plot;
    plot.Lower = doc.BandLowerLimit;
    plot.Upper = doc.BandUpperLimit;
    for (int g : groups) {
        // Groups outside 0..GroupCount-1 are skipped and get neither a track nor marks.
        if (g < 0 || g >= GroupCount) continue;
        plot.Groups.push_back(g);
        const int count = ChannelRecordsInUse(doc.Record, g);
        for (int p = 1; p <= count; ++p) {
            const ChannelRecord& r = doc.Record.Record(g, p);
            const auto rx = StoredMhz(r.RxFreq.Str());
            if (!rx) continue;
            const auto tx = StoredMhz(r.TxFreq.Str());
            BandMark m;
            m.Group = g;
            m.ChNo = r.ChNo;
            m.Rx = *rx;
            // A transmit frequency that does not parse falls back to the receive frequency and is
            // not flagged. A difference of 1e-7 MHz or less also counts as equal.
            m.Tx = tx.value_or(*rx);
            m.TxDiffers = tx && std::fabs(*tx - *rx) > 1e-7;
            m.RxText = FormatFixed(m.Rx, 6);
            m.TxText = FormatFixed(m.Tx, 6);
            plot.Marks.push_back(std::move(m));
        }
    }
    return plot;
}

std::vector<BandTick> BandAxisTicks(double lower, double upper, int maxTicks)
{
    std::vector<BandTick> ticks;
    if (!(upper > lower) || maxTicks < 2) return ticks;
    // Steps in kHz, so the ticks are exact multiples and need no rounding later.
    static constexpr long long StepsKhz[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000};
    // Both limits are rounded inward to whole kHz. The 1e-6 slack keeps a limit that lands a hair
    // off a whole kHz from being pushed one kHz inward.
    const auto lowKhz = static_cast<long long>(std::ceil(lower * 1000.0 - 1e-6));
    const auto highKhz = static_cast<long long>(std::floor(upper * 1000.0 + 1e-6));
    for (long long step : StepsKhz) {
        // first is lowKhz rounded up to a multiple of step, and the first step whose tick count
        // fits maxTicks is taken. For 28.0..29.7 MHz with maxTicks 10, step 100 gives 18 ticks, so
        // step 200 wins with nine ticks, 28000..29600.
        const long long first = (lowKhz + step - 1) / step * step;
        if (first > highKhz || (highKhz - first) / step + 1 > maxTicks) continue;
        // Whole hundreds of kHz get one decimal, tens get two, anything else three, so 200 kHz
        // ticks read "28.0", "28.2".
        const int decimals = step % 1000 == 0 ? 1 : step % 100 == 0 ? 1 : step % 10 == 0 ? 2 : 3;
        for (long long k = first; k <= highKhz; k += step)
            ticks.push_back({static_cast<double>(k) / 1000.0, FormatFixed(static_cast<double>(k) / 1000.0, decimals)});
        return ticks;
    }
    // Reached when every step either has no multiple inside the range or gives more than maxTicks
    // ticks.
    ticks.push_back({lower, FormatFixed(lower, 3)});
    ticks.push_back({upper, FormatFixed(upper, 3)});
    return ticks;
}

std::vector<int> LabelRows(const std::vector<double>& left, const std::vector<double>& width, int maxRows)
{
    const std::size_t n = std::min(left.size(), width.size());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return left[a] < left[b]; });
    std::vector<int> rows(n, 0);
    std::vector<double> rowEnd;  // right edge of the last label of each row
    maxRows = std::max(maxRows, 1);
    for (std::size_t i : order) {
        int row = -1;
        for (std::size_t r = 0; r < rowEnd.size(); ++r)
            if (rowEnd[r] <= left[i]) {
                row = static_cast<int>(r);
                break;
            }
        if (row < 0 && static_cast<int>(rowEnd.size()) < maxRows) {
            row = static_cast<int>(rowEnd.size());
            rowEnd.push_back(0);
        }
        // Every one of the maxRows rows is still busy here, so the label goes to the row ending
        // earliest, ties to the lowest row, and overlaps there.
        if (row < 0) row = static_cast<int>(std::min_element(rowEnd.begin(), rowEnd.end()) - rowEnd.begin());
        rows[i] = row;
        rowEnd[static_cast<std::size_t>(row)] = left[i] + width[i];
    }
    return rows;
}

std::string BandMarkText(const BandMark& mark, int languageIndex)
{
    // A group outside 0..GroupCount-1 gets an empty letter, so the letter table is never indexed
    // out of range.
    const auto letter = mark.Group >= 0 && mark.Group < GroupCount
                            ? std::string(texts::ChGroupLetters[static_cast<std::size_t>(mark.Group)])
                            : std::string();
    return FillText(texts::BandPictureMarkTip.In(languageIndex),
                    {letter, FormatInteger(mark.ChNo), mark.RxText, mark.TxText});
}

}  // namespace mv
