// The channel window on a full document: six groups of 60 channels, every
// switch and tone set, the option columns shown. Measures opening the window
// (built, filled, shown and painted once) and switching to the next group
// (stored, refilled and painted), offscreen. Goal for a group switch: under
// 30 ms. The row commands: pasting 60 rows into a group and sorting a group,
// each one undo step, with the grid's redraw; goal under 50 ms each.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTableWidget>

#include <memory>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/exchange/ChannelClipboard.h"
#include "gui/channels/ChannelRowController.h"
#include "gui/channels/frmCommChInfo.h"
#include "core/features/OptFeatureTable.h"

namespace {

using namespace mv;
using mv::gui::frmCommChInfo;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "mv_bench_grid";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class QuietPrompt : public UserPrompt {
public:
    PromptAnswer Ask(const std::string&, PromptButtons, PromptIcon, QuestionId /*id*/) override { return PromptAnswer::Ok; }
};

// 360 channels: frequencies across the band, switches and tones varying.
void FillDocument(Document& doc)
{
    for (int g = 0; g < GroupCount; ++g) {
        doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
            const int khz = 28000 + 4 * (g * ChannelsPerGroup + ch);
            AddChannelRec(doc, ch, g, FormatFreq(khz / 1000.0));
            ChannelRecord& rec = doc.Record.Record(g, ch);
            for (int f = field::Busy; f <= field::Scan; ++f) SetChannelField(doc, rec, f, (ch + f) % 2);
            SetChannelField(doc, rec, field::DecTone, ch % 144);
            SetChannelField(doc, rec, field::EncTone, (ch * 7) % 144);
        }
    }
    doc.Record.OptFeatures[opt::SingleChangeData] = 1;
}

struct Setup {
    Setup()
    {
        App();
        ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = 1;
        ctx.Prompt = &prompt;
        FillDocument(ctx.Doc);
    }
    QuietPrompt prompt;
    gui::AppContext ctx;
};

void BM_OpenChannelWindow(benchmark::State& state)
{
    Setup setup;
    for (auto _ : state) {
        auto window = std::make_unique<frmCommChInfo>(setup.ctx, [] {});
        window->show();
        QCoreApplication::processEvents();  // activation: the first editor opens
        window->repaint();
        benchmark::DoNotOptimize(window->IsChInfoShown());
        window->close();
    }
}
BENCHMARK(BM_OpenChannelWindow)->Unit(benchmark::kMillisecond);

void BM_SwitchGroup(benchmark::State& state)
{
    Setup setup;
    frmCommChInfo window(setup.ctx, [] {});
    window.show();
    QCoreApplication::processEvents();
    int group = 0;
    for (auto _ : state) {
        group = (group + 1) % GroupCount;
        window.GroupList()->setCurrentIndex(group);
        window.Grid()->viewport()->repaint();
    }
    window.close();
}
BENCHMARK(BM_SwitchGroup)->Unit(benchmark::kMillisecond);

// The window open on a full group, with an edit history as the program has.
struct RowSetup : Setup {
    RowSetup() : edits(ctx), window(ctx, [] {})
    {
        ctx.Edits = &edits;
        edits.Reset();
        window.show();
        QCoreApplication::processEvents();
    }
    ~RowSetup() { window.close(); }
    gui::DocumentEdits edits;
    frmCommChInfo window;
};

void BM_PasteSixtyRows(benchmark::State& state)
{
    RowSetup setup;
    std::vector<int> all;
    for (int r = 1; r <= ChannelsPerGroup; ++r) all.push_back(r);
    // Group B's rows, pasted over group A.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ChannelRowsText(setup.ctx.Doc, 1, all, 1)));
    for (auto _ : state) {
        setup.window.SelectRows({1});
        setup.window.Rows().Run(gui::RowCommand::Paste);
        setup.window.Grid()->viewport()->repaint();
    }
    benchmark::DoNotOptimize(setup.ctx.Doc.Record.ChannelCount[0]);
}
BENCHMARK(BM_PasteSixtyRows)->Unit(benchmark::kMillisecond);

void BM_SortGroup(benchmark::State& state)
{
    RowSetup setup;
    bool ascending = false;
    for (auto _ : state) {
        ascending = !ascending;  // each sort changes the order
        setup.window.Rows().Run(ascending ? gui::RowCommand::SortAsc : gui::RowCommand::SortDesc);
        setup.window.Grid()->viewport()->repaint();
    }
}
BENCHMARK(BM_SortGroup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
