// CInfoPanelHost: the chart view as its information panels see it. The panels are no windows:
// the view places, paints and feeds them and answers through this interface what they need of
// it (period, list position, bars, driver requests, repaints, a change of security). Tests give
// the panels a host of their own. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Point.h"
#include "platform/base/WinTypes.h"

class CChartAxis;
class CChartOwner;
class CDC;
class CStkChart;
class CStkHisData;
class CWnd;
struct tagORDER_STAT;

class CInfoPanelHost {
public:
    // What a repaint of the quote panel covers.
    enum EPart : int { PART_ALL = 0, PART_BODY, PART_SIDE, PART_QUOTE };

    virtual ~CInfoPanelHost() = default;

    virtual CChartOwner* GetPanelChartOwner() = 0;
    // The view's period kind (1 intraday, 2 ticks, 8 day ...).
    virtual int GetPeriodKind() const = 0;
    // The view shows the intraday chart.
    virtual BOOL IsIntradayShown() const = 0;
    // The security's position in the view's paging list, -1 outside it.
    virtual int GetListPosition() const = 0;
    // Entries of the view's related list.
    virtual int GetRelatedCount() const = 0;
    // The price axis of the chart shown: the trend chart's while it is shown, else the main
    // chart's; null without one.
    virtual CChartAxis* GetMainPriceAxis() const = 0;
    // The intraday chart's minute bars, or the tick chart's bars; null when not shown.
    virtual const CStkHisData* GetIntradayBars() const = 0;
    virtual const CStkHisData* GetTickChartBars() const = 0;
    // The view shows an intraday or tick chart with bars and its crosshair stands on a bar
    // before the last: the quote area then keeps that bar's values, which the view drew.
    virtual BOOL IsCrossBeforeLastBar() const = 0;
    // The intraday chart's sub area at its cursor bar (the last bar without one): its kind
    // (1 volume ratio, 3 volume per trade) and value; false while it shows neither.
    virtual bool GetSubAreaValue(int& kind, float& value) const = 0;
    // The main chart's first and last visible bar; false without bars.
    virtual bool GetVisibleBars(int& first, int& last) const = 0;
    // Where the view's crosshair stands; false while it is not shown.
    virtual bool GetCrossPoint(CPoint& pt) const = 0;
    // A driver request of a data kind for a security (empty: no security, with the number).
    virtual void RequestStkData(const StkHandle& stk, int kind, int number) = 0;
    // The security's running order-flow statistics, one record a minute (its own, else its
    // market's for the market index); false when there are none.
    virtual bool GetOrderFlowRecords(const StkHandle& stk, std::vector<tagORDER_STAT>& out) = 0;
    // The driver request of the order-flow statistics of the view's security.
    virtual void RequestOrderFlowStats() = 0;
    // Repaints a part of the quote panel through a context of the view.
    virtual void RepaintInfoPanel(EPart part) = 0;
    // Repaints the strip under the charts through a context of the view.
    virtual void RepaintStrip() = 0;
    // A command to the view, posted.
    virtual void PostViewCommand(UINT id) = 0;
    // The view shows another security and notes that it can return to the one shown now.
    virtual void ShowMemberStk(const StkHandle& stk) = 0;
    // The whole view is painted again.
    virtual void InvalidateView() = 0;
    // The window that holds the controls of the panel's pages (the view); null: none are made.
    virtual CWnd* GetControlParent() { return nullptr; }
    // The view's charts in its order, the main chart first; the commentary reads their formulas.
    virtual std::vector<CStkChart*> GetViewCharts() const { return {}; }
};
