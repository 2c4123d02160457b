#pragma once
// The picture of the channels on the band, as data: the band's range, one
// mark per channel in use at its receive frequency (with the transmit
// frequency where it differs), the axis ticks and the rows of the channel
// labels. The window and the report draw it the same way.

#include <string>
#include <vector>

#include "core/document/Document.h"

namespace mv {

struct BandMark {
    int Group = 0;  // 0..5
    int ChNo = 0;
    double Rx = 0;  // MHz
    double Tx = 0;  // MHz; equals Rx when the channel transmits where it receives
    bool TxDiffers = false;
    std::string RxText;  // "28.015000"
    std::string TxText;
};

struct BandPlot {
    double Lower = 0;  // MHz
    double Upper = 0;
    std::vector<int> Groups;  // the groups drawn, one track each
    std::vector<BandMark> Marks;
};

// The marks of the records in use of the given groups, in group and record
// order. A channel whose stored receive frequency is not a number has no mark.
BandPlot BuildBandPlot(const Document& doc, const std::vector<int>& groups);

struct BandTick {
    double Mhz = 0;
    std::string Text;  // "28.200"
};

// Evenly spaced round values inside lower..upper, at most maxTicks of them
// (at least the two ends when no round step fits).
std::vector<BandTick> BandAxisTicks(double lower, double upper, int maxTicks);

// Labels along one track: label i spans [left[i], left[i] + width[i]). Each
// gets the lowest row (0, 1, ...) where it overlaps no label already placed;
// beyond maxRows it goes to the row whose last label ends first. Labels are
// taken in order of their left edge, ties in the order given.
std::vector<int> LabelRows(const std::vector<double>& left, const std::vector<double>& width, int maxRows);

// The marks' text for a tooltip or a report label, in the language
// ("Group A, CH 12: RX 28.015000, TX 28.115000").
std::string BandMarkText(const BandMark& mark, int languageIndex);

}  // namespace mv
