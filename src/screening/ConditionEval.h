// The per-bar evaluators of a condition's comparison (CConditionParam) that screening,
// back-tests, alerts and the analysis tools share: an indicator line against numbers or other
// output lines, and a single financial value. Marks are the caller's int array indexed by bar
// (1 holds, 0 not); only bars of the given range are written. Stateless and allocation-free.
#pragma once

class CConditionParam;
class CDataArray;
class CStk;

// Comparison codes 0-7 of the line over bars first..last. An operand line is output
// int(value + 0.1) of the run's outputs (null for an output that is not numeric); one that is
// missing, not numeric or without a valid value writes nothing. The range is raised to the bars
// where every series used is valid (and, for crossings, the bar before; for codes 6 and 7 the
// `first` bars before) and cut to the series' length.
// Without a window (windowTo < 1) each bar of the range gets 1 or 0. With one, a bar whose
// comparison held at some bar from i - windowTo to i - windowFrom gets 1 and the others keep
// their marks (the caller clears the range first).
void EvalLineCondition(const CConditionParam& comparison, int* pMarks, const CDataArray* pLine, int first, int last,
                       int nOutputs, const CDataArray* const* pOutputs, int windowFrom, int windowTo);

// 1 when the value satisfies comparison 0-3 (3 is strictly between first and second); 0 for
// the other codes. The operands are numbers here.
int EvalFinanceCondition(const CConditionParam& comparison, float value);

// The security's financial item that the comparison's line field names: item n is word n + 1 of
// the finance record (word 0 is the record's date). 0 without a security.
float GetConditionFinanceValue(const CConditionParam& comparison, const CStk* stk);
