/*
 * Connects the trading-system windows with the charts and the quote list. Charts are reached
 * through CWindowOpeners or the main frame's active child, and a null on the way ends in no action
 * or an empty result. The casts pick out the wanted view or document type, so another kind of
 * active window counts as none.
 */
#include "screening/tradesys/dialogs/TradeSysChart.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "chartview/StkChartView.h"
#include "platform/ui/MDIChildWnd.h"

void OpenTradeSystemChart(const StkHandle& stk, CFormula* formula, const float* values)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !formula || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = PERIOD_DAY;
    auto* child = dynamic_cast<CMDIChildWnd*>(openers->OpenChartWindow(std::move(request)));
    if (!child) return;  // the window limit said so
    if (auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView()))
        view->ApplyFormula(formula, nullptr, FALSE, FALSE, values, TRUE);
    child->MDIActivate();
}

StkHandle CurrentDocumentStk()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers ? openers->FindQuoteListView() : nullptr;
    const auto* doc = list ? dynamic_cast<CStkDoc*>(list->GetDocument()) : nullptr;
    return doc ? doc->GetCurStk() : StkHandle();
}

CStkChartView* ActiveChartView(CWnd* frame)
{
    auto* main = dynamic_cast<CFrameWnd*>(frame);
    CFrameWnd* child = main ? main->GetActiveFrame() : nullptr;
    return child ? dynamic_cast<CStkChartView*>(child->GetActiveView()) : nullptr;
}

StkHandle ActiveChartStk(CWnd& frame)
{
    // A chart that has no security falls through to the document as well.
    if (const CStkChartView* chart = ActiveChartView(&frame))
        if (StkHandle stk = chart->GetViewStk()) return stk;
    return CurrentDocumentStk();
}
