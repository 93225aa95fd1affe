// The program's start-up on a prepared demo folder (tools/demo, the real driver) up to the first
// live quote reaching the main frame's status bar, then a clean close through WM_CLOSE, beside
// making and showing a bare Qt main window offscreen and closing it (the anchor), in one run.
// Goal: the start to the first quote and the close under 2 s; the ratio to the anchor is printed.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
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

// The anchor: a bare Qt main window made, shown and closed.
void BareMainWindow()
{
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    window.close();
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

// The program's start to its first quote and close, in turn with the bare window.
void BM_StartupToFirstQuote(benchmark::State& state)
{
    const std::string& folder = DemoFolder();
    CDialog::SetModalHook([](CDialog& dialog) {
        if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);  // yes, leave
    });
    bool clean = true;
    bench::RunPaired(state, [&] { clean = StartToFirstQuoteAndClose(folder) && clean; }, BareMainWindow);
    CDialog::SetModalHook({});
    if (!clean)
        state.SkipWithError("the program did not start, quote or close cleanly");
}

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
    const int result = bench::RunBenchmarksWithRatios(argc, argv, "(anchor: a bare Qt main window shown and closed; goal: ours under 2 s)");
    std::error_code ec;
    fs::remove_all(DemoFolder(), ec);
    fs::remove_all(runtime, ec);
    return result;
}
