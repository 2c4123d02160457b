/*
 * Writes a group's channels as CSV in the column set named by Titles, and reads such files back
 * into a ChannelImport. Writing turns each record's RX and TX into a frequency with a duplex sign
 * and an offset. PlanTones turns its encode and decode tone positions into the tone-mode columns.
 * Reading maps header titles to cell indexes, and a RowReader reads each row's cells through that
 * map. Bad text goes to in.Errors, and values this radio cannot hold send the row to in.Skipped.
 * Notes report a Location numbered from 0, rounded frequencies, and columns whose contents were
 * dropped.
 */
#include "core/exchange/ChirpCsv.h"

#include <cmath>
#include <map>
#include <optional>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/ToneList.h"
#include "core/exchange/Csv.h"
#include "core/exchange/FieldText.h"
#include "core/base/Trim.h"
#include "core/exchange/TextMatch.h"
#include "core/base/FillText.h"
#include "core/text/ImportTexts.h"

namespace mv {

namespace {

// Column order of the layout; ColCount sizes the title array and the per-column cell index arrays.
enum Col { Location, Name, Frequency, Duplex, Offset, Tone, RTone, CTone, DtcsCode, DtcsPolarity, RxDtcsCode,
           CrossMode, Mode, TStep, Skip, Power, Comment, ColCount };

// Header titles in Col order; reading matches them with case ignored and spaces trimmed.
constexpr std::array<const char*, ColCount> Titles{
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power", "Comment"};

// Placeholders written into tone and code columns that a channel does not use.
constexpr const char* UnusedTone = "88.5";
constexpr const char* UnusedCode = "023";

// Hertz of a frequency text in MHz, exact to the hertz (no floating-point drift
// between RX, offset and TX).
std::optional<long long> Hertz(std::string_view mhz)
{
    const auto v = ParseNumericText(mhz);
    // Non-finite values and values above 1e6 MHz are refused, keeping the hertz product inside
    // long long; "146.52" gives 146520000.
    if (!v || !std::isfinite(*v) || *v > 1e6) return std::nullopt;
    return std::llround(*v * 1e6);
}

std::string MhzText(long long hz) { return FormatFreq(static_cast<double>(hz) / 1e6); }

long long StoredHertz(const Document& doc, const ChannelRecord& r, ChannelColumn c)
{
    // A stored field whose text does not parse counts as 0 Hz.
    return Hertz(FormatChannelField(doc, r, c)).value_or(0);
}

// Tone position -> CHIRP parts.
bool IsCtcss(int k) { return k >= FirstCtcssPosition && k < FirstDcsPosition; }
// The tone list splits at FirstDcsPosition: CTCSS positions before it, DCS positions from it up to
// ToneCount.
bool IsDcs(int k) { return k >= FirstDcsPosition && k < ToneCount; }
// Takes the three characters after the first one of the tone text.
std::string DcsDigits(int k) { return ToneText(k).substr(1, 3); }  // "D023N" -> "023"

// Cell texts for one channel's tone columns; parts not used keep the placeholders, and Cross
// starts as Tone->Tone.
struct TonePlan {
    std::string Mode, RTone = UnusedTone, CTone = UnusedTone, Code = UnusedCode, RxCode = UnusedCode,
                      Cross = "Tone->Tone";
};

TonePlan PlanTones(int enc, int dec)
{
    TonePlan t;
    // Neither encode nor decode leaves Mode empty.
    if (enc <= 0 && dec <= 0) return t;
    // Encode-only CTCSS is Tone, the same CTCSS both ways is TSQL, the same DCS both ways is DTCS;
    // anything else, such as decode only or two different tones, is Cross with each side named.
    if (IsCtcss(enc) && dec <= 0) {
        t.Mode = "Tone";
        t.RTone = ToneText(enc);
    } else if (IsCtcss(enc) && enc == dec) {
        t.Mode = "TSQL";
        t.CTone = ToneText(enc);
    } else if (IsDcs(enc) && enc == dec) {
        t.Mode = "DTCS";
        t.Code = DcsDigits(enc);
    } else {
        t.Mode = "Cross";
        std::string tx, rx;
        if (IsCtcss(enc)) { tx = "Tone"; t.RTone = ToneText(enc); }
        if (IsDcs(enc)) { tx = "DTCS"; t.Code = DcsDigits(enc); }
        if (IsCtcss(dec)) { rx = "Tone"; t.CTone = ToneText(dec); }
        if (IsDcs(dec)) { rx = "DTCS"; t.RxCode = DcsDigits(dec); }
        // A side without a tone stays empty: decode-only CTCSS gives "->Tone".
        t.Cross = tx + "->" + rx;
    }
    return t;
}

}  // namespace

std::string WriteChirpCsv(const Document& doc, int group)
{
    // Header row first, then one row per record in use, in position order.
    std::string out = WriteCsvRow(std::vector<std::string>(Titles.begin(), Titles.end()));
    for (int p = 1; p <= ChannelRecordsInUse(doc.Record, group); ++p) {
        const ChannelRecord& r = doc.Record.Record(group, p);
        const long long rx = StoredHertz(doc, r, ChannelColumn::RxFreq);
        const long long tx = StoredHertz(doc, r, ChannelColumn::TxFreq);
        std::vector<std::string> cells(ColCount);
        cells[Location] = FormatInteger(r.ChNo);
        cells[Frequency] = MhzText(rx);
        // Duplex is the sign of TX minus RX and Offset its size: RX 145600000 Hz with TX 145000000
        // Hz gives "-" and an offset of 600000 Hz.
        cells[Duplex] = tx == rx ? "" : (tx > rx ? "+" : "-");
        cells[Offset] = MhzText(tx >= rx ? tx - rx : rx - tx);
        const TonePlan t = PlanTones(TonePositionFromTriple(r.EncType, r.EncCtcss, r.EncDcs),
                                     TonePositionFromTriple(r.DecType, r.DecCtcss, r.DecDcs));
        cells[Tone] = t.Mode;
        cells[RTone] = t.RTone;
        cells[CTone] = t.CTone;
        cells[DtcsCode] = t.Code;
        // Columns this radio does not store get fixed texts; DroppedColumns accepts exactly these
        // texts on read as losing nothing.
        cells[DtcsPolarity] = "NN";
        cells[RxDtcsCode] = t.RxCode;
        cells[CrossMode] = t.Cross;
        cells[Mode] = "FM";
        cells[TStep] = "5.00";
        // A record with Scan 0 is marked "S"; any other Scan value writes an empty Skip.
        cells[Skip] = r.Scan == 0 ? "S" : "";
        cells[Power] = "50W";
        out += WriteCsvRow(cells);
    }
    return out;
}

bool LooksLikeChirpCsv(std::string_view text)
{
    // Only the first line is parsed; the text counts as this layout when that header names both
    // Location and Frequency, case and surrounding spaces ignored.
    const CsvTable t = ReadCsv(text.substr(0, text.find('\n')));
    if (t.Rows.empty()) return false;
    bool location = false, frequency = false;
    for (const auto& c : t.Rows.front().Cells) {
        location = location || SameTextIgnoringCase(Trim(c.Text), Titles[Location]);
        frequency = frequency || SameTextIgnoringCase(Trim(c.Text), Titles[Frequency]);
    }
    return location && frequency;
}

namespace {

// The columns this radio has no place for, in the order a notice names them,
// with what the export writes there (a row that says just that loses nothing).
struct Dropped {
    Col Column;
    bool (*AsExported)(std::string_view text);
};
// A present column holding anything other than what the export writes marks the row as having lost
// data.
constexpr std::array<Dropped, 5> DroppedColumns{{
    {Name, [](std::string_view t) { return t.empty(); }},
    {Mode, [](std::string_view t) { return t.empty() || SameTextIgnoringCase(t, "FM"); }},
    {Power, [](std::string_view t) { return t.empty() || SameTextIgnoringCase(t, "50W"); }},
    {TStep, [](std::string_view t) { return t.empty() || ParseNumericText(t) == 5.0; }},
    {Comment, [](std::string_view t) { return t.empty(); }},
}};

// The columns a row is read from: only these must hold text.
constexpr std::array<Col, 12> ReadColumns{Location, Frequency, Duplex, Offset, Tone, RTone, CTone,
                                          DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Skip};

// The nearest 10 Hz: the grid's finest step.
long long NearestTenHertz(long long hz) { return hz >= 0 ? (hz + 5) / 10 * 10 : -((-hz + 5) / 10 * 10); }

// One row being read: its cells by column, and what went wrong.
class RowReader {
public:
    // Keeps references to the row, the header map and the import, so it must not outlive them;
    // every malformed cell is reported, but only the first not-held problem is kept.
    RowReader(const CsvRow& row, const std::array<int, ColCount>& cellOf, ChannelImport& in, int lang)
        : row_(row), cellOf_(cellOf), in_(in), lang_(lang)
    {
    }

