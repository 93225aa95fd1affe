// CStk: the text and colour of the quote fields, and the finance values as text.
#include "BaseObject/Stk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <initializer_list>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PriceFormat.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkOptions.h"
#include "foundation/StdStringHelpers.h"

namespace {

bool IsOneOf(int field, std::initializer_list<int> fields)
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

bool IsPriceField(int n)
{
    return IsOneOf(n, {3, 4, 5, 6, 7, 11, 20, 21, 28, 29, 30, 34, 35, 36, 45, 46, 49, 50, 53, 54, 57});
}

bool IsVolumeField(int n)
{
    return IsOneOf(n, {8, 9, 18, 19, 25, 26, 27, 31, 32, 33, 38, 41, 43, 44, 47, 48, 58});
}

// The order-book words that an index uses for market statistics, or not at all.
bool IsIndexBlankField(int n)
{
    return (n >= 25 && n <= 36) || (n >= 41 && n <= 50);
}

// Tells a real zero from missing data: a change of 0 is shown for a traded security and left blank
// for one without trades.
bool Traded(const tagSTK_REPORT& r)
{
    return r.fLast > FLT_MIN || r.fVolume > 0;
}

// Writes the lowest eight bits from high to low, so 160 becomes \"+ - + - - - - - \". The first
// sign is the 0x80 bit that GetFieldColor tests for field 9.
std::string DirectionText(float direction)
{
    const int bits = static_cast<int>(direction);
    std::string text;
    for (int bit = 7; bit >= 0; --bit) text += (bits >> bit) & 1 ? "+ " : "- ";
    return text;
}

// The digits hold hours, minutes and seconds: 93005 becomes 09:30:05. Zero, negative values and
// 240000 give an empty text.
std::string ClockText(int hhmmss)
{
    if (hhmmss <= 0 || hhmmss == 240000) return std::string();
    return FormatStdString("%02d:%02d:%02d", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
}

}  // namespace

// The first source that has an answer wins: the class settings, the security's own value if not
// negative, then the category terms. A currency rate without the first two goes by its size.
int CStk::GetPriceDecimals() const
{
    const CStkMarketBase* market = GetMarket();
    if (market && market->GetConfig() && m_pClass)
        if (const CMktClassCfg* cls = GetClassInfo()) return cls->m_decimals;
    if (m_nOwnDecimals >= 0) return m_nOwnDecimals;
    if (GetKind() != STK_KIND_FX) {
        tagSTK_CATEGORY terms;
        GetCategoryTerms(terms);
        return terms.nDecimals;
    }
    const tagSTK_REPORT r = CopyReport();
    // The larger of the two still gives a usable size before the first trade, when the last price
    // is 0. A rate of 1.25 gets four decimals, 31.5 three and 145 two.
    const float p = std::max(r.fLast, r.fPrevClose);
    return p < 10 ? 4 : p < 100 ? 3 : p < 1000 ? 2 : 1;
}

std::string CStk::GetPriceFormat() const
{
    // The doubled percent sign survives the formatting, so two decimals yield the format \"%.2f\".
    return FormatStdString("%%.%df", GetPriceDecimals());
}

// A class with fractional prices ignores the given format. Otherwise format must take exactly one
// floating-point value.
std::string CStk::FormatPrice(float price, int gapWidth, const char* format) const
{
    if (m_pClass)
        if (const CMktClassCfg* cls = GetClassInfo(); cls && cls->m_fractional)
            return FormatFracPrice(*cls, price, gapWidth);
    // Held in a named string because c_str() must stay valid through the next call.
    const std::string own = format ? std::string() : GetPriceFormat();
    return FormatStdString(format ? format : own.c_str(), price);
}

// Handles the fields whose rules also hold for an index, then leaves the rest to FormatFieldText.
// The index blanking comes last, so a negative field 26 or 32 shows as \"-\" for an index too.
std::string CStk::FormatField(int n, const tagSTK_REPORT* record) const
{
    const tagSTK_REPORT& r = RecordOr(record);
    const float v = GetReportFloat(r, n);
    if ((n == 26 || n == 32) && v < 0) return "-";
    if ((n == 12 || n == 37) && r.fLast <= FLT_MIN) return std::string();
    if (n == 12) return FormatPrice(v, 2);
    if (n == 37) {
        // For futures this field is a signed difference, as in CalcRangeReport, so it keeps its
        // sign and gets no percent mark.
        if (IsFuturesLike()) return FormatStdString("%+.0f", v);
        return v > FLT_MIN ? FormatStdString("%.2f%%", v) : std::string();
    }
    // Read from nBookTime as a whole number, not from the float v.
    if (n == 56) return ClockText(r.nBookTime);
    const std::string text = FormatFieldText(n, r);
    return IsIndex() && IsIndexBlankField(n) ? std::string() : text;
}

// The rules after the ones that hold for indexes too.
std::string CStk::FormatFieldText(int n, const tagSTK_REPORT& r) const
{
    // The tests down to field 52 decide for themselves whether a zero is shown. They must stay
    // above the general zero check, which would blank them.
    const float v = GetReportFloat(r, n);
    if (n == 13 || n == 14) return Traded(r) ? FormatStdString("%.2f%%", v) : std::string();
    if (n == 22 || n == 23) return Traded(r) ? FormatStdString("%.0f", v) : std::string();
    if (n == 15 || n == 16) {
        // A zero is shown when the book holds volume on either side, as the sides may simply
        // balance; with an empty book the field is blank.
        if (std::fabs(v) < FLT_MIN && r.fBidVolumeSum + r.fAskVolumeSum < FLT_MIN) return std::string();
        return FormatStdString(n == 16 ? "%.0f" : "%.2f%%", v);
    }
    // A zero is hidden until there have been five ticks, while any other value is shown at once.
    if (n == 24) return std::fabs(v) <= FLT_MIN && r.fTickCount < 5 ? std::string() : FormatStdString("%.2f%%", v);
    if (n == 40) return DirectionText(v);
    if (n == 51 || n == 52) return r.fTickCount > 1 ? FormatStdString(n == 52 ? "%.2f" : "%.0f", v) : std::string();
    // From here on a zero means no data and gives an empty text.
    if (std::fabs(v) <= FLT_MIN) return std::string();
    if (IsPriceField(n)) return FormatPrice(v, 2);
    if (IsVolumeField(n)) return FormatStdString("%.0f", v);
    // For example, 1234567 is shown as 123 for an ordinary security and in full for futures.
    if (n == 10) return FormatStdString("%.0f", IsFuturesLike() ? v : v / 10000);  // else in ten-thousands
    if (n == 42) return IsFuturesLike() ? FormatPrice(v, 2) : FormatStdString("%.0f", v);
    return FormatStdString("%.2f", v);
}

std::string CStk::FormatFieldTo(int n, const tagSTK_REPORT* record) const
{
    // An average price is left blank for futures that do not provide one.
    if (n == 11 && IsFuturesLike() && !HasAvgPrice()) return std::string();
    return FormatField(n, record);
}

// Prices are coloured against the previous close and changes against zero, while the two sides of
// the book have fixed colours. Fields in none of the lists get the plain text colour.
COLORREF CStk::GetFieldColor(int n, const tagSTK_REPORT* record) const
{
    const tagSTK_OPTIONS options = GetStkOptions();
    const tagSTK_REPORT& r = RecordOr(record);
    const float v = GetReportFloat(r, n);
    if (IsOneOf(n, {4, 5, 6, 7, 11, 28, 29, 30, 34, 35, 36, 45, 46, 49, 50, 53, 54})) {
        // The small margin keeps float noise from colouring an unchanged price.
        if (v > r.fPrevClose + 0.00001f) return options.crRise;
        return v < r.fPrevClose - 0.00001f ? options.crFall : options.crUnchanged;
    }
    if (IsOneOf(n, {12, 14, 15, 16, 24})) {
        if (v > 1e-7f) return options.crRise;
        return v < -1e-7f ? options.crFall : options.crUnchanged;
    }
    if (IsOneOf(n, {18, 23, 25, 26, 27, 43, 44})) return options.crRise;
    if (IsOneOf(n, {19, 22, 31, 32, 33, 47, 48})) return options.crFall;
    if (n == 9) return static_cast<int>(r.fDirection) & 0x80 ? options.crRise : options.crFall;
    return options.crText;
}

std::string CStk::FormatFinanceValue(int n) const
{
    // An out-of-range number is moved to the nearest valid word, so the lookup below stays inside
    // the record.
    n = std::clamp(n, 0, kFinanceWords - 1);
    const tagFINANCE_DATA finance = CopyFinance();
    if (n == 0) {
        std::tm tm{};
        char date[16] = "";
        // If the time cannot be converted, date keeps its empty text.
        if (LocalTime32(finance.time, &tm)) std::strftime(date, sizeof(date), "%Y/%m/%d", &tm);
        return date;
    }
    const bool twoDecimals = n == 34 || (n >= 50 && n <= 54);
    return FormatStdString(twoDecimals ? "%.2f" : "%.0f", ::GetFinanceValue(finance, n));
}
