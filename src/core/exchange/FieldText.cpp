/*
 * Maps each channel-grid column to a text form and reads that text back into a ChannelRecord with
 * the grid's rules. A constant table ties each column id to its name and grid field code, and a
 * compile-time check keeps the table in id order. FormatChannelField and ParseChannelField switch
 * on the column: frequencies go through the channel context's store/text conversions and range
 * check, tones through the tone list, fine tuning as plain integers, and the other columns as
 * two-valued switch texts. ReadChannelCells applies a row of cells to one record and reads RX
 * first so that TX can fall back to it.
 */
#include "core/exchange/FieldText.h"

#include <limits>

#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/ToneList.h"
#include "core/base/CollectingPrompt.h"
#include "core/base/Trim.h"
#include "core/exchange/TextMatch.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ImportTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

using C = ChannelColumn;

// FieldCode 0 marks Channel, RxFine and TxFine, which have their own cases and never reach
// GridField.
constexpr std::array<ChannelColumnDef, ChannelColumnDefCount> Columns{{
    {C::Channel, "Channel", 0},
    {C::RxFreq, "RX Frequency", field::RxFreq},
    {C::TxFreq, "TX Frequency", field::TxFreq},
    {C::Decode, "Decode", field::DecTone},
    {C::Encode, "Encode", field::EncTone},
    {C::Scan, "Scan", field::Scan},
    {C::Busy, "Busy", field::Busy},
    {C::Echo, "Echo", field::Echo},
    {C::HiCut, "Hi-Cut", field::HiCut},
    {C::Plus10kHz, "+10kHz", field::Plus10kHz},
    {C::NbAnl, "NB/ANL", field::NbAnl},
    {C::RogerBeep, "Roger Beep", field::RogerBeep},
    {C::RxFine, "RX Fine", 0},
    {C::TxFine, "TX Fine", 0},
}};

constexpr bool ColumnsInIdOrder()
{
    for (int i = 0; i < ChannelColumnDefCount; ++i)
        if (static_cast<int>(Columns[static_cast<std::size_t>(i)].Id) != i) return false;
    return true;
}
static_assert(ColumnsInIdOrder(), "ChannelColumnName indexes the table by id");

FieldParse Fail(ParseStatus status, std::string message) { return FieldParse{status, std::move(message)}; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Picks the pattern in the given language and fills its places with the values in order.
std::string Say(const TextTable& pattern, int languageIndex, std::initializer_list<std::string> values)
{
    return FillText(pattern[languageIndex], values);
}

// Any column other than RxFine yields TxFine, so this is called only for the two fine columns.
std::int16_t* FineMember(ChannelRecord& r, ChannelColumn c) { return c == C::RxFine ? &r.RxFine : &r.TxFine; }

int GridField(ChannelColumn c) { return Columns[static_cast<std::size_t>(c)].FieldCode; }

// All three members are written from the one position, so kind, CTCSS and DCS never disagree. Any
// column other than Decode writes the encode triple.
void StoreTone(ChannelRecord& r, ChannelColumn c, int position)
{
    const ToneTriple t = ToneTripleFromPosition(position);
    if (c == C::Decode) {
        r.DecType = t.Kind; r.DecCtcss = t.Ctcss; r.DecDcs = t.Dcs;
    } else {
        r.EncType = t.Kind; r.EncCtcss = t.Ctcss; r.EncDcs = t.Dcs;
    }
}

}  // namespace

const std::array<ChannelColumnDef, ChannelColumnDefCount>& ChannelColumns() { return Columns; }

std::optional<ChannelColumn> FindChannelColumn(std::string_view name)
{
    for (const auto& c : Columns)
        if (SameTextIgnoringCase(name, c.Name)) return c.Id;
    return std::nullopt;
}

const char* ChannelColumnName(ChannelColumn id) { return Columns[static_cast<std::size_t>(id)].Name; }

