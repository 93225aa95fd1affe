#include "trading/orderlink/autotrade/ProgramAutoTradeHost.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/BigTraderMenuManage.h"
#include "app/QuoteLogin.h"
#include "app/WindowOpeners.h"
#include "app/shell/WispTraderApp.h"
#include "chart/ChartSeries.h"
#include "chart/SeriesGroup.h"
#include "chart/StkChart.h"
#include "chartview/StkChartView.h"
#include "formulas/Formula.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/WinApp.h"
#include "quotedriver/STKDRV.h"

namespace {

const CStkDoc* SharedDocument()
{
    const auto* app = dynamic_cast<const CWispTraderApp*>(AfxGetApp());
    return app ? app->GetDocument() : nullptr;
}

// The value at the chart's current bar, its last one.
float SampleAt(const CChartSeries& series, int bar)
{
    if (!series.HasValues() || bar < 0 || bar > series.m_nLast)
        return kNoSample;
    return series.Value(bar);
}

}  // namespace

std::vector<const CWnd*> CProgramAutoTradeHost::GetChartViews() const
{
    std::vector<const CWnd*> views;
    const CStkDoc* doc = SharedDocument();
    if (!doc)
        return views;
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;)
        if (const auto* view = dynamic_cast<const CStkChartView*>(doc->GetNextView(pos)))
            views.push_back(view);
    return views;
}

StkHandle CProgramAutoTradeHost::GetViewStk(const CWnd* view) const
{
    const auto* chartView = dynamic_cast<const CStkChartView*>(view);
    return chartView ? chartView->GetViewStk() : nullptr;
}

std::vector<tagSTRATEGY_GROUP> CProgramAutoTradeHost::GetStrategyGroups(const CWnd* view) const
{
    std::vector<tagSTRATEGY_GROUP> groups;
    const auto* chartView = dynamic_cast<const CStkChartView*>(view);
    if (!chartView)
        return groups;
    for (std::size_t c = 0; c < chartView->m_charts.size(); ++c) {
        const CStkChart& chart = *chartView->m_charts[c];
        const int bar = chart.GetHisData() ? chart.GetHisData()->GetCount() - 1 : -1;
        for (const auto& group : chart.m_groups) {
            if (!group->m_pFormula)
                continue;
            tagSTRATEGY_GROUP line;
            line.nChart = static_cast<int>(c);
            line.strFormulaName = group->m_pFormula->m_strName;
            line.dwFormulaId = FormulaId(line.strFormulaName);
            line.strSource = group->m_pFormula->m_strSource;
            for (const CChartSeries* series : group->m_arrSeries)
                line.series.push_back({series->m_strName, SampleAt(*series, bar)});
            groups.push_back(std::move(line));
        }
    }
    return groups;
}

bool CProgramAutoTradeHost::IsQuoteLoggedIn() const
{
    const CSTKDRV* link = CProgramObject<CSTKDRV>::Get();
    return link && link->m_bQuoteLogin != 0;
}

std::string CProgramAutoTradeHost::GetQuoteUser() const
{
    const CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get();
    return login ? login->GetLastLoginUser() : std::string();
}

std::string CProgramAutoTradeHost::GetQuotePassword() const
{
    const CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get();
    return login ? login->GetPassword() : std::string();
}

bool CProgramAutoTradeHost::HasRight(int id, const std::string& value) const
{
    return GetBigTraderMenuManage().HasEntryValue(id, value) == 1;
}

time32_t CProgramAutoTradeHost::GetClockTime() const
{
    return Time32Now();
}

CStkData* CProgramAutoTradeHost::GetStore() const
{
    return GetStkData();
}

void CProgramAutoTradeHost::RedrawQuoteList()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers ? openers->FindQuoteListView() : nullptr;
    if (list && list->GetSafeHwnd())
        list->RedrawWindow();
}

// FNV-1a: the same name gives the same identifier in every view and run.
DWORD CProgramAutoTradeHost::FormulaId(const std::string& name)
{
    DWORD hash = 2166136261u;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}
