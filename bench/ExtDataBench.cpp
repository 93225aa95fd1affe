// CExtDataManage::ComputeItem over 2,000 securities of 2,500 day bars each, the formula
// "MA(C,20)":
// - a ranked fixed item, computed and stored in its slot of every security's extended day
//   records, beside running the same formula with the runner and writing the same 56-byte
//   records with the history store's writer in a plain loop (goal: at most 1.3);
// - a horizontal sum stored in ESTDAY.HES, beside running the formula the same way, summing
//   the values in buckets by day and writing the series (goal: at most 2).
// Both sides read the day bars from memory through CStk::GetPeriodData (cached after the first
// pass) and write into the same files of a temporary folder.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "BenchMemoryHisLink.h"
#include "BenchStks.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDayRecord.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "history/EntrustLink.h"
#include "history/EstDayFile.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

constexpr int kStks = 2000;
constexpr int kBarsPerStk = 2500;
constexpr time32_t kFirstDay = 946684800;  // 2000-01-01
constexpr int kExtBlockFile = 3;

struct tagEXT_BENCH {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lwbench-extdata";
    CStkData store;
    CMemoryHisLink link;
    std::shared_ptr<CHisMarketFiles> files;
    StkArray stks;
    CStkBlock block{"全部", 0};
    CFormula formula;
    CExtDataDefine item;

    explicit tagEXT_BENCH(int kind)
    {
        std::filesystem::remove_all(folder);
        CStkMarket* market = AddBenchHisMarket(store, folder, files);
        files->Files().Open(kExtBlockFile);
        GetEstDayFile().Open((folder / "").string());
        SetStkHisLink(&link);
        stks = AddBenchStks(store, *market, kStks);
        std::mt19937 random(7);
        for (const StkHandle& stk : stks) {
            std::vector<tagHISDATA>& bars = link.m_bars[stk.get()];
            float close = 50;
            for (int d = 0; d < kBarsPerStk; ++d) {
                close = std::max(1.0f, close + 0.5f * static_cast<float>(static_cast<int>(random() % 3) - 1));
                tagHISDATA bar{};
                bar.time = kFirstDay + d * 86400;
                bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = close;
                bar.fVolume = 1000;
                bars.push_back(bar);
            }
            block.AddStk(stk, true);
        }
        formula.m_strName = "MA20";
        formula.m_strSource = "MA(C,20)";
        CompileFormula(formula, nullptr);
        item.m_strName = "均線";
        item.m_pFormula = &formula;
        item.m_aBlocks = {&block};
        item.m_nKind = kind;
        item.m_bRanking = kind == CExtDataDefine::kFixed ? 1 : 0;
        item.m_nSlot = 0;
    }
    ~tagEXT_BENCH()
    {
        SetStkHisLink(nullptr);
        GetEstDayFile().Close();
        store.GetMarket(0)->SetHisFiles(nullptr);
        files.reset();
        std::filesystem::remove_all(folder);
    }

    // The formula over every security, each value with its bar's day handed to take.
    template <typename Take>
    void RunFormula(Take&& take)
    {
        CFncRunner runner(0);
        runner.SetFormula(MakeRunUnit(formula));
        for (const StkHandle& stk : stks) {
            const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 1);
            runner.SetStock(stk);
            runner.SetHisData(bars.get());
            if (runner.Run() == 0 && runner.GetResultCount() > 0) {
                const CDataArray& line = *runner.GetResult(0).m_pData;
                for (int i = std::max(line.GetFirstValid(), 0); i < bars->GetCount(); ++i)
                    take(*stk, i, CExtDataManage::DayTime((*bars)[i].time), line[i]);
            }
            runner.SetHisData(nullptr);
            take(*stk, -1, 0, 0.0f);
        }
    }

    void WriteRecordsPlainly()
    {
        std::vector<tagEXTDAY_RECORD> records;
        RunFormula([&](CStk& stk, int bar, int day, float value) {
            if (bar >= 0) {
                tagEXTDAY_RECORD record;
                std::memset(&record, 0xFF, sizeof record);
                record.time = day;
                record.value[0] = value;
                records.push_back(record);
                return;
            }
            SaveHisData(stk, records.data(), static_cast<int>(records.size()), kExtDayKind, HIS_SAVE_REPLACE,
                        sizeof(tagEXTDAY_RECORD), 1, 0, 1);
            records.clear();
        });
    }

    void SumByDayPlainly()
    {
        std::vector<double> sums(kBarsPerStk, 0);
        const int firstDay = CExtDataManage::DayTime(kFirstDay) / 86400;
        RunFormula([&](CStk&, int bar, int day, float value) {
            if (bar >= 0) sums[static_cast<size_t>(day / 86400 - firstDay)] += value;
        });
        CHisDataBuf series(sizeof(tagESTDATA), 0);
        for (size_t d = 0; d < sums.size(); ++d) {
            const tagESTDATA record{static_cast<int>((firstDay + static_cast<int>(d)) * 86400), static_cast<float>(sums[d])};
            series.InsertAt(series.GetCount(), &record, 1);
        }
        GetEstDayFile().Write(&series, 1);
    }
};

void RankedFixedItem(benchmark::State& state)
{
    tagEXT_BENCH x(CExtDataDefine::kFixed);
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(GetExtDataManage().ComputeItem(x.item)); },
        [&] { x.WriteRecordsPlainly(); }, [] {}, [] { GetRecordingUiSink().Clear(); });
}

// The same without the ranking: what the day ranks cost beside the storing.
void FixedItem(benchmark::State& state)
{
    tagEXT_BENCH x(CExtDataDefine::kFixed);
    x.item.m_bRanking = 0;
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(GetExtDataManage().ComputeItem(x.item)); },
        [&] { x.WriteRecordsPlainly(); }, [] {}, [] { GetRecordingUiSink().Clear(); });
}

void HorizontalSum(benchmark::State& state)
{
    tagEXT_BENCH x(CExtDataDefine::kHorizontal);
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(GetExtDataManage().ComputeItem(x.item)); },
        [&] { x.SumByDayPlainly(); }, [] {}, [] { GetRecordingUiSink().Clear(); });
}

}  // namespace

BENCHMARK(RankedFixedItem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(FixedItem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(HorizontalSum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksWithRatios(
        argc, argv,
        "(anchor: the runner over the same securities writing the records, or summing by day, in a plain loop; goals: "
        "ranked fixed item at most 1.3, horizontal sum at most 2)");
}
