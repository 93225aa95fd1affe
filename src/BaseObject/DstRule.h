// CDstRule: a daylight-saving rule and the window (first and last date, both inclusive) of one
// year. A value type; IsInDst works out the window of any other year itself and changes
// nothing, so one rule may be read from any number of threads.
#pragma once

#include "platform/base/WinTypes.h"

class CDstRule {
public:
    enum : DWORD { dstNone = 0, dstUsa = 1, dstEur = 2 };

    explicit CDstRule(DWORD type = dstNone) : m_type(type) {}

    // Holds the window of the year; year 0 holds none.
    void CalcYear(int year);
    bool IsInDst(int yyyymmdd) const;

    DWORD m_type;
    WORD m_year = 0;
    int m_start = 0;  // yyyymmdd, 0 when the year has no daylight saving
    int m_end = 0;

private:
    static void WindowOf(DWORD type, int year, int& start, int& end);
};

// The rule a session's dst value names (0 none, 1 USA, 2 EUR); another value gives none.
const CDstRule& GetDstRule(int dst);
