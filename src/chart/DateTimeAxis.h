// CDateTimeAxis: the time axis under the K-line charts: a bar-index axis that keeps the bar
// times, running on past the last bar into the future (so drawings and the view can address
// times after it), each bar's calendar parts (Gregorian or lunar), and paints date and time
// labels, period separators and the vertical grid lines whose x positions the other charts of
// the window reuse. It owns its copy of the bars. User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"

class CChartCtrl;
class CStk;
class CTradeSession;
struct tagTRADE_TIME;

// The calendar parts of one bar: the lunar date on a lunar axis.
struct tagDATE_PARTS {
    WORD wYear;
    WORD wMonth;
    WORD wDay;
    WORD wWeekday;  // 1 Sunday .. 7 Saturday
    WORD wTerm;     // lunar: non-zero on a solar-term day
};

class CDateTimeAxis : public CChartAxis {
    DECLARE_DYNAMIC(CDateTimeAxis)
public:
    static constexpr int kFutureBars = 20;        // always kept after the last bar
    static constexpr int kMaxGeneratedBars = 1000;  // generated past the table's end at the most

    CDateTimeAxis();
    ~CDateTimeAxis() override;

    // The labels, separators and grid lines; bGrid lets dotted grid lines into the plot.
    void Draw(CDC* pDC, BOOL bBackgroundOnly, BOOL bGrid) override;

    // The visible window of bar indexes.
    void SetRangeF(float fFirst, float fLast);
    // The bars labelled: a copy the axis keeps (made on first use).
    CStkHisData* GetHisData() { return m_pHisData.get(); }
    CStkHisData& MakeHisData();
    void LoadBarTimes();
    void ExtendBarTimes(int nCount);
    void FillDateParts(int nTo, int nFrom);
    // The time of bar i, into the future; without bars the current time.
    time32_t GetBarTime(int i);
    // The bar of a time; with bExtend future times count on past the last bar.
    int FindBarIndex(time32_t t, BOOL bExtend);
    int GetTimeCount() const { return m_nTimes; }
    const tagDATE_PARTS& GetDateParts(int i) const { return m_parts[static_cast<size_t>(i)]; }
    void DrawGridLine(CDC* pDC, int x, int nLen, COLORREF colour, BOOL bGrid);

    const tagTRADE_TIME* m_pMarket = nullptr;  // trading hours of the future bars
    std::shared_ptr<CStk> m_spStk;
    // The chart that made the axis: its owner's replay and recall state colours the strip, and a
    // main chart's range state shows in it.
    CChartCtrl* m_pOwnerChart = nullptr;
    BOOL m_bTermLines = FALSE;  // "顯示節氣月相坐標線"
    int m_nLabelGap = 0;        // four thirds of a bar's width
    BOOL m_bLockRange = FALSE;  // "鎖定顯示時段": both ends are marked
    int m_nLockFrom = 0;
    int m_nLockTo = 0;

protected:
    // Writes one label; the tests see what the axis writes where.
    virtual void DrawLabel(CDC* pDC, int x, int y, const std::string& text);

private:
    struct tagLABEL_STATE;

    time32_t NextBarTime(time32_t t, const CTradeSession* pSession) const;
    tagDATE_PARTS CalcParts(time32_t t) const;
    bool IsLunar() const { return m_nCoordType == 1; }
    bool IsReplayOrRecall() const;
    bool HidesDates() const;
    void DrawRangeStrip(CDC* pDC);
    void DrawLockMarks(CDC* pDC);
    void DrawLabels(CDC* pDC, BOOL bGrid);
    std::string YearText(const tagDATE_PARTS& parts) const;
    void DrawDayChange(CDC* pDC, tagLABEL_STATE& s, int i);
    bool DrawMonthChange(CDC* pDC, tagLABEL_STATE& s, int i);
    void DrawTimeLabel(CDC* pDC, tagLABEL_STATE& s, int i);
    void DrawTermMarks(CDC* pDC, const tagLABEL_STATE& s, int i);

    std::unique_ptr<CStkHisData> m_pHisData;
    std::vector<time32_t> m_times;  // history bars first, then generated future bars
    int m_nTimes = 0;
    std::vector<tagDATE_PARTS> m_parts;
    int m_nParts = 0;
};
