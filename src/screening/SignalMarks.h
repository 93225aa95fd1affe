// Per-bar marks of a signal formula's output: 1 where the line is positive, written into an int
// array indexed by bar that the caller owns and clears. Stateless.
#pragma once

class CDataArray;

// Bars first..last (raised to the series' first valid index) where the series is above
// 0.00001, or, with a window (to >= 1), was so at some bar from i - to to i - from. A missing
// series or one without a valid value writes nothing; nothing is ever set to 0.
void MarkSignalBars(int* pMarks, const CDataArray* pSeries, int first, int last, int windowFrom, int windowTo);
