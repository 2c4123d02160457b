/*
 * Builds the 144-item tone list once and maps between a list position and the stored
 * kind/CTCSS/DCS triple. Position 0 is off, positions 1..38 follow the CTCSS table in order and
 * positions 39..143 follow the DCS table. Both conversions are therefore plain offsets from
 * FirstCtcssPosition and FirstDcsPosition.
 */
#include "core/channels/ToneList.h"

#include <string_view>

namespace mv {

namespace {

constexpr std::array<std::string_view, CtcssCount> CtcssTones{
    "67.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
    "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};

// Normal polarity only; the radio has no inverted codes.
constexpr std::array<std::string_view, DcsCount> DcsCodes{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743",
    "754"};

std::array<std::string, ToneCount> BuildToneList()
{
    std::array<std::string, ToneCount> list;
    list[0] = "Off";
    // Each table entry lands at its index plus the section start. DCS codes get a D prefix and an
    // N suffix, so "023" at index 0 becomes "D023N" at position 39.
    for (int i = 0; i < CtcssCount; ++i) list[FirstCtcssPosition + i] = std::string(CtcssTones[i]);
    for (int i = 0; i < DcsCount; ++i)
        list[FirstDcsPosition + i] = "D" + std::string(DcsCodes[i]) + "N";
    return list;
}

}  // namespace

const std::array<std::string, ToneCount>& ToneList()
{
    // The function-local static is built on the first call; every later call returns the same
    // array.
    static const std::array<std::string, ToneCount> list = BuildToneList();
    return list;
}

std::string ToneText(int k)
{
    if (k < 0 || k >= ToneCount) return {};
    return ToneList()[k];
}

ToneTriple ToneTripleFromPosition(int k)
{
    ToneTriple t;
    // Position 0 and any k outside 0..143 pass both branches and keep the default off triple.
    // Example: k = 40 gives kind DCS with Dcs = 1.
    if (k >= FirstCtcssPosition && k < FirstDcsPosition) {
        t.Kind = static_cast<std::int16_t>(ToneKind::Ctcss);
        t.Ctcss = static_cast<std::int16_t>(k - FirstCtcssPosition);
    } else if (k >= FirstDcsPosition && k < ToneCount) {
        t.Kind = static_cast<std::int16_t>(ToneKind::Dcs);
        t.Dcs = static_cast<std::int16_t>(k - FirstDcsPosition);
    }
    return t;
}

int TonePositionFromTriple(int kind, int ctcss, int dcs)
{
    // Only the index that matches the kind is range-checked; the other stored index is ignored, so
    // (1, 5, 99) still maps to position 6. An unknown kind yields -1.
    switch (kind) {
    case static_cast<int>(ToneKind::Off):
        return 0;
    case static_cast<int>(ToneKind::Ctcss):
        return (ctcss >= 0 && ctcss < CtcssCount) ? FirstCtcssPosition + ctcss : -1;
    case static_cast<int>(ToneKind::Dcs):
        return (dcs >= 0 && dcs < DcsCount) ? FirstDcsPosition + dcs : -1;
    default:
        return -1;
    }
}

}  // namespace mv
