// The formula script edit control on a 5,000-line formula text (offscreen): one character typed
// in the middle of the text and taken back (two edits, each recolouring the lines it touched),
// beside FormatAll of the same text in the same run, which colours every line. Prints the time of
// one edit as a share of the full pass (goal: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "formulas/FncScriptEdit.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr int kLines = 5000;
double g_seconds[2] = {};  // full pass, one edit

struct tagEditor {
    CWnd host;
    CFncScriptEdit edit;

    tagEditor()
    {
        host.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
        host.SetActiveWindow();
        edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, CRect(0, 0, 600, 400), &host, 1015);
        edit.Init();
        std::string text;
        for (int i = 0; i < kLines; ++i)
            text += "M" + std::to_string(i) + ":MA(C," + std::to_string(i % 60 + 1) + ")+REF(H,1)*2.5;{note}'q'\r\n";
        edit.SetWindowText(text.c_str());
        edit.SetFocus();
        PumpUiEvents();
    }
};

tagEditor& Editor()
{
    static tagEditor editor;
    return editor;
}

void BM_FormatAll(benchmark::State& state)
{
    CFncScriptEdit& edit = Editor().edit;
    for (auto _ : state)
        edit.FormatAll();
}

void BM_TypeOneCharacter(benchmark::State& state)
{
    CFncScriptEdit& edit = Editor().edit;
    const LONG middle = edit.LineIndex(kLines / 2) + 8;
    edit.SetSel(middle, middle);
    INPUT keys[2] = {{INPUT_KEYBOARD, {0, 'X', KEYEVENTF_UNICODE, 0, 0}},
                     {INPUT_KEYBOARD, {0, 'X', KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, 0, 0}}};
    for (auto _ : state) {
        SendInput(2, keys, sizeof(INPUT));
        keybd_event(VK_BACK, 0, 0, 0);
        keybd_event(VK_BACK, 0, KEYEVENTF_KEYUP, 0);
    }
    state.counters["edits"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}

class CShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double perIteration = run.iterations > 0 ? run.real_accumulated_time / static_cast<double>(run.iterations) : 0;
            if (run.benchmark_name().find("FormatAll") != std::string::npos)
                g_seconds[0] = perIteration;
            else
                g_seconds[1] = perIteration / 2;  // two edits an iteration
        }
    }
};

}  // namespace

BENCHMARK(BM_FormatAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TypeOneCharacter)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    benchmark::Initialize(&argc, argv);
    CShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_seconds[0] > 0)
        std::printf("\nfull colouring %.1f ms, one typed character %.3f ms: %.2f%% of the full pass (goal <= 2%%)\n",
                    g_seconds[0] * 1e3, g_seconds[1] * 1e3, 100 * g_seconds[1] / g_seconds[0]);
    return 0;
}
