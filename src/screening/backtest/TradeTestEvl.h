// CTradeTestEvl: one evaluation of a back-test run, for one security or (without a security)
// for all of them: the 64 measures (TradeTestMeasures.h), each an int or a float in a 32-bit
// slot, and the position and counters the simulation keeps while it runs the security. Its
// stored form holds the security's key and measures 0-50 (docs/formats/backtest.md). The
// model owns its evaluations; the history is borrowed from the run.
#pragma once

#include <bit>
#include <cstdint>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "screening/backtest/TradeTestMeasures.h"

class CStkHisData;
struct SYSTRADE_EVL_ABS;

class CTradeTestEvl : public CBaseObject {
    DECLARE_SERIAL(CTradeTestEvl)
public:
    static constexpr UINT kVersion = 0x101;

    CTradeTestEvl() = default;
    ~CTradeTestEvl() override = default;
    CTradeTestEvl(const CTradeTestEvl&) = delete;
    CTradeTestEvl& operator=(const CTradeTestEvl&) = delete;

    // 0 for an index outside 0..63, where setting does nothing. Inline: the bar loop updates
    // measures on every bar.
    static bool IsMeasure(int measure) { return measure >= 0 && measure < kMeasureCount; }
    int GetInt(int measure) const { return IsMeasure(measure) ? std::bit_cast<int>(m_measures[measure]) : 0; }
    float GetFloat(int measure) const { return IsMeasure(measure) ? std::bit_cast<float>(m_measures[measure]) : 0.0f; }
    void SetInt(int measure, int value)
    {
        if (IsMeasure(measure)) m_measures[measure] = std::bit_cast<std::uint32_t>(value);
    }
    void SetFloat(int measure, float value)
    {
        if (IsMeasure(measure)) m_measures[measure] = std::bit_cast<std::uint32_t>(value);
    }
    // The measure as its kind holds it; 0 for an index outside 0..63.
    double GetValue(int measure) const;

    // Forms the combined measures from one security's evaluation (sums, largest, smallest)
    // and adds its counters; first: the first security, whose values start the smallest ones.
    void Combine(const CTradeTestEvl& security, bool first);
    // Net profit rate, annual return, win rate, success rate, trades and trades per year; the
    // caller sets the security and the parameter values.
    void GetSummary(SYSTRADE_EVL_ABS& summary) const;

    // Version, the 18-byte key (zeros without a security), measures 0-50. Reading takes a
    // 12-byte key from versions below 0x101, finds the security by it in the market store
    // and leaves measures 51-63 at 0.
    void Serialize(CArchive& ar) override;

    StkHandle m_pStk;
    CStkHisData* m_pHisData = nullptr;

    // Position per side (0 long, 1 short) and the run's state.
    float m_fQuantity[2] = {};
    float m_fCost[2] = {};        // per unit, with the opening fees
    float m_fAvgPrice[2] = {};
    int m_nEntryBar[2] = {-1, -1};
    float m_fEntryPrice[2] = {};
    int m_bExitHappened = 0;
    int m_nTradeBar = -1;
    int m_tStartTime = 0;
    int m_tEndTime = 0;
    int m_nStartIndex = 0;
    int m_nEndIndex = 0;
    // Signal statistics and holding bars, which the combined evaluation sums.
    int m_nSuccessCount = 0;
    int m_nWin5Days = 0;
    int m_nWin10Days = 0;
    int m_nWin20Days = 0;
    int m_nWinTargetDays = 0;
    int m_nHoldBars = 0;
    int m_nWinHoldBars = 0;
    int m_nLossHoldBars = 0;
    int m_nIdleRuns = 1;
    int m_nIdleRun = 0;

private:
    void StoreMeasures(CArchive& ar) const;
    void LoadMeasures(CArchive& ar);

    std::uint32_t m_measures[kMeasureCount] = {};
};
