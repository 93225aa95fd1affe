// CChartOwner: what the charts read of the window that hosts them (the chart view). The owner
// outlives its charts. User-interface thread.
#pragma once

#include "platform/base/WinTypes.h"

class CChartOwner {
public:
    virtual ~CChartOwner() = default;

    // The window shows its browse grid: its charts paint nothing.
    virtual BOOL IsBrowseMode() const = 0;
    // The window shows today's minutes only (with period 3: drawing-only mode).
    virtual BOOL IsTodayMinutes() const = 0;
    // The period kind the window shows.
    virtual int GetPeriod() const = 0;
    // A print job is painting the window.
    virtual BOOL IsPrinting() const = 0;
    // History is replayed (the time tunnel) or recalled: the time axis shows it in its colour.
    virtual BOOL IsReplayOrRecall() const = 0;
    // The time tunnel's training hides the dates of the time axis.
    virtual BOOL HidesDates() const = 0;
    // A chart found bars it cannot show: the main window refreshes its data views
    // (WM_STK_DATA_CHANGED). The candles ask it once in a run of the program.
    virtual void RequestDataRefresh() = 0;
    // The time tunnel replays history: marks of later days are not placed.
    virtual BOOL IsTimeTunnelOn() const { return FALSE; }
    // The time tunnel's replay hides the security's name, code and dates.
    virtual BOOL HidesIdentity() const { return FALSE; }

    // The bar the intraday chart's cursor is on; below 0 none.
    virtual int GetIntradayCursor() const { return -1; }
    // The window shows bars adjusted for ex-rights.
    virtual BOOL IsRightsAdjusted() const { return TRUE; }
    // A chart changed its ranges or layout: the window paints its charts again.
    virtual void RepaintCharts() {}

    // Drawing-only mode: the charts compute no formula groups and no layers.
    BOOL IsDrawingOnly() const { return IsTodayMinutes() && GetPeriod() == 3; }
};
