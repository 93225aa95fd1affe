/*
 * Walks bars and records side by side in one forward pass. After the argument checks it finds the
 * bar to start at, or, when that is bar 0, the record to start at. The record pointer never moves
 * back, so both series must be in ascending time order.
 */
#include "history/AlignBufToBars.h"

#include <cstring>

#include "foundation/TimeHelpers.h"
#include "history/HisDataBuf.h"

namespace {

float RecordValue(const BYTE* record, int field, int offset)
{
    if (field == -1) {
        time32_t t;
        std::memcpy(&t, record, sizeof t);
        return static_cast<float>(TimeToDateInt(t, 0));
    }
    float v;
    // The time fills the first 4 bytes, so field 2 lies at byte 12. Copying avoids reading a float
    // at an unaligned address.
    std::memcpy(&v, record + 4 + (offset != -1 ? offset : 4 * field), sizeof v);
    return v;
}

time32_t RecordTime(const BYTE* record)
{
    time32_t t;
    std::memcpy(&t, record, sizeof t);
    return t;
}

}  // namespace

void AlignBufToBars(float* values, int* firstValid, const tagHISDATA* bars, int barCount,
                    const CHisDataBuf* buf, int field, int limit, int carry, int cycle, int offset)
{
    *firstValid = -1;
    if (!buf || !bars || !values || buf->GetCount() <= 0)
        return;
    int n = (limit > 0 && limit < barCount) ? limit : barCount;
    const int size = buf->GetRecordSize();
    // The float must end within the record: for 32 bytes the last field is 6 and the last offset
    // 24.
    if ((offset == -1 && field >= (size - 4) / 4) || (offset != -1 && offset + 8 > size) || n < 1)
        return;
    const BYTE* record = buf->GetAt(0);
    if (CompareTimeInCycle(RecordTime(record), bars[n - 1].time, cycle, 0) > 0)
        return;
    const int m = FindTimeIndex(cycle, bars, sizeof(tagHISDATA), n, RecordTime(record), 0, 0);
    if (m < 0)
        return;
    *firstValid = m;
    n -= m;
    int left = buf->GetCount();
    if (m == 0) {
        const int first = FindTimeIndex(cycle, buf->GetData(), size, left, bars[0].time, 1, 0);
        if (first > 0) {
            record = buf->GetAt(first);
            left -= first;
        }
    }
    float v = RecordValue(record, field, offset);
    for (int b = m; b < m + n; ++b) {
        if (left > 0) {
            // Passes over records earlier than the bar, keeping the last value for carry. The
            // break comes before the pointer would step beyond the last record.
            while (CompareTimeInCycle(RecordTime(record), bars[b].time, cycle, 0) < 0) {
                v = RecordValue(record, field, offset);
                if (--left == 0)
                    break;
                record += size;
            }
            // Without carry a bar with no record of its own gets 0. Once the records have run out,
            // v stays as it is, so later bars repeat that 0 or the carried value.
            if (!carry)
                v = 0;
            if (left > 0 && CompareTimeInCycle(RecordTime(record), bars[b].time, cycle, 0) == 0)
                v = RecordValue(record, field, offset);
        }
        values[b] = v;
    }
}
