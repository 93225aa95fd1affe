// CFncDrawItem: one drawing or order record of a run: the kind of figure, its arguments turned
// into series over the bars (series 1 decides where the record has values) and into numbers,
// and a text. A runner keeps its records from run to run and rewrites them; the chart engine
// reads them after the run. Owned by the runner's CFncDrawArray; not thread-safe.
#pragma once

#include <array>
#include <string>

#include "Wfl/DataArray.h"
#include "foundation/BaseObject.h"

// Drawing kinds: id - 330 for 331..340, id - 53109 for 53120..53136, id - 57602 for the orders.
enum : int {
    DRAW_ICON = 1, DRAW_LINE, DRAW_POLYLINE, DRAW_STICKLINE, DRAW_TEXT, DRAW_TEXTEX,
    DRAW_SOUND = 10, DRAW_YITEXT, DRAW_NUMBER, DRAW_VERTLINE, DRAW_PARTLINE, DRAW_FILLRGN,
    DRAW_EXPLAIN, DRAW_EXPLAINEX, DRAW_EXPLAINICON, DRAW_KLINE, DRAW_GBK, DRAW_BKBMP, DRAW_SL,
    DRAW_STICKLINEUD = 25, DRAW_STICKLINEPY, DRAW_PLANELINEEX,
    DRAW_BUY_OPEN = 31, DRAW_SELL_CLOSE, DRAW_SELL_OPEN, DRAW_BUY_CLOSE,
};

class CFncDrawItem : public CBaseObject {
    DECLARE_DYNAMIC(CFncDrawItem)
public:
    static constexpr int kSeriesCount = 5;

    CFncDrawItem() = default;
    // Kind, first valid index, the valid parts of the series, the numbers and the text.
    CFncDrawItem(const CFncDrawItem& other);
    CFncDrawItem& operator=(const CFncDrawItem&) = delete;

    // Series 1..5 by index 0..4.
    CDataArray& Series(int i) { return m_series[static_cast<size_t>(i)]; }
    const CDataArray& Series(int i) const { return m_series[static_cast<size_t>(i)]; }
    // What a reused record holds before its call fills it.
    void ResetForCall();

    int m_nKind = 0;
    int m_nFirstValid = -1;   // series 1's after the call
    float m_fNumber1 = 1.0f;
    float m_fNumber2 = 1.0f;
    float m_fNumber3 = 1.0f;
    std::string m_strText;

private:
    std::array<CDataArray, kSeriesCount> m_series;
};
