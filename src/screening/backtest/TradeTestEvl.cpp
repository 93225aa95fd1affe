/*
 * Holds the parts of an evaluation that work on whole sets of measures: merging securities,
 * extracting a summary and storing. The kMeasures table drives the merging, telling for each slot
 * whether its bits are an int or a float and which rule applies. Combine is meant to be called
 * once per security on an evaluation that starts at zero, with first set on the first call only.
 * Storing and loading must agree field by field, since the archive holds plain bytes without
 * names.
 */
#include "screening/backtest/TradeTestEvl.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "BaseObject/StkData.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "screening/backtest/TradeTestRecords.h"

IMPLEMENT_SERIAL(CTradeTestEvl, CBaseObject, 1)

double CTradeTestEvl::GetValue(int measure) const
{
    if (!IsMeasure(measure)) return 0;
    // The table decides how the slot's bits are read; reading a float slot as an int would give
    // its bit pattern, not its value. A double holds both kinds exactly.
    return kMeasures[measure].bInt ? GetInt(measure) : static_cast<double>(GetFloat(measure));
}

void CTradeTestEvl::Combine(const CTradeTestEvl& security, bool first)
{
    for (int m = 0; m < kMeasureCount; ++m) {
        const tagMEASURE_INFO& info = kMeasures[m];
        if (info.combine == EMeasureCombine::None) continue;
        const double mine = GetValue(m);
        const double theirs = security.GetValue(m);
        // Taking the security's value is the starting point for a smallest measure. Without it the
        // initial zero would win: 250 and 180 test bars give 250, then 180, instead of 0.
        double value = theirs;
        if (info.combine == EMeasureCombine::Sum)
            value = mine + theirs;
        else if (info.combine == EMeasureCombine::Max)
            value = std::max(mine, theirs);
        else if (!first)
            value = std::min(mine, theirs);
        if (info.bInt)
            SetInt(m, static_cast<int>(value));
        else
            SetFloat(m, static_cast<float>(value));
    }
    // These counters lie outside the measure slots, so the loop above does not reach them.
    m_nSuccessCount += security.m_nSuccessCount;
    m_nWin5Days += security.m_nWin5Days;
    m_nWin10Days += security.m_nWin10Days;
    m_nWin20Days += security.m_nWin20Days;
    m_nWinTargetDays += security.m_nWinTargetDays;
    m_nHoldBars += security.m_nHoldBars;
    m_nWinHoldBars += security.m_nWinHoldBars;
    m_nLossHoldBars += security.m_nLossHoldBars;
}

void CTradeTestEvl::GetSummary(SYSTRADE_EVL_ABS& summary) const
{
    // Clears a security left in a reused record, which would otherwise be taken for that
    // security's result.
    summary.pStk.reset();
    summary.fNetProfitRate = GetFloat(EVL_NET_PROFIT_RATE);
    summary.fAnnualReturn = GetFloat(EVL_ANNUAL_RETURN);
    summary.fWinRate = GetFloat(EVL_WIN_RATE);
    summary.fSuccessRate = GetFloat(EVL_SUCCESS_RATE);
    summary.nTrades = GetInt(EVL_TRADES);
    summary.fTradesPerYear = GetFloat(EVL_TRADES_PER_YEAR);
}

void CTradeTestEvl::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreMeasures(ar);
    else
        LoadMeasures(ar);
}

void CTradeTestEvl::StoreMeasures(CArchive& ar) const
{
    ar << kVersion;
    char key[kStkKeyBytes] = {};
    if (m_pStk) WriteStkKey(key, sizeof(key), *m_pStk);
    ar.Write(key, sizeof(key));
    // The slots go out as one raw block of 51 * 4 = 204 bytes, so the order of the first 51
    // measures is part of the file format.
    ar.Write(m_measures, kStoredMeasureCount * sizeof(m_measures[0]));
}

void CTradeTestEvl::LoadMeasures(CArchive& ar)
{
    UINT version = 0;
    ar >> version;
    char key[kStkKeyBytes] = {};
    // The key's length depends on the version, which therefore has to be read first; a wrong
    // length would shift the measures after it.
    const UINT keyBytes = version < kVersion ? kStkShortKeyBytes : kStkKeyBytes;
    ar.Read(key, keyBytes);
    const std::string label = ReadCp950Field(key, keyBytes);
    const CStkData* store = GetStkData();
    m_pStk = store != nullptr && !label.empty() ? store->FindStkById(label) : nullptr;
    // The read below fills only the stored slots, so old values in the others must be cleared
    // first.
    std::memset(m_measures, 0, sizeof(m_measures));
    ar.Read(m_measures, kStoredMeasureCount * sizeof(m_measures[0]));
}
