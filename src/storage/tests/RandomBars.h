// Records for the storage tests whose values need not follow from their key: random minute bars.
#pragma once

#include <random>

#include "TestRecords.h"
#include "storage/ByteReader.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {

template <class Record>
void AppendStruct(ByteString& out, const Record& record)
{
    AppendBytes(out, reinterpret_cast<const BYTE*>(&record), sizeof record);
}

// Minute bars from minute first on, a random walk around 50.00 on the 0.05 grid.
inline ByteString MinuteBars(std::mt19937& random, ULONGLONG first, size_t count)
{
    ByteString out;
    for (size_t i = 0; i < count; ++i) {
        struKLINE bar{};
        bar.key = LONGLONG(MinuteKey(first + i));
        bar.format = 2;
        bar.low = 5000 + LONG(random() % 20) * 5;
        bar.high = bar.low + LONG(random() % 6) * 5;
        bar.open = bar.low + LONG(random() % 3) * 5;
        bar.close = bar.high - LONG(random() % 3) * 5;
        bar.volume = LONGLONG(1 + random() % 300);
        bar.amount = bar.volume * (bar.low + 5) * 10;
        bar.count = LONG(random() % 90);
        AppendStruct(out, bar);
    }
    return out;
}

}  // namespace stg::test
