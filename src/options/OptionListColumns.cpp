#include "options/OptionListColumns.h"

#include <array>

namespace {

// The quote fields of one side of the chain, by column id.
constexpr std::array<const char*, 22> kCaptions = {
    "",     "買價",   "賣價",   "成交價", "漲跌",   "漲幅%",  "成交量", "未平倉", "開盤",     "最高",     "最低",
    "昨收", "買量",   "賣量",   "隱含波動率", "Delta", "Gamma", "Theta", "Vega", "理論價", "內含價值", "時間價值",
};

}  // namespace

std::string GetOptionColumnCaption(int id)
{
    return id > 0 && id < static_cast<int>(kCaptions.size()) ? kCaptions[static_cast<size_t>(id)] : "";
}
