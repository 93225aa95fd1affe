// CTradePointSeries: a trading system's signals on the candles: arrows and triangles in the
// system's four signal colours, a bar at the stops, a small mark at the trade price, and the
// signal's tip. The value of a bar is the OR of its signal and stop bits. The system (the
// formula library's) and the candles (the chart's) outlive it. User-interface thread.
#pragma once

#include <string>

#include "chart/PointSeries.h"
#include "platform/base/WinTypes.h"

class CCandleSeries;
class CTradeSystem;

class CTradePointSeries : public CPointSeries {
    DECLARE_DYNAMIC(CTradePointSeries)
public:
    // The palette colour a system may name for a signal, painted as pure red.
    static constexpr COLORREF kPaletteRed = 0x0100000E;  // PALETTEINDEX(14)

    CTradePointSeries();
    void Draw(CDC* pDC) override;
    void DrawMarkers(CDC* pDC) override;
    int HitTest(int x, int y) override;
    BOOL GetMinMax(float&, float&) override { return FALSE; }
    std::string TitleText(int nIndex) override;

    CCandleSeries* m_pCandles = nullptr;
    const CTradeSystem* m_pSystem = nullptr;
    COLORREF m_crSignal[4] = {};

private:
    struct tagPLACE {
        int nKind;       // marker kind
        COLORREF colour;
        float fPrice;    // the trade price; 0 none
        int nPriceBar;   // where the price mark stands
        BOOL bStop;
        int y;
    };
    int SignalAt(int i) const;
    // FALSE for a value without a drawn signal.
    BOOL Place(int i, int v, tagPLACE& place) const;
    std::string StopRuleText(int v) const;
};
