// CRangeStat: the statistics of a stretch of bars (or of ticks kept as bars) that the range
// statistics show: how many, the first and last time, open, high, low, close, the change and
// its per cent over the close before the stretch (the first open when there is none), the
// amplitude (high less low over that same base, per cent), and the volume and amount totals.
// A plain value.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"

class CStkHisData;

class CRangeStat {
public:
    // Bars first..last, cut to the array; empty when nothing is left.
    void Calc(const CStkHisData& bars, int first, int last);
    // The bars whose time lies in from..to.
    void CalcTimes(const CStkHisData& bars, time32_t from, time32_t to);

    float Change() const { return m_fClose - m_fBase; }
    // 0 without a base.
    float ChangePercent() const;
    float Amplitude() const;
    // The rows the dialog lists: label and value, prices with that many decimals, times with
    // the clock when intraday.
    std::vector<std::pair<std::string, std::string>> Rows(int decimals, bool intraday) const;

    int m_nBars = 0;
    time32_t m_tFirst = 0;
    time32_t m_tLast = 0;
    float m_fBase = 0.0f;  // the close before the range, else the first open
    float m_fOpen = 0.0f;
    float m_fHigh = 0.0f;
    float m_fLow = 0.0f;
    float m_fClose = 0.0f;
    double m_dVolume = 0.0;
    double m_dAmount = 0.0;
};