    // The older layout has no RxDtcsCode and no CrossMode: the received code
    // is then the row's DtcsCode, and a Cross row is Tone->Tone.
    int Column(int col) const
    {
        // A missing RxDtcsCode cell is read from DtcsCode, so its text, title and cell number then
        // all name DtcsCode.
        if (col == RxDtcsCode && Cell(col) < 0) return DtcsCode;
        return col;
    }
    std::string_view Text(int col) const
    {
        // A missing CrossMode reads as "Tone->Tone"; any other missing column reads as empty text.
        if (col == CrossMode && Cell(col) < 0) return "Tone->Tone";
        const int k = Cell(Column(col));
        return k < 0 ? std::string_view() : Trim(row_.Cells[static_cast<std::size_t>(k)].Text);
    }
    // 1-based cell number for messages; a missing column gives 0.
    int CellNumber(int col) const { return Cell(Column(col)) + 1; }
    const char* Title(int col) const { return Titles[static_cast<std::size_t>(Column(col))]; }

    std::string Say(const TextTable& pattern, std::initializer_list<std::string> values) const
    {
        return FillText(pattern[lang_], values);
    }
    void Malformed(int col, std::string message)
    {
        in_.Errors.push_back({row_.Line, CellNumber(col), Title(col), std::move(message)});
        malformed_ = true;
    }
    void NotHeld(int col, std::string message)
    {
        // Only the first problem is kept, so the skip names the earliest cause in reading order.
        if (!skip_) skip_ = ImportProblem{row_.Line, CellNumber(col), Title(col), std::move(message)};
    }
    bool IsMalformed() const { return malformed_; }
    const std::optional<ImportProblem>& Skip() const { return skip_; }

