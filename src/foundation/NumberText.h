// Numbers to display text and back, and rounding. Stateless and thread-safe. The thresholds and
// tolerances are those the quote lists, charts and option files show with.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

// The fewest decimals, 0 to 4, that represent the value.
std::string FormatFloatAuto(float value);
// "(v1,v2,...)" by FormatFloatAuto; "" when count <= 0; null values leave only the separators.
std::string FormatFloatList(int count, const float* values);
// "v1;v2;...;" by FormatFloatAuto, and by "%d" for the integer form.
std::string FormatFloatListText(const float* values, int count);
std::string FormatIntList(const int* values, int count);
// Whole number (truncated) from wholeFrom up, one decimal from oneDecimalFrom up, else two.
std::string FormatPriceText(float value, int wholeFrom, int oneDecimalFrom);
std::string FormatVolumeText(float value, int kind);
std::string FormatValueText(float value, int kind);
std::string FormatPercentText(float value);
// Exactly that many decimals ("%.<n>f"); a negative count gives six.
std::string FormatFloatDec(float value, int decimals);
// Rounded to the decimals, trailing zeros and a trailing point removed; a negative count
// gives "%f" untrimmed.
std::string FormatFloatTrim(float value, int decimals);
// Rounded to exactly the decimals (a negative count counts as 0); magnitudes below FLT_MIN
// give "0".
std::string FormatDoubleDec(double value, int decimals);
std::string IntToStr(long value);
std::string IntToStrEx(long value);
std::string UIntToStr(unsigned long value);
std::string UIntToStrEx(unsigned long value);
std::string UShortToStr(unsigned value);  // the low 16 bits
char HexDigit(BYTE value);                // '0'..'9', 'A'..'F' of the low four bits

// Half away from zero; NaN gives 0; outside the int range the nearest limit.
int RoundFloatToInt(float value);
LONGLONG RoundDoubleToInt64(double value);
// Through FormatFloatTrim and back.
double RoundFloatDecimals(float value, int decimals);
// digits <= 0 (and 0, NaN, infinities) give the value unchanged.
float RoundSignificantDigits(float value, int digits);
// 0 when value < 10^n, else the integer part of log10(value / 10^n) + 0.1.
int GetPowerOfTenDigits(float value, int n);

// strtod; 0 for a text that does not begin with a number.
float StrToFloat(const std::string& text);
// The first (at most max) values of a ";" list text.
std::vector<int> ParseIntList(const std::string& text, int max);
std::vector<float> ParseFloatList(const std::string& text, int max);
// The index-th (from 0) number of a free text: digits with one ".", a leading "-", ","
// skipped; 0 when the text has fewer numbers. Digits past the 19th character are dropped.
float ExtractNumber(const std::string& text, int index);
