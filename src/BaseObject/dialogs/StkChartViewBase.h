// CStkChartViewBase: what the main frame's data-change dispatch reads of a chart view: the
// security it shows, its modes, its browse grid of many securities and its information panel.
// A chart view on the shared document derives from it (role chart). User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "platform/base/WinTypes.h"

class CFormula;
class CStkHisData;

class CStkChartViewBase : public CStkViewBase {
public:
    // The information-panel page that shows the securities related to another one.
    static constexpr int kRelatedPage = 6;

    EStkViewRole GetStkViewRole() const override { return EStkViewRole::chart; }
    void CollectStks(StkSet& shown, StkSet&) const override
    {
        if (StkHandle stk = GetViewStk()) shown.insert(std::move(stk));
    }

    virtual StkHandle GetViewStk() const = 0;
    // The browse grid stands in for one security's charts.
    virtual bool IsBrowseMode() const = 0;
    // Set while the view loads another security.
    virtual bool IsChangingStk() const = 0;
    // The view shows today's real-time trend (period kind 1).
    virtual bool IsIntradayMode() const = 0;

    // The browse grid: a changed security waits for the next flush (deferred) or is redrawn at
    // once; an empty handle at once redraws every cell. FlushBrowse redraws what waits.
    virtual void UpdateBrowseStk(const StkHandle& stk, bool deferred) = 0;
    virtual void FlushBrowse() = 0;

    // The information panel: whether chart views show it, its page, that page's security, and
    // the recomputation of the related-securities page.
    virtual bool IsInfoPanelOn() const = 0;
    virtual int GetInfoPanelPage() const = 0;
    virtual StkHandle GetInfoPanelStk() const = 0;
    virtual void RefreshRelatedPage() = 0;

    // The window openers: the period kind shown (-1 none), a switch to another and another
    // security (both reload), the bar of a date (yyyymmdd) marked with a text, the charts laid
    // out again when the view was marked for it, and a formula applied to the active chart
    // (false when it was not).
    virtual int GetPeriod() const = 0;
    virtual void SetPeriod(int period) = 0;
    virtual void ChangeStock(const StkHandle& stk) = 0;
    virtual void MarkBarAt(int date, const std::string& text) = 0;
    virtual void RelayoutIfMarked() = 0;
    virtual bool ApplyFormula(CFormula* formula) = 0;
    // The bars the charts show (the history replay steps by them); null when none.
    virtual const CStkHisData* GetViewBars() const = 0;

    // Rows dropped from a quote list: whether a chart lies under a point of the view's client
    // area, the dropped security shown, and it overlaid on the main chart (the overlay removed
    // when it is one already).
    virtual bool HasChartAt(POINT pt) const = 0;
    virtual void ShowDroppedStock(const StkHandle& stk) = 0;
    virtual void ToggleOverlayStock(const StkHandle& stk) = 0;

    // What the openers and the chart views share: the view that had the input focus last (a
    // view sets it when it gets the focus), the one the last opening served, the period kind a
    // new view starts with, and whether a chart window is being made. A view that goes is
    // no longer either of the first two.
    static inline CStkChartViewBase* s_pLastFocusView = nullptr;
    static inline CStkChartViewBase* s_pCurView = nullptr;
    static inline int s_nDefaultPeriod = 8;
    static inline bool s_bCreating = false;

    ~CStkChartViewBase() override
    {
        if (s_pLastFocusView == this) s_pLastFocusView = nullptr;
        if (s_pCurView == this) s_pCurView = nullptr;
    }
};