    // The cells read must be text; the others may hold any bytes.
    void CheckText()
    {
        // Every read column the header has is checked, so each bad cell gives its own error.
        for (const Col col : ReadColumns)
            if (const int k = Cell(col); k >= 0)
                if (!CheckCellText(row_, row_.Cells[static_cast<std::size_t>(k)], Titles[col], in_, lang_))
                    malformed_ = true;
    }

    // A CTCSS tone column: its list position, or 0 after reporting.
    int CtcssAt(int col)
    {
        // Text that is no number is malformed; a number the tone list rejects, or one that is not
        // CTCSS, only makes the row not held.
        const auto v = ParseNumericText(Text(col));
        if (!v) {
            Malformed(col, Say(texts::ChirpNotToneFreq, {std::string(Text(col))}));
            return 0;
        }
        const ToneParse p = ParseToneText(Text(col), lang_);
        if (!p.Result || !IsCtcss(p.Position)) {
            NotHeld(col, p.Result.Message);
            return 0;
        }
        return p.Position;
    }

    // A DCS code column with the polarity letter of its side ('N' or 'R').
    int DcsAt(int col, char polarity)
    {
        const std::string_view digits = Trim(Text(col));
        const auto n = ParseInteger(digits);
        // The range 0..777 screens the number only; ParseToneText then decides whether the code
        // exists.
        if (!n || *n < 0 || *n > 777) {
            Malformed(col, Say(texts::ChirpNotDcsCode, {std::string(digits)}));
            return 0;
        }
        // Inverted polarity is checked after the code, so a bad code is still reported as
        // malformed first.
        if (polarity == 'R') {
            NotHeld(DtcsPolarity, Say(texts::ChirpInverted, {std::string(Text(DtcsPolarity))}));
            return 0;
        }
        // Zero-padded to three digits: 23 becomes "023", and the tone text is then built with D
        // before and N after.
        std::string code = FormatInteger(*n);
        while (code.size() < 3) code.insert(code.begin(), '0');
        const ToneParse p = ParseToneText("D" + code + "N", lang_);
        if (!p.Result) {
            NotHeld(col, p.Result.Message);
            return 0;
        }
        return p.Position;
    }

private:
    int Cell(int col) const { return cellOf_[static_cast<std::size_t>(col)]; }

