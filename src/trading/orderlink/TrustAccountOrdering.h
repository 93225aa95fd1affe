// The orders of the account's lists: plain byte comparisons of texts, prices as numbers.
#pragma once

class CCjInfo;
class CKeepingInfo;

bool CompareFillNo(const CCjInfo& a, const CCjInfo& b);
bool CompareOrderFill(const CCjInfo& a, const CCjInfo& b);
bool CompareContractFill(const CCjInfo& a, const CCjInfo& b);
bool CompareHistoryFill(const CCjInfo& a, const CCjInfo& b);
// A record with a blank exchange code (the totals row) is never before another.
bool ComparePosition(const CKeepingInfo& a, const CKeepingInfo& b);
