// CQuoteListTools: the tools of other windows that the quote list's commands open on the
// selected securities. Their owners fill the entries when they start; an empty entry greys its
// menu item and its command does nothing. User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"

class CCustomIndexBase;

class CQuoteListTools {
public:
    // The program's one set of entries.
    static CQuoteListTools& Get();

    // "所屬分類板塊": lists every block that holds the securities, its list sorted by its
    // column 6 when asked.
    std::function<void(const StkArray& stks, bool sortByLinks)> showBlockLinks;
    // "樣本股分析": the block analysis on the securities (mode 4).
    std::function<void(const StkArray& stks)> analyseSample;
    // "發行價/發行量" of one security.
    std::function<void(const StkHandle& stk)> editIssuePrice;
    // "修改財務數據" of one security; true after OK.
    std::function<bool(const StkHandle& stk)> editFinance;
    // "提取F10財務數據": the number of securities whose data was read.
    std::function<int(const StkArray& stks)> importF10Finance;
    // "修改指數定義": true after OK.
    std::function<bool(CCustomIndexBase& index)> editCustomIndex;
    // The account name sent with a screening result to the contest page.
    std::function<std::string()> accountName;
    // The contest page, its query appended; the program's settings may change it. The web
    // client speaks HTTPS only.
    std::string contestAddress = "https://contest.lanwisp.tw/fmlpost?";
};
