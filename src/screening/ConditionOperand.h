// The comparisons of a condition as the dialogs offer them: their names, which of them take a
// second operand, and an operand read from a list of lines with a typed number beside it.
#pragma once

#include <string>

constexpr int kConditionCompares = 8;      // "大於" .. "保持", strings 63311 + code
constexpr int kCompareBetween = 3;         // "介於"
constexpr int kLastLineFirstOperand = 5;   // the comparisons above count periods first

std::string CompareName(int compare);
// The comparisons with two operands: between, and the two that count periods before a cross.
bool CompareTakesTwo(int compare);
// The operand of a combo: its selected line (selected >= 0), else the number typed; false when
// a line may not stand there or is the output line itself.
bool ReadConditionOperand(int selected, const std::string& typed, bool lineAllowed, int outputLine, int& isLine,
                          float& value);
