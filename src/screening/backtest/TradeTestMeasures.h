// The 64 measures of a back-test evaluation: their indices, their names as the reports show
// them (empty for the counters no report names), whether a measure is an int or a float, and
// how the combined evaluation forms it from the securities' ones.
#pragma once

#include <array>

constexpr int kMeasureCount = 64;
constexpr int kStoredMeasureCount = 51;  // a result file keeps measures 0-50

enum ETradeTestMeasure : int {
    EVL_NET_PROFIT = 0, EVL_NET_PROFIT_RATE, EVL_TOTAL_PROFIT, EVL_TOTAL_LOSS, EVL_TRADES,
    EVL_WIN_RATE, EVL_TRADES_PER_YEAR, EVL_WINS, EVL_LOSSES, EVL_LONG_TRADES,
    EVL_SHORT_TRADES = 10, EVL_LONG_WINS, EVL_SHORT_WINS, EVL_MAX_PROFIT, EVL_MAX_LOSS,
    EVL_AVG_PROFIT, EVL_AVG_LOSS, EVL_AVG_NET, EVL_MAX_WIN_STREAK, EVL_MAX_LOSS_STREAK,
    EVL_AVG_HOLD_BARS = 20, EVL_AVG_WIN_HOLD_BARS, EVL_AVG_LOSS_HOLD_BARS, EVL_PROFIT_FACTOR,
    EVL_MAX_FLOAT_PROFIT, EVL_MAX_FLOAT_LOSS, EVL_INVESTMENT, EVL_EFFECTIVE_INVESTMENT,
    EVL_ANNUAL_RETURN, EVL_EFFECTIVE_ANNUAL_RETURN,
    EVL_HOLD_RETURN = 30, EVL_HOLD_ANNUAL_RETURN, EVL_TRADED_AMOUNT, EVL_FEES, EVL_TEST_DAYS,
    EVL_TEST_BARS, EVL_AVG_POSITION, EVL_MAX_POSITION, EVL_AVG_HOLDING, EVL_MAX_HOLDING,
    EVL_IDLE_BARS = 40, EVL_IDLE_RATIO, EVL_LONGEST_IDLE, EVL_AVG_IDLE, EVL_SUCCESS_RATE,
    EVL_SIGNALS, EVL_SIGNALS_PER_YEAR, EVL_WIN_5_DAYS, EVL_WIN_10_DAYS, EVL_WIN_20_DAYS,
    EVL_WIN_TARGET_DAYS = 50, EVL_PROFIT_LOSS_RATIO, EVL_LONG_WIN_RATE, EVL_LONG_PROFIT_LOSS_RATIO,
    EVL_SHORT_WIN_RATE, EVL_SHORT_PROFIT_LOSS_RATIO, EVL_LONG_PROFIT_SUM, EVL_LONG_LOSS_SUM,
    EVL_SHORT_PROFIT_SUM, EVL_SHORT_LOSS_SUM,
    EVL_LONG_AVG_PROFIT = 60, EVL_LONG_AVG_LOSS, EVL_SHORT_AVG_PROFIT, EVL_SHORT_AVG_LOSS,
};

// How CTradeTestModel::CombineResults forms a measure of the combined evaluation: the sum,
// the largest or the smallest of the securities' values, or not at all (it is derived).
enum class EMeasureCombine { Sum, Max, Min, None };

struct tagMEASURE_INFO {
    const char* pszName;
    bool bInt;
    EMeasureCombine combine;
};

namespace measure_table {
using C = EMeasureCombine;
constexpr tagMEASURE_INFO F(const char* name, C combine = C::None) { return {name, false, combine}; }
constexpr tagMEASURE_INFO I(const char* name, C combine = C::None) { return {name, true, combine}; }
}  // namespace measure_table

constexpr std::array<tagMEASURE_INFO, kMeasureCount> kMeasures = [] {
    using namespace measure_table;
    return std::array<tagMEASURE_INFO, kMeasureCount>{
        F("淨利潤", C::Sum), F("淨利潤率"), F("總盈利", C::Sum), F("總虧損", C::Sum), I("交易次數", C::Sum),
        F("勝率"), F("年均交易次數"), I("", C::Sum), I("", C::Sum), I("多頭交易次數", C::Sum),
        I("空頭交易次數", C::Sum), I("多頭盈利次數", C::Sum), I("空頭盈利次數", C::Sum),
        F("最大單次盈利", C::Max), F("最大單次虧損", C::Min),
        F("平均盈利"), F("平均虧損"), F("平均利潤"), I("最大連盈次數", C::Max), I("最大連虧次數", C::Max),
        F("交易平均週期數"), F("盈利交易平均週期"), F("虧損交易平均週期"), F("盈利係數"),
        F("最大浮動盈利", C::Max), F("最大浮動虧損", C::Min), F("總投入", C::Sum), F("有效投入", C::Sum),
        F("年回報率"), F("年有效回報率"),
        F("簡單買入持有回報"), F("買入持有年回報率"), F("總交易額", C::Sum), F("交易費", C::Sum), I(""),
        I("測試週期數", C::Min), F("平均倉位"), F("最大倉位", C::Max), F("平均持倉量"), F("最大持倉量", C::Max),
        I("空倉週期數"), F("空倉週期比例"), I("最長空倉週期", C::Max), F("平均空倉週期"), F("成功率"),
        I("信號數量", C::Sum), F("年均信號數量"), F("五日獲利概率"), F("十日獲利概率"), F("二十日獲利概率"),
        F("目標週期獲利概率"), F("均盈利/均虧損"), F("多頭勝率"), F("多頭盈虧比"), F("空頭勝率"),
        F("空頭盈虧比"), F("", C::Sum), F("", C::Sum), F("", C::Sum), F("", C::Sum),
        F(""), F(""), F(""), F(""),
    };
}();
