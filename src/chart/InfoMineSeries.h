// CInfoMineSeries: the information-mine items of the chart's security as marks under their bars
// (and, by option, at the bottom of the chart), on day bars and real-time trend data. It holds
// one reference to the security's mine store (CInfoMineManage) from SetStock to the next or to
// its destruction. The candles and the owner belong to the chart. User-interface thread.
#pragma once

#include <memory>

#include "chart/ChartObjectSeries.h"
#include "platform/base/Clock.h"

class CCandleSeries;
class CChartOwner;
class CInfoMine;

// The display flags of the information-mine settings.
enum : int {
    MINE_SHOW = 0x1,          // "顯示訊息地雷"
    MINE_ALSO_BOTTOM = 0x2,   // "圖形底部同時指示"
    MINE_SMALL_DAY = 0x4,     // "日線顯示小圖示"
    MINE_SMALL_TREND = 0x8,   // "分時線顯示小圖示"
    MINE_ONE_PER_DAY = 0x10,  // "每天僅顯示1條"
};

class CInfoMineSeries : public CChartObjectSeries {
    DECLARE_DYNAMIC(CInfoMineSeries)
public:
    static constexpr int kRowHeight = 12;

    CInfoMineSeries() = default;
    ~CInfoMineSeries() override;
    CInfoMineSeries(const CInfoMineSeries&) = delete;
    CInfoMineSeries& operator=(const CInfoMineSeries&) = delete;

    void Draw(CDC* pDC) override;
    // The item index under the point, or -1.
    int HitTest(int x, int y) override;
    void SetHisData(CStkHisData* pHisData) override;
    // Releases the mine held and opens the security's when the marks are shown.
    void SetStock(std::shared_ptr<CStk> spStk);
    void MapItemsToBars(const CStkHisData& hisData);

    CCandleSeries* m_pCandles = nullptr;
    CChartOwner* m_pOwner = nullptr;  // the time tunnel's state
    CInfoMine* m_pMine = nullptr;
    int m_nPeriod = 8;

private:
    void ReleaseMine();
    bool CanShow();
    int PlaceItem(const CStkHisData& hisData, time32_t t) const;
};
