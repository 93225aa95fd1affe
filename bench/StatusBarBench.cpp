// The main frame's status bar painted whole, with two board securities (the index and a stock,
// strength bars and tick squares included), into an off-screen image through the layer's CDC,
// beside plain QPainter calls drawing the same texts and rectangles into an image of the same
// size (the anchor), in the same run.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/GlobalSettings.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/MyStatusBar.h"
#include "foundation/ProgramObject.h"
#include "history/TickWriter.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "settings/ColorFontSchemes.h"

// After the program's headers: Qt's keyword macros (slots, signals) would meet their names.
#include <QImage>
#include <QPainter>

namespace {

constexpr int kWidth = 1280;

StkHandle AddStk(CStkData& store, CStkMarket& market, const char* code, const char* name)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name);
    stk->SetMarketIndex(market.GetMarketIndex());
    store.InsertStk(stk, market);
    tagSTK_REPORT& quote = stk->GetReport();
    quote.fPrevClose = 580;
    quote.fLast = 586.5f;
    quote.fChange = 6.5f;
    quote.fChangeRate = 1.12f;
    quote.fVolume = 31234;
    quote.fAmount = 2.5e10f;
    quote.fOuterVolume = 600;
    quote.fInnerVolume = 400;
    quote.fDirection = 0xA5;
    return stk;
}

// A frame with the status bar over a market of an index and a stock.
struct tagBAR {
    CInstalledObject<CGlobalSettings> settings;
    CStkData store;
    CInstalledObject<CTickWriter> writer;
    CInstalledObject<CSTKDRV> link;
    CInstalledObject<CStkDrvData> packets;
    CInstalledObject<CStkDrvComm> comm;
    CMainFrameCore core{store, *writer, *link, *packets};
    CFrameWnd* frame = new CFrameWnd;  // deletes itself
    std::unique_ptr<CMyStatusBar> bar;
    CSize size;

    tagBAR()
    {
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        owned->SetName("上市");
        CStkMarket& market = *store.AddMarket(std::move(owned));
        const StkHandle index = AddStk(store, market, "1000", "加權指數");
        index->AddFlags(STK_FLAG_INDEX);
        market.SetIndexStk(index);
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth, 400));
        bar = std::make_unique<CMyStatusBar>(core);
        bar->CreateBar(frame);
        bar->SetBoardStock(0, index);
        bar->SetBoardStock(1, AddStk(store, market, "2330", "台積電"));
        bar->ShowClock("13:30:00");
        CRect client;
        bar->GetClientRect(&client);
        size = CSize(client.Width(), client.Height());
    }
    ~tagBAR()
    {
        bar->DestroyWindow();
        frame->DestroyWindow();
    }
};

std::unique_ptr<tagBAR> g_bar;

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The bar's paint and plain QPainter calls drawing the same, in turn.
void BM_StatusBarPaint(benchmark::State& state)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap barImage;
    barImage.CreateCompatibleBitmap(&dc, g_bar->size.cx, g_bar->size.cy);
    CBitmap* old = dc.SelectObject(&barImage);
    // The same texts, bars and pane lines, taken from the board once.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CRect pane;
    g_bar->bar->GetItemRect(CMyStatusBar::kBoardPane, &pane);
    const CMyStatusBar::tagBOARD board = g_bar->bar->LayoutBoard(measure, pane);
    std::vector<CRect> panes(5);
    for (int i = 0; i < 5; ++i) g_bar->bar->GetItemRect(i, &panes[static_cast<size_t>(i)]);
    QImage image(g_bar->size.cx, g_bar->size.cy, QImage::Format_RGB32);
    const QFont font(QStringLiteral("Noto Sans CJK TC"), 9);
    const auto plain = [&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), ToQColor(g_ColorFontSchemes.GetBackColor()));
        painter.setFont(font);
        painter.setPen(ToQColor(g_ColorFontSchemes.GetLineColor()));
        for (const CRect& r : panes) painter.drawLine(r.right, r.top, r.right, r.bottom);
        for (const CMyStatusBar::tagBOARD_TEXT& text : board.texts) {
            painter.setPen(ToQColor(text.color));
            painter.drawText(QRect(text.rect.left, text.rect.top, text.rect.Width(), text.rect.Height()),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text.text));
        }
        for (const CMyStatusBar::tagBOARD_BAR& bar : board.bars)
            painter.fillRect(QRect(bar.rect.left, bar.rect.top, bar.rect.Width(), bar.rect.Height()), ToQColor(bar.color));
        painter.setPen(ToQColor(g_ColorFontSchemes.GetTextColor()));
        painter.drawText(QRect(panes[4].left, panes[4].top, panes[4].Width(), panes[4].Height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("13:30:00"));
    };
    bench::RunPaired(state, [&] { g_bar->bar->DrawBar(dc); }, plain);
    dc.SelectObject(old);
}

BENCHMARK(BM_StatusBarPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    g_bar = std::make_unique<tagBAR>();
    const int result = bench::RunBenchmarksWithRatios(argc, argv, "(anchor: plain QPainter calls; goal: at most 3)");
    g_bar.reset();
    return result;
}
