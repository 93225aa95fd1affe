// The chart printing record's footer: at most 255 bytes of code page 950, cut between characters.
#include "app/ChartPrintRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(ChartPrintRecordTest, TheFooterKeepsWholeCharactersWithin255Bytes)
{
    struct Case {
        std::string footer;
        std::string kept;   // UTF-8
        size_t bytes;       // of the 950 form
    };
    const Case cases[] = {
        {Repeat("a", 300), Repeat("a", 255), 255},
        {"a" + Repeat("中", 200), "a" + Repeat("中", 127), 255},
        {"ab" + Repeat("中", 200), "ab" + Repeat("中", 126), 254},
        {"頁腳", "頁腳", 4},
    };
    for (const Case& c : cases) {
        tagCHART_PRINT record = CChartPrintRecord::Defaults();
        std::memset(record.szFooter, 'x', sizeof record.szFooter);
        CChartPrintRecord::SetFooter(record, c.footer);
        EXPECT_EQ(CChartPrintRecord::Footer(record), c.kept);
        EXPECT_EQ(std::strlen(record.szFooter), c.bytes);
        for (size_t i = c.bytes; i < sizeof record.szFooter; ++i)
            ASSERT_EQ(record.szFooter[i], 0) << i;
    }
}

}  // namespace
