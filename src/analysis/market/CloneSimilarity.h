// CCloneSimilarity: the similarity search's engine, without windows. Built on a pattern's bars
// (a template's, or a stretch of them), it compares the pattern's closes and volumes with the
// latest bars of each security of the same period: t = min(pattern bars, security bars) values
// of each, when the security has more than half the pattern's bar count; the similarity is the
// formula engine's CalcCorrelation of the two series. Day bars come from the securities' cached
// bars (CStk::GetLatestDayBars), other periods from CStk::GetPeriodData, ex-rights adjusted.
// The engine keeps copies of the pattern's values, so the bars may go after construction. One
// engine per thread; user-interface thread while it reads the store's securities.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analysis/market/CloneValue.h"

class CStk;
class CStkBlock;
class CStkHisData;

class CCloneSimilarity {
public:
    // Header columns of the result list, the keys of SortRows.
    enum ESortColumn { kSortByCode, kSortByPrice, kSortByVolume };

    explicit CCloneSimilarity(const CStkHisData& pattern);
    ~CCloneSimilarity();

    int GetPeriod() const { return m_nPeriod; }
    int GetBarCount() const { return static_cast<int>(m_closes.size()); }

    // Fills the row of its security. False, the row left as it was, for a security without
    // bars of the period or with no more than half the pattern's bar count.
    bool Compare(tagCLONE_VALUE& row);
    // Compare for every row in order, step after each; then the rows sorted by price similarity.
    void CompareAll(std::vector<tagCLONE_VALUE>& rows, const std::function<void()>& step = {});

    // One row per member of each block, block by block in member order: a security in two
    // blocks has two rows.
    static std::vector<tagCLONE_VALUE> MakeRows(const std::vector<CStkBlock*>& blocks);
    // By code ascending (byte order), or by the price or volume similarity highest first, rows
    // without one last; equal keys keep their order.
    static void SortRows(std::vector<tagCLONE_VALUE>& rows, ESortColumn column);
    // CalcCorrelation of the t values, or kCorrNoValue when x's are all equal.
    static float Similarity(const float* x, const float* y, int t);

private:
    // The security's latest bars of the period, in m_latest or the result; null when none.
    const CStkHisData* LatestBars(CStk& stk, std::unique_ptr<CStkHisData>& built);

    int m_nPeriod;
    int m_nMinuteBars;            // minute bars asked for below day periods
    std::vector<float> m_closes;  // the pattern's, oldest first
    std::vector<float> m_volumes;
    std::vector<float> m_y;       // the security's values of one series, reused
    std::unique_ptr<CStkHisData> m_pLatest;  // the room the day bars are read into, reused
};
