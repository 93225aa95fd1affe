#include "news/FinanceText.h"

#include <cfloat>
#include <ctime>
#include <iterator>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"

namespace {

constexpr time32_t kFirstReportDate = 86400;

// How a row computes its result from the finance words a, b, c and what it prints.
enum class ERatio {
    heading,        // the format alone
    quotient,       // F[a] / F[b] x scale, F[b] > 1; prints F[a], F[b], result
    stored,         // F[a] as stored; prints it
    days,           // 360 / F[a], F[a] > 0.0001; prints result
    overEquity,     // F[a] / (F[b] - F[c]) x scale, F[b] - F[c] > 1; prints F[a], F[b], F[c], result
    sumOver,        // (F[a] + F[b]) / F[c], F[c] > 1; prints F[a], F[b], F[c], result
    perShare,       // F[a] x 1000 / (股本 x 100), 股本 > 1 (x 100 > 100); prints both operands, result
    priceEarnings,  // price / F[a], F[a] > 0.0001; prints price, F[a], result
    shares,         // 股本 x 100; prints it
};

struct tagRATIO_ROW {
    const char* pszFormat;
    ERatio eKind;
    int a;
    int b;
    int c;
    double scale;
};

constexpr int kCapital = 20;  // 股本, in thousands: x 100 is the share count

// clang-format off
constexpr tagRATIO_ROW kRows[] = {
    {"\r\n 償債分析 \r\n", ERatio::heading, 0, 0, 0, 1},
    {" 流動比率 = 流動資產 ÷ 流動負債 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 5, 13, 0, 100},
    {" 負債比率 = 負債總額 ÷ 資產總額 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 19, 12, 0, 100},
    {" 現金比率 = 現金 ÷ 流動資產 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 4, 5, 0, 100},
    {" 速動比率 = %.2f%%\r\n", ERatio::stored, 51, 0, 0, 1},
    {" 利息保障倍數(累計) = %.2f%%\r\n", ERatio::stored, 52, 0, 0, 1},
    {"\r\n 經營獲利 \r\n", ERatio::heading, 0, 0, 0, 1},
    {" 營業毛利率 = 營業毛利 ÷ 營業收入 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 26, 24, 0, 100},
    {" 營業淨利率 = 營業淨利 ÷ 營業收入 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 28, 24, 0, 100},
    {" 稅前淨利率 = 稅前淨利 ÷ 營業收入 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 31, 24, 0, 100},
    {" 稅後淨利率 = 稅後淨利 ÷ 營業收入 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 33, 24, 0, 100},
    {" 稅前淨值報酬率 = 稅前淨利 ÷ (資產總額-負債總額) = %.0f ÷ (%.0f-%.0f) = %.2f%%\r\n", ERatio::overEquity, 31, 12, 19, 100},
    {" 稅後淨值報酬率 = 稅後淨利 ÷ (資產總額-負債總額) = %.0f ÷ (%.0f-%.0f) = %.2f%%\r\n", ERatio::overEquity, 33, 12, 19, 100},
    {" 總資產報酬率 = 稅前淨利 ÷ 資產總額 = %.0f ÷ %.0f = %.2f%%\r\n", ERatio::quotient, 31, 12, 0, 100},
    {" 固定資產周轉率 = 營業收入 ÷ 固定資產 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 24, 8, 0, 1},
    {" 應收帳款周轉率 = %.2f(倍)\r\n", ERatio::stored, 53, 0, 0, 1},
    {" 存貨周轉率 = %.2f(倍)\r\n", ERatio::stored, 54, 0, 0, 1},
    {" 應收帳款收現天數 = 360 ÷ 應收帳款周轉率 = %.2f(天)\r\n", ERatio::days, 53, 0, 0, 1},
    {" 存貨周轉天數 = 360 ÷ 存貨周轉率 = %.2f(天)\r\n", ERatio::days, 54, 0, 0, 1},
    {"\r\n 資本結構 \r\n", ERatio::heading, 0, 0, 0, 1},
    {" 負債對總資產比率 = 負債總額 ÷ 資產總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 19, 12, 0, 1},
    {" 股東權益對總資產比率 = 股東權益 ÷ 資產總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 23, 12, 0, 1},
    {" 負債對股東權益比率 = 負債總額 ÷ 股東權益 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 19, 23, 0, 1},
    {" 流動資產對總資產比率 = 流動資產 ÷ 資產總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 5, 12, 0, 1},
    {" 固定資產對總資產比率 = 固定資產 ÷ 資產總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 8, 12, 0, 1},
    {" 長期負債對總資產比率 = 長期負債 ÷ 資產總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 16, 12, 0, 1},
    {" 流動資產對總負債比率 = 流動資產 ÷ 負債總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 5, 19, 0, 1},
    {" 流動負債對總負債比率 = 流動負債 ÷ 負債總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 13, 19, 0, 1},
    {" 股東權益對固定資產比率 = 股東權益 ÷ 固定資產 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 23, 8, 0, 1},
    {" 長期資金對固定資產比率 = (長期負債 + 股東權益) ÷ 固定資產 = (%.0f + %.0f) ÷ %.0f = %.2f(倍)\r\n", ERatio::sumOver, 16, 23, 8, 1},
    {"\r\n 現金流量 \r\n", ERatio::heading, 0, 0, 0, 1},
    {" 現金流量比率 = 營業活動現金流量 ÷ 流動負債 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 35, 13, 0, 1},
    {" 每股現金流量 = 營業活動現金流量 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 35, 0, 0, 1},
    {" 營業活動現金流量對總負債比率 = 營業活動現金流量 ÷ 負債總額 = %.0f ÷ %.0f = %.2f(倍)\r\n", ERatio::quotient, 35, 19, 0, 1},
    {"\r\n 每股比率 \r\n", ERatio::heading, 0, 0, 0, 1},
    {" 每股營業收入 = 營業收入 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 24, 0, 0, 1},
    {" 每股營業淨利 = 營業淨利 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 28, 0, 0, 1},
    {" 每股稅前淨利 = 稅前淨利 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 31, 0, 0, 1},
    {" 每股稅後淨利 = 稅後淨利 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 33, 0, 0, 1},
    {" 每股負債 = 負債總額 ÷ 期末股本 = %.0f ÷ %.0f = %.2f(元)\r\n", ERatio::perShare, 19, 0, 0, 1},
    {" 本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = %.2f ÷ %.2f = %.2f(倍)\r\n", ERatio::priceEarnings, 50, 0, 0, 1},
    {" 期末股本 = %.0f(股)\r\n", ERatio::shares, 0, 0, 0, 1},
};
// clang-format on
static_assert(std::size(kRows) == 37 + 5);

// A quotient whose guard fails is 0; every result is printed as a float.
float Quotient(double numerator, double divisor, double least)
{
    return divisor > least ? static_cast<float>(numerator / divisor) : 0.0f;
}

// The report's words and the share price: the last price, else the previous close; 0 without
// either (the price-earnings row then prints 0, as a failed guard does).
struct tagFINANCE_INPUT {
    tagFINANCE_DATA data;
    float fPrice;

    double F(int word) const { return GetFinanceValue(data, word); }
};

std::string FormatRow(const tagRATIO_ROW& row, const tagFINANCE_INPUT& in)
{
    const double a = in.F(row.a), b = in.F(row.b), c = in.F(row.c);
    const double shares = in.F(kCapital) * 100;
    const char* format = row.pszFormat;
    switch (row.eKind) {
    case ERatio::heading: return format;
    case ERatio::quotient: return FormatStdString(format, a, b, Quotient(a * row.scale, b, 1));
    case ERatio::stored: return FormatStdString(format, a);
    case ERatio::days: return FormatStdString(format, Quotient(360, a, 0.0001));
    case ERatio::overEquity: return FormatStdString(format, a, b, c, Quotient(a * row.scale, b - c, 1));
    case ERatio::sumOver: return FormatStdString(format, a, b, c, Quotient(a + b, c, 1));
    case ERatio::perShare:
        return FormatStdString(format, a * 1000, shares, Quotient(a * 1000, shares, 100));
    case ERatio::priceEarnings:
        return FormatStdString(format, double{in.fPrice}, a, Quotient(in.fPrice, a, 0.0001));
    case ERatio::shares: return FormatStdString(format, static_cast<double>(static_cast<float>(shares)));
    }
    return {};
}

float SharePrice(const CStk& stk)
{
    const tagSTK_REPORT r = stk.CopyReport();
    return r.fLast > FLT_MIN || r.fPrevClose > FLT_MIN ? stk.GetCurPrice() : 0.0f;
}

std::string FormatReportDate(time32_t date)
{
    std::tm tm{};
    LocalTime32(date, &tm);
    return FormatStdString("%04d/%02d/%02d 財務數據靜態分析\r\n", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

}  // namespace

std::string BuildFinanceText(const StkHandle& stk)
{
    if (!stk)
        return {};
    std::string text = stk->GetCode() + "  " + stk->GetName() + "    ";
    const tagFINANCE_INPUT in{stk->CopyFinance(), SharePrice(*stk)};
    if (!stk->HasOwnFinance() || in.data.time < kFirstReportDate)
        return text + "無財務數據,無法分析";
    text += FormatReportDate(in.data.time);
    for (const tagRATIO_ROW& row : kRows)
        text += FormatRow(row, in);
    return text;
}
