// The orders of the trading-system result lists: series by a column, tests by their best value.
// A negative result puts a first, a positive one b, 0 keeps them.
#pragma once

class CTradeSeries;
class CTradeSysTest;

// Columns: 0 security name, 1 parameter text (both without regard to case), 2 period change,
// 3 total profit, 4 average profit, 5 profit without the largest win, 6 average win, 7 average
// loss, 8 largest win, 9 largest loss, 10 trades, 11 winning trades, 12 losing trades,
// 13 profit/loss coefficient; any other column gives 0.
int CompareSeriesAscending(const CTradeSeries* a, const CTradeSeries* b, int column);
int CompareSeriesDescending(const CTradeSeries* a, const CTradeSeries* b, int column);
// Tests with results first, the larger best value first among them.
int CompareTestsByBest(const CTradeSysTest* a, const CTradeSysTest* b);
