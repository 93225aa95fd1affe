/*
 * Takes an option code apart from both ends: three product letters in front, month letter and year
 * digit at the back, and what lies between is the strike. ParseOptionCode checks every part before
 * it writes to out, and leaves the full year to OptionContractYear.
 */
#include "options/OptionCode.h"

#include <algorithm>

namespace {

constexpr std::size_t kProductLetters = 3;
constexpr std::size_t kMaxStrikeDigits = 9;  // an int holds every such strike
constexpr char kFirstCallMonth = 'A';
constexpr char kFirstPutMonth = 'M';
constexpr char kLastPutMonth = 'X';

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

}  // namespace

int OptionContractYear(int digit, int currentYear)
{
    // In 2029 digit 0 gives 2020 and then 2030, while digit 8 stays 2028.
    const int year = currentYear / 10 * 10 + digit;
    return digit == 0 && currentYear % 10 == 9 ? year + 10 : year;
}

bool ParseOptionCode(const std::string& code, int currentYear, tagOPTION_CODE& out)
{
    const bool adjusted = !code.empty() && code.back() == '+';
    const std::string body = adjusted ? code.substr(0, code.size() - 1) : code;
    // Product, at least one strike digit, month letter, year digit.
    if (body.size() < kProductLetters + 3) return false;
    const std::string product = body.substr(0, kProductLetters);
    const std::string strike = body.substr(kProductLetters, body.size() - kProductLetters - 2);
    const char month = body[body.size() - 2];
    const char year = body.back();
    if (!std::all_of(product.begin(), product.end(), IsUpper) || strike.size() > kMaxStrikeDigits ||
        !std::all_of(strike.begin(), strike.end(), IsDigit) || month < kFirstCallMonth || month > kLastPutMonth ||
        !IsDigit(year))
        return false;
    const bool call = month < kFirstPutMonth;
    // "X" is 23 letters after "A" but 11 after "M", so a put counts from "M" and gives 12.
    const int monthNumber = month - (call ? kFirstCallMonth : kFirstPutMonth) + 1;
    out.strProduct = product;
    // The checks above leave one to nine digits, so stoi cannot throw.
    out.nStrike = std::stoi(strike);
    out.nMonth = OptionContractYear(year - '0', currentYear) * 100 + monthNumber;
    out.bCall = call;
    out.bAdjusted = adjusted;
    return true;
}
