/*
 * Turns numbers into display text, rounds them and reads them back. The formatters choose a number
 * of decimals from the value's size, its kind or a count given by the caller, then print with
 * printf formats. Some rounding is built on the text: RoundSignificantDigits scales the value and
 * calls RoundFloatDecimals, which prints with FormatFloatTrim and parses the result.
 * RoundFloatToInt in turn serves FormatFloatAuto, through WithinStep.
 */
#include "foundation/NumberText.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"

namespace {

constexpr size_t kMaxNumberChars = 19;

// A negative value that rounds to zero prints without its sign.
std::string DropNegativeZero(std::string text)
{
    // "-0.00" holds nothing but these characters and becomes "0.00"; "-0.01" has a 1 and keeps its
    // sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FixedText(double value, int decimals)
{
    return DropNegativeZero(FormatStdString("%.*f", decimals, value));
}

// True when value * scale lies within the tolerance of a whole number, so that the decimals of
// that scale are enough.
bool WithinStep(float value, float scale, float tolerance)
{
    const float scaled = value * scale;
    return std::fabs(static_cast<float>(RoundFloatToInt(scaled)) - scaled) < tolerance;
}

}  // namespace

std::string FormatFloatAuto(float value)
{
    // The tolerances grow with the scale, so each step allows the same 0.00001 in the value
    // itself. 2.5 fails here (3 - 2.5 = 0.5) and passes at scale 10 (25), giving "2.5".
    if (WithinStep(value, 1, 0.00001f)) return FormatStdString("%.0f", value);
    if (WithinStep(value, 10, 0.0001f)) return FormatStdString("%.1f", value);
    if (WithinStep(value, 100, 0.001f)) return FormatStdString("%.2f", value);
    if (WithinStep(value, 1000, 0.01f)) return FormatStdString("%.3f", value);
    return FormatStdString("%.4f", value);
}

std::string FormatFloatList(int count, const float* values)
{
    if (count <= 0)
        return {};
    std::string text = "(";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        // With null values a count of 3 gives "(,,)".
        if (values) text += FormatFloatAuto(values[i]);
    }
    return text + ")";
}

// Does not test for null as FormatFloatList does: values must point to at least count numbers when
// count is above 0.
std::string FormatFloatListText(const float* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += FormatFloatAuto(values[i]) + ";";
    return text;
}

std::string FormatIntList(const int* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(values[i]) + ";";
    return text;
}

std::string FormatPriceText(float value, int wholeFrom, int oneDecimalFrom)
{
    const float magnitude = std::fabs(value);
    if (magnitude >= static_cast<float>(wholeFrom))
        return FormatStdString("%.0f", std::trunc(value));
    if (magnitude >= static_cast<float>(oneDecimalFrom))
        return FormatStdString("%.1f", value);
    return FormatStdString("%.2f", value);
}

std::string FormatVolumeText(float value, int kind)
{
    // The limits differ by sign: 999.9 and -99.9, both five characters long, still show their
    // decimal.
    if (kind == 4 && (value >= 1000 || value <= -100)) return FormatStdString("%.0f", value);
    if (kind == 4 && value > 0 && value < 10) return FormatStdString("%.2f", value);
    return FormatStdString("%.1f", value);
}

std::string FormatValueText(float value, int kind)
{
    if (kind == 4 && (value >= 1000 || value <= -100)) return FormatStdString("%.0f", value);
    // Must stay ahead of the next test, which also accepts kind 4: there 5 gives "5.00" here,
    // while -5 falls through to "-5.000".
    if (kind == 4 && value > 0 && value < 10) return FormatStdString("%.2f", value);
    if (kind >= 4 && std::fabs(value) < 10) return FormatStdString("%.3f", value);
    if (kind == 5 && (value >= 10000 || value <= -1000)) return FormatStdString("%.0f", value);
    return FormatStdString("%.1f", value);
}

std::string FormatPercentText(float value)
{
    return FormatStdString("%.2f", value);
}

std::string FormatFloatDec(float value, int decimals)
{
    return FormatStdString("%.*f", decimals, value);
}

std::string FormatFloatTrim(float value, int decimals)
{
    if (decimals < 0)
        return FormatStdString("%f", value);
    std::string text = FixedText(value, decimals);
    // Without a point the zeros belong to the number, as in "100". With one, "2.50" becomes "2.5",
    // and "3.00" becomes "3." and then "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return DropNegativeZero(text);
}

std::string FormatDoubleDec(double value, int decimals)
{
    if (std::fabs(value) < FLT_MIN)
        return "0";
    return FixedText(value, decimals < 0 ? 0 : decimals);
}

