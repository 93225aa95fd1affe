// The formula script edit control on a 5,000-line formula text (offscreen): one character typed
// in the middle of the text or taken back (an edit, recolouring the lines it touched), in turn
// with FormatAll of the same text, which colours every line. Prints the medians and the time of
// one edit as a share of the full pass (goal: at most 2%).
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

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

// One edit (a character typed in the middle, or taken back with Backspace, by turns) and one
// full colouring of the text in turn.
void BM_TypeOneCharacter(benchmark::State& state)
{
    CFncScriptEdit& edit = Editor().edit;
    const LONG middle = edit.LineIndex(kLines / 2) + 8;
    edit.SetSel(middle, middle);
    INPUT keys[2] = {{INPUT_KEYBOARD, {0, 'X', KEYEVENTF_UNICODE, 0, 0}},
                     {INPUT_KEYBOARD, {0, 'X', KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, 0, 0}}};
    bool typed = false;
    const auto edit1 = [&] {
        if (!typed) {
            SendInput(2, keys, sizeof(INPUT));
        } else {
            keybd_event(VK_BACK, 0, 0, 0);
            keybd_event(VK_BACK, 0, KEYEVENTF_KEYUP, 0);
        }
        typed = !typed;
    };
    bench::RunPaired(state, edit1, [&] { edit.FormatAll(); });
}

}  // namespace

BENCHMARK(BM_TypeOneCharacter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    return bench::RunBenchmarksWithRatios(argc, argv,
                                          "(ours: one edit; anchor: FormatAll of the whole text; the ratio is one\n"
                                          " edit's share of the full pass: goal at most 0.02)");
}
