// The quote table at a whole market's pace: 2,000 securities in 20 columns sorted by 漲幅 in a
// 1,000 x 800 owner-drawn quote list. Each pass applies one batch of 2,000 changed quotes, hands
// it to the quote table (the batch step), runs the repaint step (the visible rows redrawn into
// the list's backing image) and the list tick's re-sort. The anchor, in the same run: a
// QTableView over a QStandardItemModel of the same cells, setData of each changed cell, a sort
// on the same column and a repaint of its viewport into a QImage of that size. The passes
// alternate; the counters give milliseconds per pass and the ratio (goal: ours at least 2x
// faster, a ratio of 0.5 or less).
#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppMessages.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/QuoteTableCells.h"
#include "quotelist/SpListCtrl.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionHandOver.h"

namespace {

constexpr int kStks = 2000;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kChangeRate = 14;
const std::vector<int> kColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 24};
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A market of 2,000 securities that change every pass.
class CMarketWalk {
public:
    CMarketWalk()
    {
        CStkType* node = store.AddType(std::make_unique<CStkType>("上市", STK_TYPE_CUSTOM));
        block = node->AppendBlock(std::make_unique<CStkBlock>("全部", STK_TYPE_CUSTOM));
        for (int i = 0; i < kStks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1000 + i));
            stk->SetName("股票" + std::to_string(i));
            stk->SetOwnDecimals(2);
            tagSTK_REPORT& r = stk->GetReport();
            r.time = 1704159000;
            r.fPrevClose = 50.0f + static_cast<float>(i % 500);
            block->AddStk(stk, true);
        }
        node->SetCurrentBlock(block);
        Step();
    }
    // Every security moves: a new last price and the fields that follow it.
    void Step()
    {
        for (const StkHandle& stk : block->GetStks()) {
            tagSTK_REPORT& r = stk->GetReport();
            const float move = static_cast<float>(static_cast<int>(m_random() % 21) - 10) / 100.0f;
            r.fLast = r.fPrevClose * (1 + move / 10);
            r.fOpen = r.fPrevClose;
            r.fHigh = std::max(r.fHigh, r.fLast);
            r.fLow = r.fLow == 0 ? r.fLast : std::min(r.fLow, r.fLast);
            r.fVolume += 5;
            r.fCurVolume = 5;
            r.fAmount += r.fLast * 5000;
            r.fAvgPrice = r.fLast;
            r.fChange = r.fLast - r.fPrevClose;
            r.fChangeRate = r.fChange / r.fPrevClose * 100;
            r.fAmplitude = (r.fHigh - r.fLow) / r.fPrevClose * 100;
            r.fBidAskRatio = move * 100;
            r.fVolumeRatio = 1.2f;
            r.fBidVolumeSum = 300;
            r.fAskVolumeSum = 200;
            r.fRiseSpeed = move;
            stk->SetHighlight(1 << 7 | 1 << 14, 4);
        }
    }

    CStkData store;
    CStkBlock* block = nullptr;
    std::mt19937 m_random{7};
};

// The program's side: the quote table over its owner-drawn list in a window.
class COurTable {
public:
    explicit COurTable(CMarketWalk& market) : m_market(market)
    {
        host.CreateEx(0, nullptr, "quotes", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                    CRect(0, 0, kWidth, kHeight), &host, 1701);
        list.SubclassHeader();
        doc = std::make_unique<CStkDoc>();
        table = std::make_unique<CQuoteTable>(list, *doc);
        table->Create();
        cells = std::make_unique<CQuoteTableCells>(*table);
        list.SetRowSource(table.get());
        list.SetCellTextCallback([this](CWnd*, int row, int p, std::string& text) { cells->FormatCell(row, list.GetColumnId(p), text); });
        list.SetCellFormatCallback([this](CWnd*, LXHDREX& request) { return cells->GetCellFormat(request); });
        list.SetFormatSet(0xFFFFFFFF);
        AddQuoteColumns(*list.CreateColumnManager());
        list.GetColumnManager()->SetColumnOrder(static_cast<int>(kColumns.size()), kColumns.data());
        list.ApplyColumns();
        host.ShowWindow(SW_SHOW);
        table->SelectBlock(market.store.GetType(0), market.block);
        list.SortByColumn(kChangeRate, 0, TRUE);
        list.UpdateWindow();
    }
    void Run()
    {
        const StkArray& changed = m_market.block->GetStks();
        tagQUOTE_BATCH batch{static_cast<int>(changed.size()), changed.data()};
        table->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&batch));
        table->SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);  // repaint, then the list tick
        list.UpdateWindow();
    }

    CWnd host;
    CSpListCtrl list;
    std::unique_ptr<CStkDoc> doc;
    std::unique_ptr<CQuoteTable> table;
    std::unique_ptr<CQuoteTableCells> cells;

private:
    CMarketWalk& m_market;
};

// The anchor: the same cells in Qt's item views.
class CQtTable {
public:
    explicit CQtTable(CMarketWalk& market)
        : m_market(market), model(kStks, static_cast<int>(kColumns.size())), image(kWidth, kHeight, QImage::Format_RGB32)
    {
        view.setModel(&model);
        view.resize(kWidth, kHeight);
        view.verticalHeader()->hide();
        view.verticalHeader()->setDefaultSectionSize(19);
        const StkArray& stks = market.block->GetStks();
        for (int row = 0; row < kStks; ++row) {
            model.setItem(row, 1, new QStandardItem(QString::fromStdString(stks[static_cast<size_t>(row)]->GetCode())));
            model.setItem(row, 2, new QStandardItem(QString::fromStdString(stks[static_cast<size_t>(row)]->GetName())));
            for (size_t c = 3; c < kColumns.size(); ++c) model.setItem(row, static_cast<int>(c), new QStandardItem);
        }
        view.show();
    }
    void Run()
    {
        for (int row = 0; row < kStks; ++row) {
            const StkHandle& stk = m_market.block->GetStks()[static_cast<size_t>(row)];
            const tagSTK_REPORT& r = stk->GetReport();
            for (size_t c = 3; c < kColumns.size(); ++c)
                model.item(row, static_cast<int>(c))->setData(static_cast<double>(GetReportFloat(r, kColumns[c])), Qt::DisplayRole);
        }
        model.sort(14, Qt::DescendingOrder);
        view.viewport()->render(&image);
    }

    CMarketWalk& m_market;
    QStandardItemModel model;
    QTableView view;
    QImage image;
};

CMarketWalk* g_market = nullptr;
COurTable* g_ours = nullptr;
CQtTable* g_anchor = nullptr;

void QuoteTableAgainstQtItemView(benchmark::State& state)
{
    double ourSeconds = 0;
    double qtSeconds = 0;
    for (auto _ : state) {
        g_market->Step();
        Clock::time_point start = Clock::now();
        g_ours->Run();
        ourSeconds += Seconds(start);
        start = Clock::now();
        g_anchor->Run();
        qtSeconds += Seconds(start);
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ourSeconds * 1000 / passes;
    state.counters["qt_ms"] = qtSeconds * 1000 / passes;
    state.counters["ratio"] = ourSeconds / qtSeconds;
}

}  // namespace

BENCHMARK(QuoteTableAgainstQtItemView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    CInstalledObject<CGlobalSettings> settings;
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    SetStkOptions(MakeStkOptions(GetStkOptions()));
    benchmark::Initialize(&argc, argv);
    CMarketWalk market;
    COurTable ours(market);
    CQtTable anchor(market);
    g_market = &market;
    g_ours = &ours;
    g_anchor = &anchor;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
