// Reading a version list of the largest size the list allows: one pass, not one
// scan of the text per key.

#include <benchmark/benchmark.h>

#include <string>

#include "core/app/VersionList.h"

namespace {

std::string LongVersionList(int pairs)
{
    std::string text = "[Version]\nCurrentVersion=V700\nFirmVersionCount=" + std::to_string(pairs) +
                       "\nSoftVersionCount=" + std::to_string(pairs) + "\n[Firm]\n";
    for (int i = 0; i < pairs; ++i) text += "Firm" + std::to_string(i) + "=V" + std::to_string(100 + i % 900) + "V700\n";
    text += "[Soft]\n";
    for (int i = 0; i < pairs; ++i) text += "Version" + std::to_string(i) + "=V700\n";
    return text;
}

void LoadVersionList(benchmark::State& state)
{
    const std::string text = LongVersionList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mv::VersionManager versions;
        versions.LoadVersionListText(text);
        benchmark::DoNotOptimize(versions.VersionPairs.data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " pairs");
}
BENCHMARK(LoadVersionList)->Arg(100)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
