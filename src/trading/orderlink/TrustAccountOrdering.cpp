/*
 * Less-than tests for lists of fills and positions: where there are several keys, a later one
 * counts only when the earlier ones are equal, so records equal in all of them answer false both
 * ways.
 */
#include "trading/orderlink/TrustAccountOrdering.h"

#include <cstdlib>
#include <string>
#include <tuple>

#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/KeepingInfo.h"

namespace {

double Price(const CCjInfo& fill)
{
    return std::atof(fill.Cjjg.c_str());
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

bool CompareFillNo(const CCjInfo& a, const CCjInfo& b)
{
    // Fill numbers are compared as text, so "10" goes before "9".
    return a.CjNo < b.CjNo;
}

bool CompareOrderFill(const CCjInfo& a, const CCjInfo& b)
{
    if (a.Htxh != b.Htxh)
        return a.Htxh < b.Htxh;
    return Price(a) < Price(b);
}

bool CompareContractFill(const CCjInfo& a, const CCjInfo& b)
{
    const std::string keyA = a.Jysdm + a.Label;
    const std::string keyB = b.Jysdm + b.Label;
    if (keyA != keyB)
        return keyA < keyB;
    if (a.BSName != b.BSName)
        return a.BSName < b.BSName;
    return Price(a) < Price(b);
}

bool CompareHistoryFill(const CCjInfo& a, const CCjInfo& b)
{
    return std::tie(a.Day, a.Htxh) < std::tie(b.Day, b.Htxh);
}

bool ComparePosition(const CKeepingInfo& a, const CKeepingInfo& b)
{
    // Tested before b, so two blank records both answer false and count as equal; with b first,
    // each would be before the other, which std::sort does not allow.
    if (IsBlank(a.Jysdm))
        return false;
    if (IsBlank(b.Jysdm))
        return true;
    return std::tie(a.Jysdm, a.Label) < std::tie(b.Jysdm, b.Label);
}
