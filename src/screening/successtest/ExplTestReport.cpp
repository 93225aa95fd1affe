#include "screening/successtest/ExplTestReport.h"

#include <algorithm>

#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"

namespace {

constexpr UINT IDS_STOCK_COUNTS = 64865;
constexpr UINT IDS_SIGNAL_COUNTS = 64866;
constexpr UINT IDS_SUCCESS_RATE = 64867;
constexpr UINT IDS_PROFIT1 = 64868;
constexpr UINT IDS_TARGET_MULTIPLES = 64869;
constexpr UINT IDS_PROFIT2 = 64870;
constexpr UINT IDS_ENDED_BELOW = 64871;

constexpr const char* kReportTitle =
    "測試結果(利潤1:用目標週期內最高價計算的全部指示的平均利潤,利潤2:期末價平均利潤)\r\n";

// Average, largest and smallest of one profit average over the entries with signals.
struct tagPROFIT_SPREAD {
    float fSum = 0;
    float fLargest = 0;
    float fSmallest = 0;
    int nCount = 0;

    void Add(float value)
    {
        fLargest = nCount == 0 ? value : std::max(fLargest, value);
        fSmallest = nCount == 0 ? value : std::min(fSmallest, value);
        fSum += value;
        ++nCount;
    }
    float Average() const { return nCount > 0 ? fSum / static_cast<float>(nCount) : 0.0f; }
};

struct tagREPORT_SUMS {
    int nSignals = 0, nSuccesses = 0, nFailures = 0, nIncomplete = 0;
    int nTwice = 0, nThrice = 0, nEndedBelow = 0;
    int nAtLeastHalf = 0;  // entries with a measured success rate of 50 or more
    tagPROFIT_SPREAD profit1, profit2;

    void Add(const tagEXPL_RESULT& e)
    {
        nSignals += e.nSignals;
        nSuccesses += e.nSuccesses;
        nFailures += e.nFailures;
        nIncomplete += e.nIncomplete;
        nTwice += e.nTwiceTarget;
        nThrice += e.nThriceTarget;
        nEndedBelow += e.nEndedBelowEntry;
        if (e.nSuccesses + e.nFailures > 0 && e.fSuccessRate >= 50)
            ++nAtLeastHalf;
        if (e.nSignals > 0) {
            profit1.Add(e.fAvgProfit1);
            profit2.Add(e.fAvgProfit2);
        }
    }
    // Per cent of the measured signals, 0 without any.
    float ShareOfMeasured(int count) const
    {
        const int measured = nSuccesses + nFailures;
        return measured >= 1 ? static_cast<float>(count) * 100.0f / static_cast<float>(measured) : 0.0f;
    }
};

std::string Format(UINT id, auto... args)
{
    return FormatStdString(LoadResString(id).c_str(), args...);
}

}  // namespace

std::string BuildExplTestReport(const std::vector<tagEXPL_RESULT>& entries)
{
    tagREPORT_SUMS sums;
    for (const tagEXPL_RESULT& e : entries)
        sums.Add(e);
    const int count = static_cast<int>(entries.size());
    const double halfShare = count > 0 ? sums.nAtLeastHalf * 100.0 / count : 0.0;
    std::string text = kReportTitle;
    text += Format(IDS_STOCK_COUNTS, count, sums.profit1.nCount);
    text += Format(IDS_SIGNAL_COUNTS, sums.nSignals, sums.nSuccesses, sums.nFailures, sums.nIncomplete);
    text += Format(IDS_SUCCESS_RATE, static_cast<double>(sums.ShareOfMeasured(sums.nSuccesses)), halfShare);
    text += Format(IDS_PROFIT1, static_cast<double>(sums.profit1.Average()), static_cast<double>(sums.profit1.fLargest),
                   static_cast<double>(sums.profit1.fSmallest));
    text += Format(IDS_TARGET_MULTIPLES, sums.nTwice, static_cast<double>(sums.ShareOfMeasured(sums.nTwice)),
                   sums.nThrice, static_cast<double>(sums.ShareOfMeasured(sums.nThrice)));
    text += Format(IDS_PROFIT2, static_cast<double>(sums.profit2.Average()), static_cast<double>(sums.profit2.fLargest),
                   static_cast<double>(sums.profit2.fSmallest));
    text += Format(IDS_ENDED_BELOW, sums.nEndedBelow, static_cast<double>(sums.ShareOfMeasured(sums.nEndedBelow)));
    return text;
}
