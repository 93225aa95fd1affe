// The investment calculator's number fields: a small arithmetic expression ("35.5*1.07",
// "(120+118)/2") of numbers with decimals, + − × ÷ (also * and /), unary minus and parentheses,
// blanks ignored. No exponents, names or functions. Any thread.
#pragma once

#include <string_view>

// The longest expression, in characters.
constexpr int kMaxCalcExpressionChars = 256;

// The value of the expression; false for a malformed one, one too long, a division by zero
// and a result that is not finite (value then unchanged).
bool EvaluateCalcExpression(std::string_view text, double& value);
