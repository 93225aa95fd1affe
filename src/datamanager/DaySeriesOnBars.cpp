#include "datamanager/DaySeriesOnBars.h"

#include <cstring>

#include "Wfl/ValueType.h"
#include "datamanager/ExtDataDefine.h"
#include "foundation/TimeHelpers.h"
#include "history/HisDataBuf.h"

namespace {

constexpr int kDayCycle = 8;

int CompareDays(time32_t a, time32_t b)
{
    return CompareTimeInCycle(a, b, kDayCycle, 0);
}

tagESTDATA RecordAt(const CHisDataBuf& series, int i)
{
    tagESTDATA record;
    std::memcpy(&record, series.GetAt(i), sizeof record);
    return record;
}

}  // namespace

int LaySeriesOnBarsByDay(const CHisDataBuf& series, float* values, const tagHISDATA* bars, int barCount)
{
    int first = -1, i = 0;
    for (int b = 0; b < barCount; ++b) {
        while (i < series.GetCount() && CompareDays(RecordAt(series, i).time, bars[b].time) < 0) ++i;
        values[b] = kNoValue;
        if (i < series.GetCount() && CompareDays(RecordAt(series, i).time, bars[b].time) == 0) {
            values[b] = RecordAt(series, i).value;
            if (first < 0)
                first = b;
        }
    }
    return first;
}
