/*
 * Turns the integer codes of a command into display words by using them as array indexes, so the
 * order of the entries in each array carries meaning and must match the codes. TextAt guards the
 * range for all the tables, and GetTcConditionText joins field, comparison and price into one
 * phrase.
 */
#include "trading/orderlink/TcTexts.h"

#include "foundation/NumberText.h"
#include "trading/orderlink/TradeCommand.h"

namespace {

constexpr const char* kCommandTexts[] = {"止損", "止盈", "追單", "掛單", "跟隨成交"};
constexpr const char* kActionTexts[] = {"買入平今", "賣出平今", "買入平倉", "賣出平倉", "買入開倉", "賣出開倉"};
constexpr const char* kStateTexts[] = {"等待成交激活", "暫停", "已經移除", "已經激活,待命",
                                       "已經執行", "相配對指令已經執行", "執行時被拒絕"};
constexpr const char* kCompareTexts[] = {"大於等於", "小於等於"};

template <size_t N>
std::string TextAt(const char* const (&texts)[N], int value, const char* invalid)
{
    // N comes from the array itself, so a text added at the end widens the range: kCommandTexts
    // answers 0 to 4, and 5 gives the invalid text.
    return value >= 0 && static_cast<size_t>(value) < N ? texts[value] : invalid;
}

const char* FieldText(int dynaIndex)
{
    switch (dynaIndex) {
    case 28:
        return "買一價";
    case 34:
        return "賣一價";
    // Each number other than 28 and 34 reads as the last price, not 7 alone.
    default:
        return "最新價";
    }
}

}  // namespace

std::string GetTcCommandText(int command)
{
    return TextAt(kCommandTexts, command, "非法指令");
}

std::string GetTcActionText(int action)
{
    return TextAt(kActionTexts, action, "非法動作");
}

std::string GetTcStateText(int stat)
{
    return TextAt(kStateTexts, stat, "非法狀態");
}

std::string GetTcConditionText(int dynaIndex, int cmpDirect, float trigerPrice, const std::string& sourceHtxh)
{
    if (cmpDirect == TC_CMP_SOURCE_FILLED)
        return "當委託" + sourceHtxh + "成交後";
    if (cmpDirect != TC_CMP_AT_OR_ABOVE && cmpDirect != TC_CMP_AT_OR_BELOW)
        return "非法條件";
    // TextAt returns a std::string, which is what lets + join the plain pointer from FieldText.
    return FieldText(dynaIndex) + TextAt(kCompareTexts, cmpDirect, "") + FormatDoubleDec(trigerPrice, 0);
}
