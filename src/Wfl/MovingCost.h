// CMovingCost: how a security's traded volume (its chips) is spread over prices. Every bar adds
// its turnover evenly (or as a triangle) over the price rows it spans and lets the older chips
// decay by the same turnover. The formula runner keeps one for COST, WINNER, PPART, LWINNER and
// PWINNER (CalcFormula); the information panel's cost page keeps one and drives SetRange,
// Compute and the queries itself. One thread at a time; the bars must outlive a computation.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "BaseObject/HisData.h"
#include "Wfl/FncCalc.h"
#include "Wfl/WflLimits.h"

class CStk;

class CMovingCost {
public:
    CMovingCost();
    virtual ~CMovingCost();
    CMovingCost(const CMovingCost&) = delete;
    CMovingCost& operator=(const CMovingCost&) = delete;

    // --- the formula path ---
    // The function of calc.nFuncId over calc's bars into calc.pOut: the first valid index, -1 for
    // no value. The per-bar argument is pX (COST, WINNER) or pY (LWINNER, PWINNER, whose N is the
    // number at pX, as is PPART's); argIsSeries says it is a series whose first valid index is
    // calc.nFirst.
    int CalcFormula(tagFNC_CALC* calc, std::shared_ptr<CStk> stk, bool argIsSeries);

    // --- the panel path ---
    void SetStock(std::shared_ptr<CStk> stk) { m_spStk = std::move(stk); }
    void SetCapital(float capital) { m_fCapital = capital; }
    void SetBars(const tagHISDATA* bars, int count);
    // The range of bars (both inclusive) and the price grid over their span.
    void SetRange(int first, int last);
    // The bar on show; the grid keeps the span of the range.
    void SetLast(int last) { m_nLast = last; }
    void SetSnapshotMode(int mode) { m_nSnapshotMode = mode; }
    // Shape and decay coefficient, and the periods of the snapshot mode, from the program's set.
    void LoadSettings();
    void Compute();

    // --- queries on the current distribution ---
    float GetMaxDensity() const;
    float GetCostAtPercent(float percent) const;
    float GetWinnerRatio(float price) const;
    // Snapshot j's share of all chips.
    float GetSpanShare(int j) const;
    bool IsValid() const { return m_bValid; }
    int GetRows() const { return m_nRows; }
    float GetBase() const { return m_fBase; }
    double GetStep() const { return m_dStep; }
    float GetDensity(int row) const { return row >= 0 && row < m_nRows ? m_density[static_cast<size_t>(row)] : 0.0f; }
    float GetTotal() const { return m_fTotal; }
    // The share of the chips between the last two closes that the last bar moved through,
    // negative for a fall.
    float GetLastMoveShare() const { return m_fLastMoveShare; }
    int GetPeriodCount() const { return m_nPeriodCount; }
    // The rows the distribution may fill.
    int GetFirstRow() const { return m_nLowest; }
    int GetLastRow() const { return m_nHighest; }
    // A row before the bar on show added its chips, and the rows that bar spans (none before a
    // computation).
    float GetDensityBefore(int row) const;
    int GetLastBarRow() const { return m_lastChips.nRow; }
    int GetLastBarRowCount() const { return m_lastChips.nSpan; }
    int GetSnapshotMode() const { return m_nSnapshotMode; }
    int GetSpanCount() const { return static_cast<int>(m_snapshots.size()); }
    int GetSpanPeriods(int j) const { return j >= 0 && j < kChipSnapshots ? m_aPeriods[static_cast<size_t>(j)] : 0; }
    // Span j's rows; null when it starts before the distribution's first bar.
    const float* GetSpanDensities(int j) const;

private:
    // Where a bar lies on the grid and what it adds.
    struct tagBAR_CHIPS {
        int nRow;
        int nSpan;
        float fTurnover;
    };

    tagBAR_CHIPS BarChips(const tagHISDATA& bar, double spanRound) const;
    float Turnover(float volume) const;
    int RowOfPrice(float price) const;
    float ArgumentAt(int i) const;
    bool HasArgumentAt(int i) const;

    int CalcPart(const tagFNC_CALC& calc, int n);
    void ComputeMoving(int n);
    void WriteOutput(int i, int n);
    void RemoveBarChips(int j, int n);
    void Decay(float factor, int from, int to);
    void AddChips(const tagBAR_CHIPS& chips, const tagHISDATA& bar);
    void AddTriangle(const tagBAR_CHIPS& chips, const tagHISDATA& bar);
    float AveragePrice(const tagHISDATA& bar) const;
    float LastMoveShare(int i, float turnover) const;
    void PlanSnapshots();
    void TakeSnapshots(int i, float factor);
    void FinishSnapshots();

    int m_nMode = 0;
    std::vector<float> m_density;
    std::shared_ptr<CStk> m_spStk;
    int m_nRows = 0;
    float m_fLow = 1;
    float m_fHigh = 10;
    float m_fBase = 1;
    double m_dStep = 0.1;
    float m_fTotal = 0;
    float m_fCapital = 0;
    const tagHISDATA* m_pBars = nullptr;
    int m_nBarCount = 0;
    int m_nFirst = 0;
    int m_nLast = -1;
    int m_nLowest = 0;
    int m_nHighest = 0;
    float* m_pOut = nullptr;
    float m_fArgument = 0;
    const float* m_pArgument = nullptr;
    int m_nArgFirst = 0;
    int m_nPeriod = 0;             // N of PPART, LWINNER and PWINNER
    bool m_bValid = false;
    int m_nSnapshotMode = 0;
    int m_nShape = 0;
    float m_fDecayCoef = 1.0f;
    float m_fLastMoveShare = 0;
    int m_nPeriodCount = 1;
    std::array<int, kChipSnapshots> m_aPeriods{};
    std::vector<std::vector<float>> m_snapshots;
    std::array<int, kChipSnapshots> m_aSnapshotBars{};
    int m_nNextSnapshot = -1;
    std::vector<tagBAR_CHIPS> m_barChips;  // LWINNER: what each bar added
    tagBAR_CHIPS m_lastChips{0, 0, 0.0f};  // the panel path: what the bar on show added
    std::vector<float> m_before;           // and the rows before it did
};
