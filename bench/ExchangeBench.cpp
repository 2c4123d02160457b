// Channel lists in and out on a full document: six groups of 60 channels,
// every switch and tone set. Measures the export and the import (read and
// put into the document) of the own CSV, the CHIRP CSV of one group and the
// JSON form of the whole document. Goal: a full document's export and import
// each under 20 ms.
//
// The readers on one long line (no line breaks at all): a JSON document and a
// CSV line of stray quotes, each problem and value with its column. Goal: time
// grows with the length (256 KB, 512 KB, 1 MB), 1 MB under 0.5 s.
//
// Find across all groups of the full document, by a frequency text and by a
// tone text. Goal: under 5 ms.

#include <benchmark/benchmark.h>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChannelFind.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/Csv.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/Json.h"
#include "core/exchange/OwnCsv.h"
#include "core/radio/CodePage.h"

namespace {

using namespace mv;

// 360 channels: frequencies across the band, switches and tones varying.
Document FullDocument()
{
    Document doc;
    ResetDocument(doc, "", "20260101");
    for (int g = 0; g < GroupCount; ++g) {
        doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
            const int khz = 28000 + 4 * (g * ChannelsPerGroup + ch);
            AddChannelRec(doc, ch, g, FormatFreq(khz / 1000.0));
            ChannelRecord& rec = doc.Record.Record(g, ch);
            SetChannelField(doc, rec, field::TxFreq, FormatFreq(khz / 1000.0 + 0.1 * (ch % 2)));
            for (int f = field::Busy; f <= field::Scan; ++f) SetChannelField(doc, rec, f, (ch + f) % 2);
            SetChannelField(doc, rec, field::DecTone, ch % 144);
            SetChannelField(doc, rec, field::EncTone, (ch * 7) % 144);
        }
    }
    return doc;
}

const Document& Full()
{
    static const Document doc = FullDocument();
    return doc;
}

void ExportOwnCsv(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(WriteOwnCsv(Full()));
}
BENCHMARK(ExportOwnCsv)->Unit(benchmark::kMillisecond);

void ImportOwnCsv(benchmark::State& state)
{
    const std::string csv = WriteOwnCsv(Full());
    for (auto _ : state) {
        Document doc = Full();
        ChannelImport in = ReadOwnCsv(doc, csv);
        benchmark::DoNotOptimize(ApplyChannelImport(doc, in, {}));
    }
}
BENCHMARK(ImportOwnCsv)->Unit(benchmark::kMillisecond);

void ExportChirpCsvGroup(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(WriteChirpCsv(Full(), 0));
}
BENCHMARK(ExportChirpCsvGroup)->Unit(benchmark::kMillisecond);

void ImportChirpCsvGroup(benchmark::State& state)
{
    const std::string csv = WriteChirpCsv(Full(), 0);
    for (auto _ : state) {
        Document doc = Full();
        ChannelImport in = ReadChirpCsv(doc, csv);
        benchmark::DoNotOptimize(ApplyChannelImport(doc, in, {0}));
    }
}
BENCHMARK(ImportChirpCsvGroup)->Unit(benchmark::kMillisecond);

void ExportJson(benchmark::State& state)
{
    const Latin1CodePage codes;
    for (auto _ : state) benchmark::DoNotOptimize(WriteDocumentJson(Full(), codes));
}
BENCHMARK(ExportJson)->Unit(benchmark::kMillisecond);

void ImportJson(benchmark::State& state)
{
    const Latin1CodePage codes;
    const std::string json = WriteDocumentJson(Full(), codes);
    for (auto _ : state) benchmark::DoNotOptimize(ReadDocumentJson(json, DataFileRecord{}, codes));
}
BENCHMARK(ImportJson)->Unit(benchmark::kMillisecond);

// The full document's JSON form with its line breaks made spaces, repeated in
// one array up to the size.
std::string OneLineJson(std::size_t size)
{
    const Latin1CodePage codes;
    std::string doc = WriteDocumentJson(Full(), codes);
    for (char& c : doc)
        if (c == '\n') c = ' ';
    std::string json = "[" + doc;
    while (json.size() + doc.size() + 2 <= size) json += "," + doc;
    return json + "]";
}

void ParseJsonOneLine(benchmark::State& state)
{
    const std::string json = OneLineJson(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        JsonParse parsed = ParseJson(json);
        if (!parsed.Value) state.SkipWithError(parsed.Message.c_str());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(ParseJsonOneLine)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void ReadCsvStrayQuotes(benchmark::State& state)
{
    // A cell that does not start with a quote: every quote in it is a problem.
    const std::string csv = "x" + std::string(static_cast<std::size_t>(state.range(0)) - 1, '"');
    for (auto _ : state) {
        CsvTable table = ReadCsv(csv);
        if (table.Problems.size() != csv.size() - 1) state.SkipWithError("not every quote was found");
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(csv.size()));
}
BENCHMARK(ReadCsvStrayQuotes)->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void FindAcrossGroups(benchmark::State& state, const char* text)
{
    for (auto _ : state) benchmark::DoNotOptimize(FindChannels(Full(), text));
}
BENCHMARK_CAPTURE(FindAcrossGroups, frequency, "28.1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindAcrossGroups, tone, "88.5")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
