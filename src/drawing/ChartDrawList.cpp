/*
 * Connects a chart to a list it does not own, by a plain pointer that is checked against the store
 * before use. Load remembers the key even when no list exists yet, because Add later creates the
 * list under that key. Drawings borrow the chart's bars, axes and plot through Attach, which Load,
 * Add and Paint call. Whenever drawings are deleted, the alerts have to let go of their lines
 * first, since they identify a line by its address.
 */
#include "drawing/ChartDrawList.h"

#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "alerts/Alert.h"
#include "chart/StkChart.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "settings/OptionSlots.h"

namespace {

// The first parameter serves as the alert mark for straight lines only. It is cut to a whole
// number, so 0.5 counts as no alert.
bool CarriesTrendAlert(const CDrawObject& drawing)
{
    return drawing.m_nKind == DRAW_LINE && static_cast<int>(drawing.m_fParams[0]) != 0;
}

}  // namespace

BOOL CChartDrawList::s_bToolBarShown = TRUE;
BOOL CChartDrawList::s_bLocked = FALSE;
COLORREF CChartDrawList::s_crDefault = 0;
BOOL CChartDrawList::s_bHasDefaultColour = FALSE;
LOGFONT CChartDrawList::s_lfDefault = {};

BOOL CChartDrawList::DrawingsHidden()
{
    return IsOptionOn(EOption::DrawingsAutoHide) && !s_bToolBarShown;
}

CChartDrawList::CChartDrawList(CStkChart& chart, CStkDrawObjects* store, CAlert* alerts)
    : m_chart(chart), m_pStore(store), m_pAlerts(alerts)
{
}

CChartDrawList::~CChartDrawList() { Drop(); }

CStkDrawObjects* CChartDrawList::Store() const
{
    // Looked up on each call; the result can be null, which the callers check.
    return m_pStore ? m_pStore : CProgramObject<CStkDrawObjects>::Get();
}

CAlert* CChartDrawList::Alerts() const
{
    return m_pAlerts ? m_pAlerts : CProgramObject<CAlert>::Get();
}

CChartDrawObjects* CChartDrawList::Held() const
{
    const CStkDrawObjects* store = Store();
    // Compares addresses and never reads through m_pHeld, because the list may already have been
    // destroyed with its store.
    if (m_pHeld && (!store || std::none_of(store->m_arrCharts.begin(), store->m_arrCharts.end(),
                                          [this](const auto& list) { return list.get() == m_pHeld; })))
        m_pHeld = nullptr;
    return m_pHeld;
}

CStkHisData* CChartDrawList::Bars() const
{
    // A linked chart's bars take precedence over the chart's own.
    return m_chart.m_pLinked ? m_chart.m_pLinked->GetHisData() : m_chart.GetHisData();
}

void CChartDrawList::Attach(CDrawObject& drawing) const
{
    drawing.m_pHisData = Bars();
    drawing.m_pXAxis = m_chart.m_pXAxis;
    drawing.m_pYAxis = m_chart.m_pYAxis;
    drawing.m_pChart = &m_chart;
    drawing.m_rcPlot = m_chart.m_rcPlot;
}

// The list must not be null.
void CChartDrawList::Hold(CChartDrawObjects* list)
{
    m_pHeld = list;
    list->m_pHolder = this;
    list->m_pHolderAxis = m_chart.m_pYAxis;
}

void CChartDrawList::Load(const StkHandle& stk, int period, const std::string& name, BOOL bActivate)
{
    // The key is kept before the search, so that Add works when nothing is found.
    m_stk = stk;
    m_nPeriod = period;
    m_strName = name;
    CStkDrawObjects* store = Store();
    CChartDrawObjects* found = store && stk && !name.empty() ? store->Find(stk, period, name) : nullptr;
    // The old list gives up its mark first, or no other chart could show it.
    if (Held() && m_pHeld != found)
        Drop();
    if (!found || (found->m_pHolder && found->m_pHolder != this)) {
        m_pHeld = nullptr;
        return;
    }
    m_pHeld = found;
    // The axis is set even without bActivate; only the holder mark depends on it.
    found->m_pHolderAxis = m_chart.m_pYAxis;
    if (bActivate)
        found->m_pHolder = this;
    for (const auto& drawing : found->m_arrDraw)
        Attach(*drawing);
}

