/*
 * Finds a column's caption in one of two tables, the first indexed by the id itself, the second by
 * its distance from 300.
 */
#include "options/OptionListColumns.h"

#include <array>

namespace {

// The quote kinds 1 to 10 and the computed kinds from 300 on.
constexpr std::array<const char*, 11> kQuoteCaptions = {
    "", "買入價", "賣出價", "成交價", "漲幅", "漲跌", "未平倉量", "總量", "今開", "最高", "最低",
};
constexpr int kFirstComputedId = 300;
constexpr std::array<const char*, 12> kComputedCaptions = {
    "隱含波", "理論價", "Delta", "Gamma", "Theta", "Vega", "Rho", "內含價值", "時間價值", "昨日隱含波", "CRD", "間隔報酬率",
};

}  // namespace

std::string GetOptionColumnCaption(int id)
{
    if (id > 0 && id < static_cast<int>(kQuoteCaptions.size())) return kQuoteCaptions[static_cast<size_t>(id)];
    // Id 302 gives index 2, "Delta"; ids 11 to 299 turn negative and end at the empty text.
    const int computed = id - kFirstComputedId;
    if (computed >= 0 && computed < static_cast<int>(kComputedCaptions.size()))
        return kComputedCaptions[static_cast<size_t>(computed)];
    return "";
}
