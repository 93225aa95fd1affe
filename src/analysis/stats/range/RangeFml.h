// CRangeFml: the range state of a chart window ("區間狀態"): a condition (a screening formula, a
// trading system's signals or a stored combined condition, with its period and values) tested bar
// by bar over the window's bars on one security: the window's own, its market's index, or one the
// user names. One flag per bar of the window; the charts paint a box over each stretch of flagged
// bars, and the time axis a bar under them. The main chart owns it; the window's dialog edits it.
// User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartRangeLayer.h"
#include "platform/base/WinTypes.h"
#include "screening/Condition.h"

class CCombineCondition;
class CStk;
class CStkHisData;

class CRangeFml : public CChartRangeLayer {
public:
    // Whose bars the condition is tested on.
    enum : int { kSourceOwn = 0, kSourceIndex = 1, kSourceNamed = 2 };
    // The index taken for a market without one of its own.
    static constexpr const char* kFallbackIndex = "TFFITX";
    // The security's request-time key of its quote.
    static constexpr int kQuoteRequestKey = -2;
    // Height in pixels of the interval bar in the time-axis strip.
    static constexpr int kStripBarHeight = 4;

    int GetMode() const override { return m_nMode; }
    void Draw(CDC* pDC, const CRect& rc, CChartAxis* pTimeAxis) const override;
    // The source's security again for the window's, then Calc.
    void Recalc(CChartRunner& runner, const std::shared_ptr<CStk>& spChartStk, const CStkHisData* pBars,
                const void* pOwner) override;

    // A formula condition of a kind that marks bars, or a stored combined condition.
    bool HasCondition() const;
    // The security the source names for a window showing spViewStk; empty when there is none.
    std::shared_ptr<CStk> FindSourceStk(const std::shared_ptr<CStk>& spViewStk) const;
    // The flags over pBars from the condition on spStk: on pBars themselves when they are that
    // security's (bOwnBars), else on its bars of the same period laid on theirs. Takes the
    // display runner for the run; 0, or the run's error (-1 without condition, bars or runner),
    // every flag cleared on failure.
    int Calc(const std::shared_ptr<CStk>& spStk, const CStkHisData* pBars, bool bOwnBars, const void* pOwner = nullptr);
    int Calc(CChartRunner& runner, const std::shared_ptr<CStk>& spStk, const CStkHisData* pBars, bool bOwnBars,
             const void* pOwner);
    // The stretches of consecutive flagged bars, first and last bar of each, in order.
    std::vector<std::pair<int, int>> GetSpans() const;

    // A formula condition, or the name of a stored combined condition (its pointer unused).
    CCondition m_condition;
    std::shared_ptr<CCombineCondition> m_spCombined;  // the stored combined condition chosen
    int m_nSource = kSourceOwn;
    std::string m_strStk;  // the named security's label
    int m_nMode = kModeEveryChart;
    std::shared_ptr<CStk> m_spStk;  // the security of the last Calc
    std::vector<BYTE> m_flags;      // one per bar of the window
};
