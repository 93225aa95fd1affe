// The program's start-up on a prepared demo folder (tools/demo, the real driver) up to the first
// live quote reaching the main frame's status bar, then a clean close through WM_CLOSE, beside
// making and showing a bare Qt main window offscreen and closing it (the anchor), in one run.
// Goal: the start to the first quote and the close under 2 s; the ratio to the anchor is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MyStatusBar.h"
#include "app/shell/WispTraderApp.h"
#include "foundation/FileHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/Process.h"
#include "platform/sys/SyncApi.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiApplication.h"
#include "widgets/TimeOutDlg.h"

// After the program's headers: Qt's keyword macros (slots, signals) would meet their names.
#include <QApplication>
#include <QMainWindow>

namespace {

namespace fs = std::filesystem;

double g_anchorSeconds = 0;  // the bare window's mean, measured first

const std::string& DemoFolder()
{
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("lwbench-startup-" + std::to_string(std::random_device()()));
        std::string output;
        if (!CProcess::ReadOutput({LWBENCH_DEMO, dir.string(), LWBENCH_DRIVER}, output, 60000))
            std::fprintf(stderr, "the demo folder could not be made: %s\n", output.c_str());
        return dir.string();
    }();
    return folder;
}

void BM_BareMainWindow(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            QMainWindow window;
            window.resize(1280, 800);
            window.show();
            QApplication::processEvents();
            window.close();
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_anchorSeconds = total / static_cast<double>(state.iterations());
}

// One run of the program: true when the first quote came and the close ended the loop with 0.
bool StartToFirstQuoteAndClose(const std::string& folder)
{
    std::string a0 = "lanwisp", a1 = "--appdir", a2 = folder, a3 = "/nosplash";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data()};
    CAppContext context;
    CWispTraderApp app;
    app.SetCommandLine(4, argv);
    if (!app.InitInstance()) {
        app.ExitInstance();
        return false;
    }
    CMyStatusBar& bar = app.GetMainFrame()->GetStatusBar();
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (bar.GetPaneText(CMyStatusBar::kStatusPane).empty() && GetTickCount64() < deadline) {
        DispatchWaitingMessages();
        Sleep(1);
    }
    const bool quoted = !bar.GetPaneText(CMyStatusBar::kStatusPane).empty();
    ::PostMessage(app.GetMainFrame()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    return app.Run() == 0 && quoted;
}

void BM_StartupToFirstQuote(benchmark::State& state)
{
    const std::string& folder = DemoFolder();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);  // yes, leave
    });
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!StartToFirstQuoteAndClose(folder)) {
            state.SkipWithError("the program did not start, quote or close cleanly");
            break;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    CDialog::SetModalHook({});
    const double mean = total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["seconds"] = mean;
    state.counters["x_anchor"] = g_anchorSeconds > 0 ? mean / g_anchorSeconds : 0;
    std::printf("start-up to the first quote and close: %.3f s, %.1f times the bare window (%.4f s); goal under 2 s\n",
                mean, g_anchorSeconds > 0 ? mean / g_anchorSeconds : 0.0, g_anchorSeconds);
}

BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_StartupToFirstQuote)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // The driver channel's sockets go to a runtime folder of this run's own.
    const fs::path runtime = fs::temp_directory_path() / ("lwbench-run-" + std::to_string(std::random_device()()));
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("LANWISP_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("TZ", "Asia/Taipei", 0);
    CUiApplication ui(argc, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(DemoFolder(), ec);
    fs::remove_all(runtime, ec);
    return 0;
}
