// Channel lists in and out on a full document: six groups of 60 channels,
// every switch and tone set. Measures the export and the import (read and
// put into the document) of the own CSV, the CHIRP CSV of one group and the
// JSON form of the whole document. Goal: a full document's export and import
// each under 20 ms.

#include <benchmark/benchmark.h>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DocumentJson.h"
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
        benchmark::DoNotOptimize(ApplyChannelImport(doc, in, {0, false}));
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

}  // namespace

BENCHMARK_MAIN();
