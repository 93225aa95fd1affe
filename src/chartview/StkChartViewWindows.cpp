// "多週期視窗" and "多股票視窗": more chart windows beside this one, tiled side by side.
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"

namespace {

enum : int { PERIOD_DYNA = 1, PERIOD_DAY = 8, PERIOD_WEEK = 9, PERIOD_MONTH = 10 };

// A null document, or one that is not a CStkDoc, is left alone.
void SetStkSync(CDocument* pDocument, bool bSync)
{
    if (auto* pDoc = dynamic_cast<CStkDoc*>(pDocument))
        pDoc->SetStkSync(bSync);
}

}  // namespace

// This window takes PERIOD_DYNA and three new ones take day, week and month, so four charts of one
// security are tiled.
void CStkChartView::OnMultiPeriodWindows()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers || !m_stock)
        return;
    SetPeriod(PERIOD_DYNA, TRUE);
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    // The defaults are shared, so the old value is kept and put back after the loop; otherwise
    // charts opened later would lose the panel too.
    const BOOL bInfoPanel = defaults.bInfoPanel;
    // The new windows open without the panel and must not follow each other while they open.
    defaults.bInfoPanel = FALSE;
    SetStkSync(GetDocument(), false);
    for (const int period : {PERIOD_DAY, PERIOD_WEEK, PERIOD_MONTH}) {
        tagCHART_REQUEST request;
        request.pStk = m_stock;
        request.nNewWindow = 1;
        request.nPeriod = period;
        openers->OpenChartWindow(request);
    }
    SetStkSync(GetDocument(), true);
    defaults.bInfoPanel = bInfoPanel;
    TileWithoutQuoteList(*openers);
}

void CStkChartView::OnMultiStockWindows()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers || !m_stock)
        return;
    // Unlike in OnMultiPeriodWindows, following stays off afterwards, because the windows are
    // meant to show different securities.
    SetStkSync(GetDocument(), false);
    CStkMarketBase* pMarket = m_stock->GetMarket();
    std::shared_ptr<CStk> index = pMarket ? pMarket->GetIndexStk() : nullptr;
    tagCHART_REQUEST request;
    // A security without a market, or a market without an index, opens a second window on the same
    // security.
    request.pStk = index ? index : m_stock;
    request.nNewWindow = 1;
    openers->OpenChartWindow(request);
    TileWithoutQuoteList(*openers);
}

// The quote list is minimised first because tiling leaves minimised windows out. SendMessage
// returns only when the message has been handled, so the order holds.
void CStkChartView::TileWithoutQuoteList(CWindowOpeners& openers)
{
    if (CView* pList = openers.FindQuoteListView())
        if (CFrameWnd* pFrame = pList->GetParentFrame())
            pFrame->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
}