void CChartDrawList::Drop()
{
    // Another chart's mark is left alone.
    if (Held() && m_pHeld->m_pHolder == this)
        m_pHeld->m_pHolder = nullptr;
    m_pHeld = nullptr;
}

void CChartDrawList::Forget() { m_pHeld = nullptr; }

int CChartDrawList::GetCount() const { return Held() ? m_pHeld->GetCount() : 0; }

CDrawObject* CChartDrawList::GetAt(int i) const { return Held() ? m_pHeld->GetAt(i) : nullptr; }

BOOL CChartDrawList::Add(std::unique_ptr<CDrawObject> drawing)
{
    CStkDrawObjects* store = Store();
    if (!drawing || !store || !m_stk || m_strName.empty())
        return FALSE;
    // Has to come before the move below, which leaves the pointer empty.
    Attach(*drawing);
    CChartDrawObjects* list = store->AddDrawing(m_stk, m_nPeriod, m_strName, std::move(drawing));
    if (!m_pHeld)
        Hold(list);
    return TRUE;
}

void CChartDrawList::ListEmptied()
{
    // Callers have checked that a list is held and a store exists. The local copy is needed
    // because m_pHeld is cleared before the store removes the list, while the alerts must search
    // it beforehand.
    CChartDrawObjects* list = m_pHeld;
    if (CAlert* alerts = Alerts())
        alerts->DetachTrendLines([list](const CDrawObject* line) { return list->Contains(line) != FALSE; });
    CStkDrawObjects* store = Store();
    m_pHeld = nullptr;
    store->Remove(list);
    store->m_bModified = 1;
}

BOOL CChartDrawList::Remove(const CDrawObject* drawing)
{
    CStkDrawObjects* store = Store();
    if (!Held() || !store || !m_pHeld->Contains(drawing))
        return FALSE;
    if (m_pHeld->GetCount() == 1) {
        // The alerts let go of the line before it goes with its list.
        ListEmptied();
        return TRUE;
    }
    if (CAlert* alerts = Alerts())
        alerts->DetachTrendLines([drawing](const CDrawObject* line) { return line == drawing; });
    m_pHeld->Delete(drawing);
    store->m_bModified = 1;
    return TRUE;
}

BOOL CChartDrawList::RemoveAll()
{
    CStkDrawObjects* store = Store();
    if (!Held() || m_pHeld->GetCount() == 0 || !store)
        return FALSE;
    // Runs backwards because each deletion shifts the later drawings down. The lines kept here
    // still carry an alert, so the alerts need no notice.
    for (int i = m_pHeld->GetCount() - 1; i >= 0; --i) {
        const CDrawObject* drawing = m_pHeld->GetAt(i);
        if (!CarriesTrendAlert(*drawing))
            m_pHeld->Delete(drawing);
    }
    // With three drawings of which one has an alert, one remains and the list stays in the store.
    if (m_pHeld->GetCount() == 0)
        ListEmptied();
    store->m_bModified = 1;
    return TRUE;
}

CDrawObject* CChartDrawList::HitTest(int x, int y)
{
    if (!Held() || DrawingsHidden())
        return nullptr;
    // Where drawings overlap, the one added earlier wins.
    for (const auto& drawing : m_pHeld->m_arrDraw)
        if (drawing->HitTest(x, y))
            return drawing.get();
    return nullptr;
}

void CChartDrawList::Paint(CDC* pDC, CStkChart&)
{
    if (!Held() || DrawingsHidden())
        return;
    const CStkHisData* bars = Bars();
    if (!bars || bars->IsEmpty())
        return;
    const time32_t first = (*bars)[0].time;
    for (const auto& drawing : m_pHeld->m_arrDraw) {
        // Repeated on each paint, since the plot and the axes may have changed since the last one.
        Attach(*drawing);
        bool before = false;
        // One anchor older than the first bar is enough to skip the drawing; a horizontal line is
        // drawn regardless of its time.
        for (int i = 0; i < drawing->GetPointCount(); ++i)
            before = before || drawing->m_tTime[i] < first;
        if (drawing->m_nKind == DRAW_HORIZONTAL || !before)
            drawing->DrawEx(pDC, 0);
    }
}
