// CChartDrawList: a chart's hold on its drawing list of the drawing store, found by the key of
// the chart (security, period kind, chart name: "K" for the main chart, else its first formula's
// name). A list is shown by one chart at a time; a second chart with the same key shows none.
// It adds the drawings the user finishes, removes them (an emptied list leaves the store and its
// trend-line alerts let go of their lines), paints them and finds the one under a point.
// Owned by its chart (CStkChart::m_pDrawLayer). User-interface thread.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "chart/ChartDrawLayer.h"
#include "platform/base/WinTypes.h"

class CAlert;
class CChartDrawObjects;
class CDrawObject;
class CStkDrawObjects;
class CStkHisData;

class CChartDrawList : public CChartDrawLayer {
public:
    // The store and alert set are the program's unless given.
    explicit CChartDrawList(CStkChart& chart, CStkDrawObjects* store = nullptr, CAlert* alerts = nullptr);
    ~CChartDrawList() override;
    CChartDrawList(const CChartDrawList&) = delete;
    CChartDrawList& operator=(const CChartDrawList&) = delete;

    // The main frame's drawing toolbar is shown: with "畫線自動隱藏" on, drawings only show with it.
    static BOOL s_bToolBarShown;
    static BOOL DrawingsHidden();
    // The run's drawing settings: locked drawings are not dragged; a chosen default colour
    // (non-negative) colours new drawings; the default font of texts and symbols.
    static BOOL s_bLocked;
    static COLORREF s_crDefault;
    static BOOL s_bHasDefaultColour;
    static LOGFONT s_lfDefault;

    // Takes the list of the key (an empty name: none); bActivate marks it as this chart's. The
    // drawings get the chart's bars and axes.
    void Load(const StkHandle& stk, int period, const std::string& name, BOOL bActivate);
    // Lets go of the list (it stays in the store).
    void Drop();
    // Forgets the list without touching it: the store's lists were replaced.
    void Forget();
    // The list held; null while another chart shows the key's list or there is none.
    CChartDrawObjects* GetList() const { return Held(); }
    int GetCount() const;
    CDrawObject* GetAt(int i) const;

    // A finished drawing into the key's list (made and held when missing). FALSE, the drawing
    // dropped, when the chart has no key.
    BOOL Add(std::unique_ptr<CDrawObject> drawing);
    // Deletes the drawing; an emptied list leaves the store.
    BOOL Remove(const CDrawObject* drawing);
    // Deletes every drawing but the straight lines that carry a trend-line alert; FALSE when no
    // drawing was held.
    BOOL RemoveAll();
    // The first drawing (in list order) whose hit test answers yes; null when none or hidden.
    CDrawObject* HitTest(int x, int y);
    // Bars, axes and plot of the chart given to a drawing.
    void Attach(CDrawObject& drawing) const;

    void Paint(CDC* pDC, CStkChart& chart) override;

private:
    CStkDrawObjects* Store() const;
    CAlert* Alerts() const;
    CStkHisData* Bars() const;
    CChartDrawObjects* Held() const;
    void Hold(CChartDrawObjects* list);
    void ListEmptied();

    CStkChart& m_chart;
    CStkDrawObjects* m_pStore;
    CAlert* m_pAlerts;
    StkHandle m_stk;
    int m_nPeriod = 0;
    std::string m_strName;
    // Forgotten once the store no longer has it (another file was opened before the view was told).
    mutable CChartDrawObjects* m_pHeld = nullptr;
};