std::string FormatChannelField(const Document& doc, const ChannelRecord& record, ChannelColumn column,
                               int languageIndex)
{
    switch (column) {
    case C::Channel:
        return FormatInteger(record.ChNo);
    case C::RxFreq:
    case C::TxFreq: {
        // A damaged stored text tells "Not IsNumeric" in the grid; here the
        // text alone (the band's lower limit) is the answer.
        CollectingPrompt quiet;
        Document& d = const_cast<Document&>(doc);  // ChannelContext wants a mutable document; nothing writes it
        const ChannelContext ctx{d, quiet, languageIndex};
        return FreqStoreToText(ctx, (column == C::RxFreq ? record.RxFreq : record.TxFreq).Str());
    }
    case C::Decode:
        // Only the list position becomes text, so any tone member that the position does not use
        // is not written.
        return ToneText(TonePositionFromTriple(record.DecType, record.DecCtcss, record.DecDcs));
    case C::Encode:
        return ToneText(TonePositionFromTriple(record.EncType, record.EncCtcss, record.EncDcs));
    case C::RxFine:
    case C::TxFine:
        return FormatInteger(column == C::RxFine ? record.RxFine : record.TxFine);
    default: {
        const int f = GridField(column);
        // The text is the switch's caption for the value now stored, found through the column's
        // field code.
        return ChannelSwitchText(f, *SwitchMember(record, f), languageIndex);
    }
    }
}

// The tests run in this order: exact list text with case ignored, then a number compared with the
// CTCSS positions only, then a DCS-shaped text. Every failure returns position 0, so callers must
// check Result before using Position.
ToneParse ParseToneText(std::string_view text, int languageIndex)
{
    const std::string_view t = Trim(text);
    const auto& list = ToneList();
    for (int k = 0; k < ToneCount; ++k)
        if (SameTextIgnoringCase(t, list[static_cast<std::size_t>(k)])) return {k, {}};
    // A number that is written differently from a CTCSS item but has the same numeric value still
    // finds that item; a number that matches none is NotHeld.
    if (const auto value = ParseNumericText(t)) {
        for (int k = FirstCtcssPosition; k < FirstDcsPosition; ++k)
            if (ParseNumericText(list[static_cast<std::size_t>(k)]) == value) return {k, {}};
        return {0, Fail(ParseStatus::NotHeld, Say(texts::ImpToneNotInList, languageIndex, {std::string(t)}))};
    }
    // D023N is the list's form; D023I / D023R (inverted) and unknown codes are well-formed DCS texts.
    if (t.size() == 5 && (t[0] == 'D' || t[0] == 'd') && IsNumericText(t.substr(1, 3)) &&
        t.substr(1, 3).find('.') == std::string_view::npos) {
        const char pol = t[4];
        if (pol == 'I' || pol == 'i' || pol == 'R' || pol == 'r')
            return {0, Fail(ParseStatus::NotHeld, Say(texts::ImpDcsInverted, languageIndex, {std::string(t)}))};
        if (pol == 'N' || pol == 'n')
            return {0, Fail(ParseStatus::NotHeld, Say(texts::ImpDcsNotInList, languageIndex, {std::string(t)}))};
    }
    return {0, Fail(ParseStatus::Malformed, Say(texts::ImpNotTone, languageIndex, {std::string(t)}))};
}

FreqParse ParseFreqText(const Document& doc, std::string_view text, int languageIndex)
{
    const auto value = ParseNumericText(text);
    if (!value) return {0, Fail(ParseStatus::Malformed, Say(texts::ImpNotNumber, languageIndex, {std::string(Trim(text))}))};
    // The range check reports through the prompt instead of a return code, so any collected
    // message means the value is refused. Only the first message is used.
    CollectingPrompt prompt;
    Document& d = const_cast<Document&>(doc);  // read only: the range check takes a context
    const ChannelContext ctx{d, prompt, languageIndex};
    const double f = FreqCheckRange(ctx, *value, false);
    if (!prompt.Messages.empty()) {
        // One line for problem lists: the window's second line (the allowed range) in brackets.
        std::string message = prompt.Messages.front();
        const auto br = message.find("\r\n");
        if (br != std::string::npos) message = message.substr(0, br) + " (" + message.substr(br + 2) + ")";
        return {0, Fail(ParseStatus::NotHeld, message + " " + Quoted(Trim(text)))};
    }
    return {f, {}};
}

