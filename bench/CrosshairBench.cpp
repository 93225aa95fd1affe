// The crosshair moved across a 1600 x 900 chart window of three charts over 300 day bars (its
// lines and labels erased and drawn again, the titles rewritten for the bar under it), beside a
// full paint of the same window's chart area (the anchor), in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "app/GlobalSettings.h"
#include "chart/StkChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/StkChartView.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "chartview/tests/ChartViewTestSupport.h"  // the day bars of the chart view tests

namespace {

// A real frame, child window and chart view are built once in tagWINDOW and kept in g_window for
// the whole run. Each timed move sends a mouse message straight to the view, and the anchor calls
// PaintCharts on that same view, so both work on one chart state. The application object has to
// exist before the window is made and outlive it.
constexpr int kBars = 300;

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp("crosshair") {}
};

// Settings and formulas are declared ahead of the window pointers, so they are installed before
// the constructor body makes a window and are removed only after the destructor body has destroyed
// the frame.
struct tagWINDOW {
    CInstalledObject<CGlobalSettings> settings;
    CInstalledObject<CFormulaTree> library;
    CBenchApp app;
    CMDIFrameWnd* frame = new CMDIFrameWnd;  // deletes itself
    CStkChartView* view = nullptr;

    tagWINDOW()
    {
        g_ColorFontSchemes.SetBuiltIn();
        CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
        // The formulas are registered under the names that the Charts setting below refers to,
        // before any view is created. VOL is registered too but is not in that list.
        for (const char* name : {"MA", "MACD", "KDJ", "VOL"}) {
            auto* formula = new CIndicator;
            formula->m_strName = name;
            formula->m_nType = FML_INDICATOR;
            (*library).AddFormula(formula, FML_INDICATOR, FALSE);
        }
        settings->Charts = "MA;MACD;KDJ";
        // Matches the three names in Charts.
        settings->NumCharts = 3;
        frame->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1800, 1100));
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        CCreateContext context;
        context.m_pNewViewClass = CStkChartView::GetThisClass();
        auto* child = new CMDIChildWnd;
        child->Create(nullptr, "2330", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 1600, 900), frame,
                      &context);
        child->InitialUpdateFrame(nullptr, TRUE);
        // Handles the messages queued by creating and showing the windows now, so that they do not
        // land in the first timed pass.
        PumpUiEvents();
        view = dynamic_cast<CStkChartView*>(child->GetActiveView());
        auto stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        view->SetViewStock(stk);
        view->m_bStockSet = TRUE;
        view->LoadHistory(DayBars(kBars), FALSE, TRUE, FALSE);
        view->PaintCharts(nullptr);
        // A static switch of the view class, turned on only after the first paint.
        CStkChartView::s_bCrossOn = TRUE;
    }
    ~tagWINDOW()
    {
        // The application drops its pointer first, so it does not refer to a frame that is being
        // destroyed. The pump then runs what the destruction queued while the settings and
        // formulas still exist.
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        PumpUiEvents();
    }
};

std::unique_ptr<tagWINDOW> g_window;

// One crosshair move and one full paint of the charts in turn.
void BM_CrosshairMove(benchmark::State& state)
{
    CStkChartView& view = *g_window->view;
    const CRect plot = view.m_charts[0]->m_rcPlot;
    int i = 0;
    bench::RunPaired(
        state,
        [&] {
            // Steps 7 pixels right and 5 down per move, wrapping inside the plot. With a width of
            // 1500 the offset runs from 0 to 1497, so x stays between left + 1 and left + 1498,
            // off both border columns. The plot must be wider and higher than 2 pixels, or the
            // remainder would divide by zero.
            const int x = plot.left + 1 + (i * 7) % (plot.Width() - 2);
            const int y = plot.top + 1 + (i * 5) % (plot.Height() - 2);
            // SendMessage returns only after the view has handled the move, so the whole handling
            // falls inside the timed pass.
            view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            ++i;
        },
        [&] { view.PaintCharts(nullptr); });
    // Checked after the run: without this, moves that drew no crosshair would pass for very fast
    // ones.
    if (!view.m_bCrossLines)
        state.SkipWithError("no crosshair drawn");
}

BENCHMARK(BM_CrosshairMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    g_window = std::make_unique<tagWINDOW>();
    const int result = bench::RunBenchmarksWithRatios(argc, argv, "(anchor: a full paint of the charts; goal: at most 0.1)");
    // g_window is a global and would otherwise be destroyed after main returns, when the
    // application object is already gone.
    g_window.reset();
    return result;
}
