// CChartHints: the texts a chart window shows while the pointer rests or the crosshair moves: the
// crosshair's time label, a formula title's and a candle's hint, the cut usage note. Pure text
// work on the values given; user-interface thread.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

class CSeriesGroup;
class CStk;
class CStkHisData;

class CChartHints {
public:
    static constexpr const char* kEmptyValue = "--";      // a missing time or value
    static constexpr const char* kCutMark = "...(以下省略)";
    static constexpr int kNoteLineLimit = 100;
    static constexpr int kNoteLimit = 1001;
    static constexpr time32_t kFirstRealTime = 864800;   // earlier times are missing ones

    // The time label of a K-line bar: the date with the weekday for periods 8..12, day and time
    // to the second for ticks and seconds (2, 14), else month, day and time.
    static std::string BarTimeLabel(time32_t t, int nPeriod);
    // The time label of the intraday chart's minute nMinute: "%m/%d %H:%M" while a day is
    // recalled, else "%H:%M(n)".
    static std::string MinuteTimeLabel(time32_t t, int nMinute, BOOL bRecall);
    // The usage note up to the first character that makes a line longer than 100 characters or
    // after the 1001st, with the cut mark when anything was cut. Characters, not bytes.
    static std::string CutUsageNote(const std::string& note);
    // The formula's name with the group's values and its description, its group and its note.
    static std::string FormulaTitleHint(const CSeriesGroup& group);
    // Bar i of the candles; empty (nothing to show) without a reference price. bDisable: the
    // bar has no time and the tip goes off.
    static std::string CandleHint(const CStk& stk, const CStkHisData& bars, int i, int nPeriod, BOOL& bDisable);
};
