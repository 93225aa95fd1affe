#include "foundation/CycleHelpers.h"

#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"

namespace {

constexpr int kCycleMultiDay = 12;
constexpr int kCycleMultiMin = 13;
constexpr int kCycleMultiSec = 14;
constexpr unsigned kCycleNameBase = 63110;
constexpr unsigned kHoursFormat = 64915;    // "%d小時"
constexpr unsigned kMinutesFormat = 64916;  // "%d分鐘"
constexpr unsigned kSecondsFormat = 64917;  // "%d秒"

std::mutex g_lock;
tagCUSTOM_PERIODS g_periods;

// The resource text with its "%d" replaced by the number.
std::string WithNumber(unsigned formatId, int number)
{
    std::string text = LoadResString(formatId);
    const size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

std::string MultiDayName(const tagCUSTOM_PERIODS& periods, int multiple)
{
    if (periods.nLunarMode != 0) {
        static const char* const kLunarNames[] = {"陰月線", "陰年線", "季節線", "陰半年線", "節氣線", "節氣月線"};
        const int kind = periods.nLunarLineKind;
        return kind >= 0 && kind < 6 ? kLunarNames[kind] : "";
    }
    if (periods.nMultiDayKind == 0)
        return "季度線";
    if (periods.nMultiDayKind != 2)
        return "半年線";
    const int count = multiple < 2 ? periods.nMultiDayCount : multiple;
    const char* unit = periods.nMultiDayUnit == 1   ? "周線"
                       : periods.nMultiDayUnit == 2 ? "月線"
                       : periods.nMultiDayUnit == 3 ? "年線"
                                                    : "日線";
    return std::to_string(count) + unit;
}

std::string FullCycleName(int cycle, int useSettings, int multiple)
{
    if (useSettings) {
        const tagCUSTOM_PERIODS periods = GetCustomPeriods();
        if (cycle == kCycleMultiDay)
            return MultiDayName(periods, multiple);
        if (cycle == kCycleMultiMin)
            return WithNumber(periods.nMultiMinUnit == 1 ? kHoursFormat : kMinutesFormat,
                              multiple < 2 ? periods.nMultiMinCount : multiple);
        if (cycle == kCycleMultiSec)
            return WithNumber(kSecondsFormat, multiple < 2 ? periods.nMultiSecCount : multiple);
    }
    // The names after the last cycle's are the alert kinds' and name no cycle.
    return cycle > 0 && cycle <= kCycleMultiSec ? LoadResString(kCycleNameBase + static_cast<unsigned>(cycle))
                                                : std::string();
}

}  // namespace

tagCUSTOM_PERIODS GetCustomPeriods()
{
    std::lock_guard guard(g_lock);
    return g_periods;
}

void SetCustomPeriods(const tagCUSTOM_PERIODS& periods)
{
    std::lock_guard guard(g_lock);
    g_periods = periods;
}

std::string GetCycleName(int cycle, int useSettings, int shortName, int multiple)
{
    const std::string name = FullCycleName(cycle, useSettings, multiple);
    return shortName ? CutToCp950Length(name, 2) : name;
}
