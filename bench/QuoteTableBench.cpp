// The quote table at a whole market's pace: 2,000 securities in 20 columns sorted by 漲幅 in a
// 1,000 x 800 owner-drawn quote list. Each pass applies one batch of 2,000 changed quotes, hands
// it to the quote table (the batch step), runs the repaint step (the visible rows redrawn into
// the list's backing image) and the list tick's re-sort. The anchor, in the same run: a
// QTableView over a QStandardItemModel of the same cells, setData of each changed cell, a sort
// on the same column and a repaint of its viewport into a QImage of that size; and a QTableView
// over a plain hand-written QAbstractTableModel that reads the quotes in place, sorts its row
// order and signals every cell changed. Each anchor's passes alternate with ours (goals: ours at
// least twice as fast as the first, 1.5 times as fast as the second).
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"
#include "PairedRun.h"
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

// The second anchor: a QTableView over a plain hand-written model that reads the same quotes
// where they are (no copy of the cells), keeps the sorted row order itself and tells the view
// that every cell changed.
class CQuoteModel : public QAbstractTableModel {
public:
    explicit CQuoteModel(CMarketWalk& market) : m_market(market)
    {
        m_order.resize(kStks);
        for (int row = 0; row < kStks; ++row) m_order[static_cast<size_t>(row)] = row;
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kStks; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(kColumns.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const CStk& stk = *m_market.block->GetStks()[static_cast<size_t>(m_order[static_cast<size_t>(index.row())])];
        const int column = index.column();
        if (role == Qt::TextAlignmentRole)
            return column < 3 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        if (column == 0) return index.row() + 1;
        if (column == 1) return QString::fromStdString(stk.GetCode());
        if (column == 2) return QString::fromStdString(stk.GetName());
        return QString::number(GetReportFloat(stk.GetReport(), kColumns[static_cast<size_t>(column)]), 'f', 2);
    }
    // The quotes changed: the rows sorted again by the change rate, every cell told.
    void Refresh()
    {
        const StkArray& stks = m_market.block->GetStks();
        std::stable_sort(m_order.begin(), m_order.end(), [&stks](int a, int b) {
            return stks[static_cast<size_t>(a)]->GetReport().fChangeRate > stks[static_cast<size_t>(b)]->GetReport().fChangeRate;
        });
        emit dataChanged(index(0, 0), index(kStks - 1, static_cast<int>(kColumns.size()) - 1));
    }

private:
    CMarketWalk& m_market;
    std::vector<int> m_order;
};

class CModelTable {
public:
    explicit CModelTable(CMarketWalk& market) : model(market), image(kWidth, kHeight, QImage::Format_RGB32)
    {
        view.setModel(&model);
        view.resize(kWidth, kHeight);
        view.verticalHeader()->hide();
        view.verticalHeader()->setDefaultSectionSize(19);
        view.show();
    }
    void Run()
    {
        model.Refresh();
        view.viewport()->render(&image);
    }

    CQuoteModel model;
    QTableView view;
    QImage image;
};

CMarketWalk* g_market = nullptr;
COurTable* g_ours = nullptr;
CQtTable* g_standardModel = nullptr;
CModelTable* g_tableModel = nullptr;

void QuoteTableAgainstStandardModel(benchmark::State& state)
{
    bench::RunPaired(state, [] { g_ours->Run(); }, [] { g_standardModel->Run(); }, [] { g_market->Step(); });
}

void QuoteTableAgainstTableModel(benchmark::State& state)
{
    bench::RunPaired(state, [] { g_ours->Run(); }, [] { g_tableModel->Run(); }, [] { g_market->Step(); });
}

}  // namespace

BENCHMARK(QuoteTableAgainstStandardModel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(QuoteTableAgainstTableModel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    CInstalledObject<CGlobalSettings> settings;
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    SetStkOptions(MakeStkOptions(GetStkOptions()));
    CMarketWalk market;
    COurTable ours(market);
    CQtTable standardModel(market);
    CModelTable tableModel(market);
    g_market = &market;
    g_ours = &ours;
    g_standardModel = &standardModel;
    g_tableModel = &tableModel;
    return bench::RunBenchmarksWithRatios(argc, argv,
                                          "(goals: at most 0.5 against the standard item model, at most 0.667 against the\n"
                                          " hand-written model, ours at least 1.5 times as fast)");
}
