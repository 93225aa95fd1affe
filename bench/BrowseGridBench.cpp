// One flush of a 5 x 5 browse grid whose 25 securities all changed: each cell reloads its 60
// day bars, runs its MA formula and repaints, in one pass into a memory device context; beside
// the same 25 cells reloaded and painted one after the other straight, in the same run.
#include <benchmark/benchmark.h>

#include "PairedRun.h"

#include <QImage>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "BenchChartOwner.h"
#include "ChartBenchMain.h"
#include "Wfl/FncRunner.h"
#include "chart/StkBrowseChart.h"
#include "chartview/BrowseGridHost.h"
#include "chartview/StkChartBrowse.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kWidth = 1500;
constexpr int kHeight = 1000;
constexpr int kCells = 25;
constexpr int kDayBars = 60;

// The grid's window: a bitmap; nothing goes to a driver.
class CBenchGridHost : public CBrowseGridHost {
public:
    CBenchGridHost()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
    }
    CChartOwner* GetCellOwner() override { return &owner; }
    void ShowGridStock(int) override {}
    void PostGridRequest(const StkHandle&, int) override {}
    void RequestGridBatch(const tagDRV_BATCH_LIST&) override {}
    void RequestGridList(const tagDRV_MIXED_LIST&) override {}
    CDC* GetGridDC() override { return &dc; }
    void ReleaseGridDC(CDC*) override {}

    CBenchChartOwner owner{8};
    CDC dc;
    CBitmap bitmap;
};

// 25 securities of one market with 60 stored day bars each, shown in a 5 x 5 grid with MA.
struct tagBED {
    CInstalledObject<CFncRunner, kChartRunner> runner{0};
    CFakeStkMarket market;
    CBenchGridHost host;
    StkArray list;
    CIndicator ma;
    std::unique_ptr<CStkChartBrowse> grid;

    tagBED()
    {
        SetOptionValue(EOption::ChartsPerRow, 5);
        std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
        float close = 50.0f;
        for (int i = 0; i < kDayBars; ++i) {
            const float next = 50.0f + 4.0f * std::sin(i / 5.0f);
            days.push_back(MakeBar(1704182400 + i * 86400, close, std::max(close, next) + 0.3f,
                                   std::min(close, next) - 0.3f, next, 1000.0f + 10.0f * i, 0.0f));
            close = next;
        }
        for (int i = 0; i < kCells; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1100 + i));
            stk->SetName("股" + std::to_string(i));
            stk->GetReport().fPrevClose = 50.0f;
            list.push_back(stk);
        }
        ma.m_strName = "MA";
        ma.m_strSource = "MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);MA20:MA(CLOSE,20);";
        CompileFormula(ma, nullptr);
        grid = std::make_unique<CStkChartBrowse>(host, &list);
        grid->SetRect(CRect(0, 0, kWidth, kHeight));
        grid->SetFormula(&ma, nullptr);
        grid->BuildPage(0);
    }
};

// One flush of the grid, and the anchor: the same cells reloaded and painted directly, without
// the queue; in turn, on two grids of their own.
void BM_BrowseFlush(benchmark::State& state)
{
    tagBED bed;
    tagBED direct;
    bench::RunPaired(
        state,
        [&] {
            for (const StkHandle& stk : bed.list)
                bed.grid->UpdateStock(stk, TRUE, FALSE);
            bed.grid->FlushUpdates();
            benchmark::DoNotOptimize(bed.host.bitmap.GetImage()->constBits());
        },
        [&] {
            for (int i = 0; i < kCells; ++i) {
                CStkBrowseChart& cell = *direct.grid->GetCell(i);
                cell.ReloadData();
                cell.DrawChart(&direct.host.dc, TRUE);
            }
            benchmark::DoNotOptimize(direct.host.bitmap.GetImage()->constBits());
        });
    state.counters["cells"] = bed.grid->GetCellsInUse();
}

BENCHMARK(BM_BrowseFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunChartBenchmarks(argc, argv, "(goal: at most 1.1)");
}
