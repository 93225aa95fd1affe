// CAddedCandlesItem: a security overlaid on the main chart: its bars laid on the main chart's bar
// times (owned), and its candles (owned, with the y axis they scale on).
#pragma once

#include <memory>

#include "platform/base/WinTypes.h"

class CCandleSeries;
class CChartAxis;
class CStk;
class CStkHisData;

class CAddedCandlesItem {
public:
    explicit CAddedCandlesItem(std::shared_ptr<CStk> spStk);
    virtual ~CAddedCandlesItem();
    CAddedCandlesItem(const CAddedCandlesItem&) = delete;
    CAddedCandlesItem& operator=(const CAddedCandlesItem&) = delete;

    // The security's bars of pMain's period laid on pMain's bars; no bars, or none that overlap,
    // leave the candles empty.
    void LoadHistory(const CStkHisData* pMain, int nAdjust, BOOL bWeekend);
    // The candles and every bar in the colour.
    void SetColor(COLORREF cr);
    CChartAxis& MakeAxis();

    std::shared_ptr<CStk> m_spStk;
    std::unique_ptr<CStkHisData> m_pHisData;
    std::unique_ptr<CCandleSeries> m_pSeries;
    std::unique_ptr<CChartAxis> m_pAxis;
    BOOL m_bLoaded = FALSE;  // bars were loaded at least once
};