FieldParse ParseChannelField(const Document& doc, ChannelRecord& record, ChannelColumn column, std::string_view text,
                             int languageIndex)
{
    const std::string_view t = Trim(text);
    switch (column) {
    case C::Channel: {
        const auto ch = ParseInteger(t);
        if (!ch) return Fail(ParseStatus::Malformed, Say(texts::ImpChannelNotWhole, languageIndex, {std::string(t)}));
        if (*ch < 1 || *ch > ChannelsPerGroup)
            return Fail(ParseStatus::NotHeld,
                        Say(texts::ImpChannelOutside, languageIndex, {FormatInteger(*ch), FormatInteger(ChannelsPerGroup)}));
        record.ChNo = static_cast<std::int16_t>(*ch);
        return {};
    }
    case C::RxFreq:
    case C::TxFreq: {
        // An empty RX is an error. An empty TX copies RX as it stands at that moment, which is why
        // ReadChannelCells reads RX first.
        if (t.empty()) {
            if (column == C::RxFreq) return Fail(ParseStatus::Malformed, texts::ImpRxEmpty.In(languageIndex));
            record.TxFreq = record.RxFreq;  // as the grid: a cleared TX frequency takes RX
            return {};
        }
        const FreqParse p = ParseFreqText(doc, t, languageIndex);
        if (!p.Result) return p.Result;
        (column == C::RxFreq ? record.RxFreq : record.TxFreq).Assign(FreqTextToStore(doc, FormatFreq(p.Mhz)));
        return {};
    }
    case C::Decode:
    case C::Encode: {
        const ToneParse p = ParseToneText(t, languageIndex);
        if (!p.Result) return p.Result;
        StoreTone(record, column, p.Position);
        return {};
    }
    case C::RxFine:
    case C::TxFine: {
        const auto v = ParseInteger(t);
        // Fine values must be whole numbers within int16; anything else is Malformed, not NotHeld.
        if (!v || *v < std::numeric_limits<std::int16_t>::min() || *v > std::numeric_limits<std::int16_t>::max())
            return Fail(ParseStatus::Malformed, Say(texts::ImpNotFine, languageIndex, {std::string(t)}));
        *FineMember(record, column) = static_cast<std::int16_t>(*v);
        return {};
    }
    default: {
        const int f = GridField(column);
        // Either value's caption is accepted in either language. The error message lists the
        // value-1 text before the value-0 text.
        for (int value = 0; value <= 1; ++value)
            for (int lang = 1; lang <= 2; ++lang)
                if (SameTextIgnoringCase(t, ChannelSwitchText(f, value, lang))) {
                    *SwitchMember(record, f) = static_cast<std::int16_t>(value);
                    return {};
                }
        return Fail(ParseStatus::Malformed, Say(texts::ImpNotEither, languageIndex,
                                                {std::string(t), ChannelSwitchText(f, 1, languageIndex),
                                                 ChannelSwitchText(f, 0, languageIndex)}));
    }
    }
}

std::vector<FieldParse> ReadChannelCells(const Document& doc, ChannelRecord& record,
                                         const std::vector<ChannelCell>& cells, EmptyCell empty, int languageIndex)
{
    // Skipped cells keep a default FieldParse, the same as a successful parse, and results stay
    // parallel to cells.
    std::vector<FieldParse> results(cells.size());
    bool txGiven = false;
    const auto read = [&](std::size_t i) {
        const ChannelCell& cell = cells[i];
        if (cell.Column == C::TxFreq) txGiven = true;
        // A cell left empty keeps a new channel's setting: for TX that is RX.
        if (empty == EmptyCell::NewChannel && cell.Column != C::RxFreq && Trim(cell.Text).empty()) {
            if (cell.Column == C::TxFreq) record.TxFreq = record.RxFreq;
            return;
        }
        results[i] = ParseChannelField(doc, record, cell.Column, cell.Text, languageIndex);
    };
    // The two passes read every RX cell first, wherever it sits. For example, with cells [TX "",
    // RX "146.52"] for a new channel, RX is stored and the empty TX then copies 146.52.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Column == C::RxFreq) read(i);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Column != C::RxFreq) read(i);
    // A row with no TX cell at all gives TX the RX value in any mode. A failed RX parse leaves the
    // old RX, and TX copies that. Because txGiven is set as soon as a TX cell is seen, an empty or
    // failed TX cell does not trigger this copy.
    if (!txGiven) record.TxFreq = record.RxFreq;
    return results;
}

}  // namespace mv
