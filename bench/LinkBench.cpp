// Complete read, write and radio-information jobs against mv8273-sim.
//
// Turnaround: the simulator times the gap from the last byte of each reply to the
// first byte of the tool's next frame (spinning meanwhile, so its own wake-up is
// not counted); "turnaround_median_us" is the median gap, "program_share_pct" the
// sum of the gaps as a share of the line time (paced runs).
//
// Paced: the simulator answers at the real line speed (9600 baud, 8N1, ten bit
// times a byte), and each job's time is compared with the pure line time of its
// exchanges (request bytes plus reply bytes); "overhead_pct" is what the tool, the
// pseudo-terminal and the scheduler add, "start_ms" the part spent opening the
// port (QSerialPort's lock file); "own_median_us" the program's own part of a gap,
// from the whole reply in hand to the next frame handed to the system. Unpaced: the time per exchange spent in the
// tool, the terminal and the simulator alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "platform/JobRunner.h"
#include "core/radio/Codec.h"

namespace {

using namespace mv;

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "mv_bench_link";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

class QuietPrompt : public UserPrompt {
public:
    PromptAnswer Ask(const std::string&, PromptButtons buttons, PromptIcon, QuestionId /*id*/) override
    {
        return buttons == PromptButtons::RetryCancel ? PromptAnswer::Cancel
               : buttons == PromptButtons::Ok       ? PromptAnswer::Ok
               : buttons == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                    : PromptAnswer::No;
    }
};

class Sim {
public:
    explicit Sim(bool pace)
    {
        QStringList args{"--link", dir_.path() + "/radio", "--report-turnaround"};
        if (pace) args << "--pace";
        process_.start(QStringLiteral(MV_BIN_DIR "/mv8273-sim"), args);
        process_.waitForStarted(10000);
        QDeadlineTimer deadline(10000);
        while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(100);
        path_ = process_.readLine().trimmed().toStdString();
    }
    ~Sim()
    {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    const std::string& Path() const { return path_; }
    // Stops the simulator; its turnaround figures (in microseconds): median, total.
    std::pair<double, double> StopAndReport()
    {
        process_.terminate();
        process_.waitForFinished(5000);
        const QString log = QString::fromUtf8(process_.readAllStandardError());
        const auto figure = [&log](const QString& name) {
            const int at = log.indexOf(name + QLatin1Char(' '));
            if (at < 0) return -1.0;
            const int start = at + name.size() + 1;
            return log.mid(start, log.indexOf(QLatin1Char(' '), start) - start).toDouble();
        };
        return {figure(QStringLiteral("median")), figure(QStringLiteral("total"))};
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    std::string path_;
};

// Seconds the exchanges need on the line: each frame and its reply, ten bit times a byte.
double LineSeconds(const std::vector<QByteArray>& frames)
{
    std::size_t bytes = 0;
    for (const auto& f : frames) {
        bytes += static_cast<std::size_t>(f.size());
        if (f.size() == 4 && f[0] == 'R') bytes += static_cast<std::uint8_t>(f[3]) + 5u;
        else if (f == QByteArray(1, '\x02')) bytes += 14;
        else bytes += 1;
    }
    return static_cast<double>(bytes) * 10.0 / 9600.0;
}

void RunJob(benchmark::State& state, JobKind kind, bool pace)
{
    App();
    Sim sim(pace);
    if (sim.Path().empty()) {
        state.SkipWithError("mv8273-sim did not start");
        return;
    }
    Document doc;
    EmbeddedInfo info;
    AppSettings settings;
    settings.PortName = sim.Path();
    VersionManager versions;
    versions.LoadVersionList(MV_ROOT_DIR "/Version.ini");
    QuietPrompt prompt;
    Latin1CodePage codes;
    JobListener listener;
    JobRunner runner(JobContext{doc, info, settings, versions, nullptr, prompt, codes, listener, nullptr});
    bool completed = false;
    QObject::connect(&runner, &JobRunner::jobEnded, [&](int, bool success) { completed = success; });
    std::vector<QByteArray> frames;
    std::chrono::steady_clock::time_point firstFrame;
    // The program's own share of each gap: from the whole reply in hand to the next
    // frame handed to the system (what the simulator's gap adds is the two processes'
    // wake-ups on the pseudo-terminal).
    std::optional<std::chrono::steady_clock::time_point> replyAt;
    std::vector<double> ownUs;
    QObject::connect(&runner.Link(), &SerialLink::replyReceived,
                     [&](const QByteArray&) { replyAt = std::chrono::steady_clock::now(); });
    QObject::connect(&runner.Link(), &SerialLink::frameSent, [&](const QByteArray& f) {
        const auto now = std::chrono::steady_clock::now();
        if (frames.empty()) firstFrame = now;
        if (replyAt) ownUs.push_back(std::chrono::duration<double, std::micro>(now - *replyAt).count());
        replyAt.reset();
        frames.push_back(f);
    });

    double line = 0;
    double total = 0;
    double startMs = 0;  // from the start command to the first frame: opening the port
    int iterations = 0;
    std::size_t exchanges = 0;
    bool ok = true;
    for (auto _ : state) {
        frames.clear();
        const auto t0 = std::chrono::steady_clock::now();
        const bool started = kind == JobKind::Read    ? runner.Job().StartRead()
                             : kind == JobKind::Write ? runner.Job().StartWrite()
                                                      : runner.Job().StartRadioInfoRead();
        completed = false;
        ok = started && runner.WaitForEnd(120000) && completed;
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        startMs += std::chrono::duration<double, std::milli>(firstFrame - t0).count();
        state.SetIterationTime(seconds);
        total += seconds;
        ++iterations;
        line = LineSeconds(frames);
        exchanges = frames.size();
        if (!ok) break;
    }
    if (!ok) {
        state.SkipWithError("the job did not complete");
        return;
    }
    const double perJob = total / iterations;
    const auto [medianUs, totalGapUs] = sim.StopAndReport();
    state.counters["turnaround_median_us"] = medianUs;
    if (!ownUs.empty()) {
        std::nth_element(ownUs.begin(), ownUs.begin() + static_cast<std::ptrdiff_t>(ownUs.size() / 2), ownUs.end());
        state.counters["own_median_us"] = ownUs[ownUs.size() / 2];
    }
    state.counters["exchanges"] = static_cast<double>(exchanges);
    state.counters["start_ms"] = startMs / iterations;
    if (pace) {
        state.counters["line_s"] = line;
        state.counters["job_s"] = perJob;
        state.counters["overhead_pct"] = (perJob / line - 1.0) * 100.0;
        state.counters["program_share_pct"] = totalGapUs / 1e6 / (line * iterations) * 100.0;
    } else {
        state.counters["us_per_exchange"] = perJob / static_cast<double>(exchanges) * 1e6;
    }
}

void BM_ReadPaced(benchmark::State& s) { RunJob(s, JobKind::Read, true); }
void BM_WritePaced(benchmark::State& s) { RunJob(s, JobKind::Write, true); }
void BM_RadioInfoPaced(benchmark::State& s) { RunJob(s, JobKind::RadioInfo, true); }
void BM_ReadUnpaced(benchmark::State& s) { RunJob(s, JobKind::Read, false); }
void BM_WriteUnpaced(benchmark::State& s) { RunJob(s, JobKind::Write, false); }
void BM_RadioInfoUnpaced(benchmark::State& s) { RunJob(s, JobKind::RadioInfo, false); }

}  // namespace

BENCHMARK(BM_ReadPaced)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePaced)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadioInfoPaced)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUnpaced)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUnpaced)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadioInfoUnpaced)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
