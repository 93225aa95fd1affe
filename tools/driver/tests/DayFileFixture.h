// A tick day file of the program's store, as small as a test needs: each key gets a tick at the
// open and one at its own time of the day.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "history/Timestamp.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

inline void WriteDayTicks(const std::string& path, const std::string& market, int day, BYTE kind,
                          const std::vector<std::pair<std::string, int>>& lastTicks)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    stg::CTSStorage table;
    ASSERT_TRUE(table.Open(path, market, kind, 0, false, true));
    for (const auto& [key, hhmmss] : lastTicks) {
        stg::struTICK ticks[2] {};
        ticks[0].key = MakeTimestamp(day, 90000);
        ticks[1].key = MakeTimestamp(day, hhmmss);
        ticks[0].volume = 1;
        ticks[1].volume = 2;
        ASSERT_NE(table.Write(key, 0, reinterpret_cast<const BYTE*>(ticks), sizeof ticks, false, true),
                  stg::EWriteResult::failed);
    }
    table.Commit(true, true);
}
