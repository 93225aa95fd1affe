/*
 * Creates listed securities and checks driver dates for the handlers that share them. AddListedStk
 * lets the store create the security first and, only if it is not yet in the market, classifies
 * it, names it and inserts it.
 */
#include "quotedriver/StkDrvShared.h"

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/PinyinInitials.h"

StkHandle AddListedStk(CStkData& store, CStkMarket& market, const std::string& code, const std::string& name,
                       const std::string& classText)
{
    StkHandle stk = store.AddStkEx(&market, code, name, classText, {});
    if (!stk || store.FindStkInMarket(stk->GetCode(), &market) == stk) return stk;
    // Without a class text the store only makes a look-up copy; a listed one joins the market.
    if (store.ClassifyStk(stk, market) < 0) return nullptr;
    stk->SetShortName(ShortNameOf(stk->GetName()));
    store.InsertStk(stk, market);
    market.SetFilesChanged();
    return stk;
}

bool IsDriverDate(int yyyymmdd)
{
    // Both tests are needed: 20240230 lies within the range but is no calendar date.
    return yyyymmdd >= 19700101 && yyyymmdd <= 20301231 && DateFromYmd(yyyymmdd).ok();
}

std::string ShortNameOf(const std::string& name)
{
    char initials[kPinyinCodeSize] = {};
    GetPinyinInitials(name.c_str(), initials);
    return initials;
}
