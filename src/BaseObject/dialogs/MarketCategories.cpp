/*
 * Translates between the category text of a market and its separate items and fields, and turns
 * kind and currency numbers into display names.
 */
#include "BaseObject/dialogs/MarketCategories.h"

#include <algorithm>
#include <iterator>

#include "foundation/TextHelpers.h"

namespace {

// The position is the number kept in a category's kind field, so 1 reads "A 股"; reordering the
// names would relabel existing definitions.
constexpr const char* kKinds[kMarketKindCount] = {
    "指數", "A 股", "B 股", "憑證", "債券", "股票", "外匯", "期貨", "其他股票", "商品現貨", "選擇權",
    "權證", "投資指數", "板塊指數", "H 股", "N 股", "國債", "企業債", "現券", "長遠期合約", "拆借", "回購"};
constexpr const char* kCurrencies[kMarketCurrencyCount] = {"人民幣", "美元", "港幣", "台幣", "日元"};

}  // namespace

const char* MarketKindName(int kind)
{
    return kind >= 0 && kind < kMarketKindCount ? kKinds[kind] : "";
}

const char* MarketCurrencyName(int currency)
{
    return currency >= 0 && currency < kMarketCurrencyCount ? kCurrencies[currency] : "";
}

std::vector<std::string> SplitCategories(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(text, pieces, ";");
    // Empty pieces, as from a doubled separator, are dropped: "a;;b;" gives "a" and "b".
    pieces.erase(std::remove(pieces.begin(), pieces.end(), std::string()), pieces.end());
    return pieces;
}

std::string JoinCategories(const std::vector<std::string>& items)
{
    std::string text;
    JoinStrings(text, items, ";");
    return text;
}

std::vector<std::string> CategoryFields(const std::string& item)
{
    std::vector<std::string> fields;
    SplitString(item, fields, ",");
    return fields;
}