    const CsvRow& row_;
    const std::array<int, ColCount>& cellOf_;
    ChannelImport& in_;
    int lang_;
    bool malformed_ = false;
    std::optional<ImportProblem> skip_;
};

void StoreTone(ChannelRecord& r, bool decode, int position)
{
    // Writes the position's triple into the decode or the encode fields of r.
    const ToneTriple t = ToneTripleFromPosition(position);
    if (decode) { r.DecType = t.Kind; r.DecCtcss = t.Ctcss; r.DecDcs = t.Dcs; }
    else { r.EncType = t.Kind; r.EncCtcss = t.Ctcss; r.EncDcs = t.Dcs; }
}

void ReadTones(RowReader& rr, ChannelRecord& r)
{
    const std::string_view mode = rr.Text(Tone);
    // The squelch opens when the tone or code is absent: the opposite of any
    // decode this radio has.
    if (SameTextIgnoringCase(mode, "TSQL-R") || SameTextIgnoringCase(mode, "DTCS-R")) {
        rr.NotHeld(Tone, rr.Say(texts::ChirpReverse, {std::string(mode)}));
        return;
    }
    const std::string_view pol = rr.Text(DtcsPolarity);
    char txPol = 'N', rxPol = 'N';
    // Polarity is checked only when a code is used: mode DTCS, or Cross whose CrossMode mentions
    // DTCS; otherwise both sides stay 'N'.
    const bool dcsUsed = SameTextIgnoringCase(mode, "DTCS") ||
                         (SameTextIgnoringCase(mode, "Cross") && rr.Text(CrossMode).find("DTCS") != std::string_view::npos);
    if (dcsUsed) {
        // Exactly two letters, each N or R, first for transmit and second for receive: "NR" gives
        // txPol N and rxPol R.
        if (pol.size() != 2 || (pol[0] != 'N' && pol[0] != 'R') || (pol[1] != 'N' && pol[1] != 'R')) {
            rr.Malformed(DtcsPolarity, rr.Say(texts::ChirpNotPolarity, {std::string(pol)}));
            return;
        }
        txPol = pol[0];
        rxPol = pol[1];
    }
    int enc = 0, dec = 0;
    // An empty mode leaves both positions 0.
    if (mode.empty()) {
    } else if (SameTextIgnoringCase(mode, "Tone")) {
        enc = rr.CtcssAt(RTone);
    } else if (SameTextIgnoringCase(mode, "TSQL")) {
        // TSQL reads the CTone column for both encode and decode.
        enc = dec = rr.CtcssAt(CTone);
    } else if (SameTextIgnoringCase(mode, "DTCS")) {
        enc = rr.DcsAt(DtcsCode, txPol);
        // DTCS reads DtcsCode for both sides, each with its own polarity letter.
        dec = rr.DcsAt(DtcsCode, rxPol);
    } else if (SameTextIgnoringCase(mode, "Cross")) {
        const std::string_view cross = rr.Text(CrossMode);
        const std::size_t arrow = cross.find("->");
        const std::string_view tx = arrow == std::string_view::npos ? cross : cross.substr(0, arrow);
        const std::string_view rx = arrow == std::string_view::npos ? std::string_view() : cross.substr(arrow + 2);
        const auto known = [](std::string_view s) {
            return s.empty() || SameTextIgnoringCase(s, "Tone") || SameTextIgnoringCase(s, "DTCS");
        };
        // CrossMode must be tx->rx with each side empty, Tone or DTCS, and not both sides empty.
        if (arrow == std::string_view::npos || !known(tx) || !known(rx) || (tx.empty() && rx.empty())) {
            rr.Malformed(CrossMode, rr.Say(texts::ChirpNotCross, {std::string(cross)}));
            return;
        }
        if (SameTextIgnoringCase(tx, "Tone")) enc = rr.CtcssAt(RTone);
        if (SameTextIgnoringCase(tx, "DTCS")) enc = rr.DcsAt(DtcsCode, txPol);
        if (SameTextIgnoringCase(rx, "Tone")) dec = rr.CtcssAt(CTone);
        // The receive code comes from RxDtcsCode, which falls back to DtcsCode in the older
        // layout.
        if (SameTextIgnoringCase(rx, "DTCS")) dec = rr.DcsAt(RxDtcsCode, rxPol);
    } else {
        rr.Malformed(Tone, rr.Say(texts::ChirpNotToneMode, {std::string(mode)}));
        return;
    }
    // Stored even after a reported problem; such a row is dropped by the caller before it is used.
    StoreTone(r, false, enc);
    StoreTone(r, true, dec);
}

// "Name, Mode and Power are not held by this radio: 12 rows had them."
std::string DroppedNotice(const std::vector<std::string>& names, int rows, int lang)
{
    // One row has a text of its own, more rows fill in the count; for three names, "Name, Mode"
    // goes first and "Power" last.
    const std::string count = rows == 1 ? texts::ImpOneRow.In(lang) : FillText(texts::ImpRows[lang], {FormatInteger(rows)});
    if (names.size() == 1) return FillText(texts::ChirpDroppedOne[lang], {names.front(), count});
    std::string first;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) first += (i ? ", " : "") + names[i];
    return FillText(texts::ChirpDroppedMany[lang], {first, names.back(), count});
}

}  // namespace

ChannelImport ReadChirpCsv(const Document& doc, std::string_view text, int lang)
{
    ChannelImport in;
    CsvTable table;
    // A reader failure or an empty file returns with errors only.
    if (!ReadImportTable(text, table, in, lang)) return in;
    const CsvRow& head = table.Rows.front();
    std::array<int, ColCount> cellOf;
    cellOf.fill(-1);
    // Each header cell is tried against every title; a title found twice is an error, and the
    // later cell index is the one stored.
    for (std::size_t k = 0; k < head.Cells.size(); ++k)
        for (int c = 0; c < ColCount; ++c)
            if (SameTextIgnoringCase(Trim(head.Cells[k].Text), Titles[static_cast<std::size_t>(c)])) {
                if (cellOf[static_cast<std::size_t>(c)] >= 0)
                    in.Errors.push_back({head.Line, static_cast<int>(k) + 1, Titles[static_cast<std::size_t>(c)],
                                         texts::ImpColumnTwice.In(lang)});
                cellOf[static_cast<std::size_t>(c)] = static_cast<int>(k);
            }
    // Location and Frequency are the only columns that must be present.
    for (const int required : {Location, Frequency})
        if (cellOf[static_cast<std::size_t>(required)] < 0)
            in.Errors.push_back({head.Line, 0, "",
                                 FillText(texts::ImpHeaderNeeds[lang], {Titles[static_cast<std::size_t>(required)]})});
    // Header errors stop here, before any row is read.
    if (!in.Errors.empty()) return in;
    const auto has = [&](Col c) { return cellOf[static_cast<std::size_t>(c)] >= 0; };
    // What a merge changes: all this layout says of a channel (an absent column says "none": simplex, no tone, scan).
    in.Carried = {ChannelColumn::RxFreq, ChannelColumn::TxFreq, ChannelColumn::Decode, ChannelColumn::Encode,
                  ChannelColumn::Scan};

    // A file numbered from 0 (as that program numbers many radios) is numbered from 1.
    int lowest = 1;
    // The pre-pass starts at 1, so only a Location of 0 or below lowers it, and only a lowest of
    // exactly 0 shifts every number up by one.
    for (std::size_t k = 1; k < table.Rows.size(); ++k) {
        const CsvRow& row = table.Rows[k];
        // cellOf[Location] is set here, checked at the header; a row too short for it is passed
        // over.
        const auto cell = static_cast<std::size_t>(cellOf[Location]);
        if (cell < row.Cells.size())
            if (const auto n = ParseInteger(row.Cells[cell].Text)) lowest = std::min(lowest, *n);
    }
    const int shift = lowest == 0 ? 1 : 0;
    if (shift) in.Notes.push_back(texts::ChirpFromZero.In(lang));

    std::array<bool, DroppedColumns.size()> droppedSeen{};
    int droppedRows = 0;
    std::map<int, int> lineOf;
    // Row 0 is the header.
    for (std::size_t k = 1; k < table.Rows.size(); ++k) {
        const CsvRow& row = table.Rows[k];
        // A row shorter than the header is an error; a longer one is read through the header's
        // cells only.
        if (row.Cells.size() < head.Cells.size()) {
            in.Errors.push_back({row.Line, 0, "",
                                 FillText(texts::ImpRowCells[lang], {FormatInteger(static_cast<long long>(row.Cells.size())),
                                                                     FormatInteger(static_cast<long long>(head.Cells.size()))})});
            continue;
        }
        RowReader rr(row, cellOf, in, lang);
        bool dropped = false;
        // Dropped columns are counted before the text check, so a row rejected later still counts
        // in the notice.
        for (std::size_t d = 0; d < DroppedColumns.size(); ++d) {
            const Col col = DroppedColumns[d].Column;
            if (has(col) && !DroppedColumns[d].AsExported(rr.Text(col))) droppedSeen[d] = dropped = true;
        }
        droppedRows += dropped ? 1 : 0;
        rr.CheckText();
        if (rr.IsMalformed()) continue;

        ImportedChannel c{row.Line, -1, {}};
        ChannelRecord& r = c.Record;
        r.Used = 1;
        r.Echo = 1;

        const auto loc = ParseInteger(rr.Text(Location));
        if (!loc || *loc < 0) {
            rr.Malformed(Location, rr.Say(texts::ChirpNotLocation, {std::string(rr.Text(Location))}));
        } else if (*loc < 1 - shift || *loc > ChannelsPerGroup - shift) {
            // Compared before the shift is added: a Location near the int limit must not overflow.
            rr.NotHeld(Location, rr.Say(texts::ChirpPastLast, {FormatInteger(static_cast<long long>(*loc) + shift),
                                                               FormatInteger(ChannelsPerGroup)}));
        } else {
            // With shift 1, Location 0 becomes channel 1 and 59 becomes 60.
            r.ChNo = static_cast<std::int16_t>(*loc + shift);
        }

        const auto rx = Hertz(rr.Text(Frequency));
        std::optional<long long> tx;
        const std::string_view duplex = rr.Text(Duplex);
        if (!rx) rr.Malformed(Frequency, rr.Say(texts::ChirpNotFrequency, {std::string(rr.Text(Frequency))}));
        // Offset is read only for +, - and split; any other duplex text uses 0 and ignores the
        // Offset cell.
        const bool needsOffset = duplex == "+" || duplex == "-" || SameTextIgnoringCase(duplex, "split");
        const auto offset = needsOffset ? Hertz(rr.Text(Offset)) : std::optional<long long>(0);
        if (!offset) rr.Malformed(Offset, rr.Say(texts::ChirpNotOffset, {std::string(rr.Text(Offset))}));
        if (rx && offset) {
            // For split the Offset cell is the TX frequency itself: 446.0 with split 146.0 gives
            // TX 146000000 Hz.
            if (duplex.empty()) tx = rx;
            else if (duplex == "+") tx = *rx + *offset;
            else if (duplex == "-") tx = *rx - *offset;
            else if (SameTextIgnoringCase(duplex, "split")) tx = offset;
            else if (SameTextIgnoringCase(duplex, "off")) rr.NotHeld(Duplex, texts::ChirpTxOff.In(lang));  // receive only
            else rr.Malformed(Duplex, rr.Say(texts::ChirpNotDuplex, {std::string(duplex)}));
        }
        std::string rounded;
        if (rx && tx) {
            // RX and then TX are rounded to 10 Hz and parsed into r: 146520004 Hz is held as
            // 146520000. A TX equal to RX is not reported twice, and a simplex TX problem is
            // blamed on Frequency.
            for (const auto& [col, hz, column] : {std::tuple{Frequency, *rx, ChannelColumn::RxFreq},
                                                   std::tuple{Offset, *tx, ChannelColumn::TxFreq}}) {
                const long long held = NearestTenHertz(hz);
                if (held != hz && !(column == ChannelColumn::TxFreq && hz == *rx))
                    rounded += (rounded.empty() ? "" : ", ") + MhzText(hz) + " -> " + MhzText(held);
                const FieldParse p = ParseChannelField(doc, r, column, MhzText(held), lang);
                if (!p) rr.NotHeld(col == Offset && duplex.empty() ? Frequency : col, p.Message);
            }
        }
        // Tones are read even after earlier problems, so each malformed cell of the row is
        // reported.
        ReadTones(rr, r);

        const std::string_view skip = rr.Text(Skip);
        // Empty or P means scanned and S means skipped, either letter in either case; anything
        // else is malformed.
        if (skip.empty() || skip == "P" || skip == "p") r.Scan = 1;
        else if (skip == "S" || skip == "s") r.Scan = 0;
        else rr.Malformed(Skip, rr.Say(texts::ChirpNotSkip, {std::string(skip)}));

        // A malformed row is already in in.Errors; a not-held row gives its first problem to
        // in.Skipped.
        if (rr.IsMalformed()) continue;
        if (rr.Skip()) {
            in.Skipped.push_back(*rr.Skip());
            continue;
        }
        // The duplicate check comes last, so a malformed or skipped row never claims a number.
        const auto [it, fresh] = lineOf.emplace(r.ChNo, row.Line);
        if (!fresh) {
            in.Skipped.push_back({row.Line, rr.CellNumber(Location), "Location",
                                  rr.Say(texts::ChirpChannelTwice, {FormatInteger(r.ChNo), FormatInteger(it->second)})});
            continue;
        }
        // Rounding is noted only for rows that are kept.
        if (!rounded.empty()) in.Notes.push_back(rr.Say(texts::ChirpRounded, {FormatInteger(row.Line), rounded}));
        in.Channels.push_back(std::move(c));
    }
    std::vector<std::string> droppedNames;
    for (std::size_t d = 0; d < DroppedColumns.size(); ++d)
        if (droppedSeen[d]) droppedNames.emplace_back(Titles[DroppedColumns[d].Column]);
    if (!droppedNames.empty()) in.Notes.push_back(DroppedNotice(droppedNames, droppedRows, lang));
    return in;
}

}  // namespace mv
