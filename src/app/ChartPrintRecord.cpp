#include "app/ChartPrintRecord.h"

#include <cmath>
#include <cstring>

#include "platform/base/CodePage.h"

namespace {

struct tagRATIO {
    const char* pszLabel;
    float fValue;
};
// The values as the record has always held them (1.667, not 5 / 3).
constexpr tagRATIO kRatios[CChartPrintRecord::kRatioCount] = {
    {"3:1", 3.0f}, {"2:1", 2.0f}, {"5:3", 1.667f}, {"4:3", 1.333f}, {"1:1", 1.0f},
    {"3:4", 0.75f}, {"3:5", 0.6f}, {"1:2", 0.5f}, {"1:3", 0.333f},
};

bool InList(int nIndex) { return nIndex >= 0 && nIndex < CChartPrintRecord::kRatioCount; }

void Limit(std::int32_t& value, std::int32_t low, std::int32_t high, std::int32_t fallback)
{
    if (value < low || value > high)
        value = fallback;
}

}  // namespace

tagCHART_PRINT CChartPrintRecord::Defaults()
{
    tagCHART_PRINT record{};
    record.nLeftMargin = 15;
    record.nRightMargin = record.nTopMargin = record.nBottomMargin = 10;
    record.nRatioIndex = kDefaultRatioIndex;
    record.fRatio = kRatios[kDefaultRatioIndex].fValue;
    record.nSplitColumns = record.nSplitRows = 1;
    return record;
}

const char* CChartPrintRecord::RatioLabel(int nIndex)
{
    return InList(nIndex) ? kRatios[nIndex].pszLabel : "";
}

float CChartPrintRecord::RatioValue(int nIndex)
{
    return kRatios[InList(nIndex) ? nIndex : kDefaultRatioIndex].fValue;
}

void CChartPrintRecord::Repair(tagCHART_PRINT& record)
{
    const tagCHART_PRINT defaults = Defaults();
    if (std::memchr(record.szFooter, 0, sizeof record.szFooter) == nullptr)
        std::memcpy(record.szFooter, defaults.szFooter, sizeof record.szFooter);
    if (!InList(record.nRatioIndex)) {
        record.nRatioIndex = defaults.nRatioIndex;
        record.fRatio = defaults.fRatio;
    }
    if (!std::isfinite(record.fRatio) || record.fRatio <= 0)
        record.fRatio = RatioValue(record.nRatioIndex);
    Limit(record.nLeftMargin, 0, kMarginMax, defaults.nLeftMargin);
    Limit(record.nRightMargin, 0, kMarginMax, defaults.nRightMargin);
    Limit(record.nTopMargin, 0, kMarginMax, defaults.nTopMargin);
    Limit(record.nBottomMargin, 0, kBottomMarginMax, defaults.nBottomMargin);
    // The print setup validates the split counts too, though their fields are hidden: one out of
    // range would refuse every OK.
    Limit(record.nSplitColumns, kSplitMin, kSplitMax, defaults.nSplitColumns);
    Limit(record.nSplitRows, kSplitMin, kSplitMax, defaults.nSplitRows);
}

void CChartPrintRecord::SetFooter(tagCHART_PRINT& record, std::string_view utf8)
{
    WriteCp950Field(record.szFooter, kFooterBytes + 1, utf8);
}

std::string CChartPrintRecord::Footer(const tagCHART_PRINT& record)
{
    return ReadCp950Field(record.szFooter);
}