std::string IntToStr(long value) { return std::to_string(value); }
std::string IntToStrEx(long value) { return std::to_string(value); }
std::string UIntToStr(unsigned long value) { return std::to_string(value); }
std::string UIntToStrEx(unsigned long value) { return std::to_string(value); }
std::string UShortToStr(unsigned value) { return std::to_string(value & 0xFFFF); }

char HexDigit(BYTE value)
{
    return "0123456789ABCDEF"[value & 0x0F];
}

int RoundFloatToInt(float value)
{
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting a value outside int's range is
    // undefined; -2147483648 itself fits and passes.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value < -2147483648.0f) return INT_MIN;
    // The sum is formed in double: in float, the largest value below 0.5 plus 0.5 would round up
    // to 1.
    const double v = value;
    // Truncating v + 0.5 (v - 0.5 below 0) is the floor (ceiling) of the sum, without a call.
    return static_cast<int>(v > 0 ? v + 0.5 : v - 0.5);
}

LONGLONG RoundDoubleToInt64(double value)
{
    if (std::isnan(value)) return 0;
    // The sums that round beyond the int range; inside it truncation rounds as above.
    if (value >= 2147483647.5) return INT_MAX;
    if (value <= -2147483648.5) return INT_MIN;
    return static_cast<LONGLONG>(value > 0 ? value + 0.5 : value - 0.5);
}

double RoundFloatDecimals(float value, int decimals)
{
    // Rounding by way of the text gives the same digits the user sees; a negative count rounds to
    // six decimals.
    return std::strtod(FormatFloatTrim(value, decimals).c_str(), nullptr);
}

float RoundSignificantDigits(float value, int digits)
{
    const float magnitude = std::fabs(value);
    // Zero and infinity have no finite log10, so no scale could be computed for them.
    if (digits <= 0 || magnitude == 0 || !std::isfinite(magnitude))
        return value;
    // The scale brings the magnitude to a fraction from 0.1 up to 1, where decimals are
    // significant digits: 1234 with 2 digits has scale 10000, 0.1234 rounds to 0.12, and the
    // result is 1200.
    const double scale = std::pow(10.0, std::floor(std::log10(magnitude)) + 1);
    const double rounded = scale * RoundFloatDecimals(static_cast<float>(magnitude / scale), digits);
    return static_cast<float>(value < 0 ? -rounded : rounded);
}

int GetPowerOfTenDigits(float value, int n)
{
    const double power = std::pow(10.0, n);
    if (value < power)
        return 0;
    // The 0.1 makes up for a logarithm just under a whole number, and also lifts values close
    // below the next power: with n = 1, 5000 gives 2 (2.70 + 0.1) but 8000 gives 3 (2.90 + 0.1).
    return static_cast<int>(std::log10(value / power) + 0.1);
}

float StrToFloat(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::vector<int> ParseIntList(const std::string& text, int max)
{
    std::vector<std::string> pieces;
    SplitString(text, pieces, ";");
    std::vector<int> values;
    // A max of 0 or less gives an empty list. A piece that does not begin with a number is kept as
    // 0, so later values hold their positions.
    for (size_t i = 0; i < pieces.size() && static_cast<int>(i) < max; ++i)
        values.push_back(static_cast<int>(std::strtol(pieces[i].c_str(), nullptr, 10)));
    return values;
}

std::vector<float> ParseFloatList(const std::string& text, int max)
{
    std::vector<std::string> pieces;
    SplitString(text, pieces, ";");
    std::vector<float> values;
    for (size_t i = 0; i < pieces.size() && static_cast<int>(i) < max; ++i)
        values.push_back(StrToFloat(pieces[i]));
    return values;
}

// Collects one number at a time and counts those completed. For "A 1,234.5 (-2%)" and index 1, the
// space after 1234.5 raises finished to 1, the "%" ends "-2" with finished equal to index, and the
// result is -2.
float ExtractNumber(const std::string& text, int index)
{
    std::string number;
    bool hasPoint = false;
    int finished = 0;
    for (char c : text) {
        const bool isDigit = c >= '0' && c <= '9';
        // A second point or an inner "-" ends the number and is used up by that: "5-3" holds 5 and
        // 3, not -3.
        if (isDigit || (c == '.' && !number.empty() && !hasPoint) || (c == '-' && number.empty())) {
            // Characters over the limit are passed over without ending the number, so a long run
            // of digits still counts as one.
            if (number.size() < kMaxNumberChars) number += c;
            hasPoint = hasPoint || c == '.';
            continue;
        }
        if (c == ',' || number.empty())
            continue;
        if (number != "-") {  // a lone "-" is a dash, not a number
            if (finished == index)
                break;
            ++finished;
        }
        number.clear();
        hasPoint = false;
    }
    // A number that runs to the end of the text is not counted in the loop, so finished still
    // equals its own index here. A negative index never matches and gives 0.
    if (finished != index || number.empty() || number == "-")
        return 0;
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}
