/*
 * Drives the day-series file ESTDAY.HES through the shared object from GetEstDayFile and the free
 * functions ReadHisDataBuf and WriteHisDataBuf, which name a series by its index. Those functions
 * work on whatever file the shared object has open, so the tests that need one open it in a
 * temporary folder and close it again; with nothing open both return 0. A series travels in a
 * CHisDataBuf of 8-byte points, and at most its last 500000 are kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "HisTestSupport.h"
#include "history/EstDayFile.h"
#include "history/HisDataBuf.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

struct Point {
    time32_t time;
    float value;
};

void FillSeries(CHisDataBuf& buf, int count, int firstTime)
{
    buf.SetRecordSize(sizeof(Point));
    Point* p = reinterpret_cast<Point*>(buf.Reserve(count, 1));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < count; ++i)
        p[i] = {firstTime + i, static_cast<float>(i)};
    buf.SetCount(count);
}

class EstDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is shared by the whole process, so calls recorded by earlier tests must go
        // before this one counts its own.
        GetRecordingUiSink().Clear();
        ASSERT_TRUE(GetEstDayFile().Open(dir.Path()));
    }
    void TearDown() override { GetEstDayFile().Close(); }
    CTempFolder dir;
};

}  // namespace

TEST_F(EstDay, NewFileLayout)
{
    const std::string bytes = ReadAll(dir / "ESTDAY.HES");
    // The 32-byte header and 16384 entries of 270 bytes: 32 + 16384 x 270 = 4423712. An entry is
    // 20 bytes followed by 125 block numbers of 2 bytes, all 0xFF while unused.
    ASSERT_EQ(bytes.size(), 4423712u);
    const tagHISFILE_HEAD want{-39, 512, 125, 4000, 16384, 4423712, 0, 0, 0};
    EXPECT_EQ(bytes.substr(0, 32), std::string(reinterpret_cast<const char*>(&want), 32));
    EXPECT_EQ(bytes.substr(32 + 270 * 16383), std::string(20, '\0') + std::string(250, '\xFF'));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(EstDay, SeriesRoundTripKeepsTheLastHalfMillion)
{
    CHisDataBuf buf;
    FillSeries(buf, 600000, 1000);
    // The result is 0 although the series is stored; only reading it back shows success. 125
    // blocks x 4000 points allow 500000, so the first 100000 are dropped and the series starts at
    // 1000 + 100000.
    EXPECT_EQ(WriteHisDataBuf(&buf, 7, 0), 0);
    CHisDataBuf back;
    ASSERT_EQ(ReadHisDataBuf(&back, 7), 500000);
    EXPECT_EQ(back.GetTimeAt(0), 1000 + 100000);
    EXPECT_EQ(back.GetTimeAt(499999), 1000 + 599999);
    EXPECT_EQ(std::memcmp(back.GetData(), buf.GetAt(100000), 500000 * 8), 0);

    EXPECT_EQ(ReadHisDataBuf(&back, 6), 0);
    WriteHisDataBuf(nullptr, 7, 0);
    EXPECT_EQ(ReadHisDataBuf(&back, 7), 0);
    // A rewrite reuses the series' blocks: the file does not grow.
    const auto size = ReadAll(dir / "ESTDAY.HES").size();
    WriteHisDataBuf(&buf, 7, 0);
    EXPECT_EQ(ReadAll(dir / "ESTDAY.HES").size(), size);
    // Indexes run from 0 to 16383, so 16384 is one past the last entry and reads nothing.
    EXPECT_EQ(ReadHisDataBuf(&back, 16384), 0);
}

TEST_F(EstDay, ReadSortsAndModeThreeWritesNothing)
{
    CHisDataBuf buf;
    FillSeries(buf, 3, 50);
    // The times now stand as 52, 51, 50; the read has to give them back ascending.
    std::swap(*reinterpret_cast<Point*>(buf.GetAt(0)), *reinterpret_cast<Point*>(buf.GetAt(2)));
    WriteHisDataBuf(&buf, 0, 0);
    CHisDataBuf back;
    ASSERT_EQ(ReadHisDataBuf(&back, 0), 3);
    EXPECT_EQ(back.GetTimeAt(0), 50);
    EXPECT_EQ(back.GetTimeAt(2), 52);
    FillSeries(buf, 5, 90);
    WriteHisDataBuf(&buf, 0, 3);
    EXPECT_EQ(ReadHisDataBuf(&back, 0), 3);
}

TEST_F(EstDay, ForeignFileIsSetAsideAndRecreated)
{
    GetEstDayFile().Close();
    const std::string foreign(64, '\x07');
    WriteAll(dir / "ESTDAY.HES", foreign);
    ASSERT_TRUE(GetEstDayFile().Open(dir.Path()));
    EXPECT_EQ(ReadAll(dir / "ESTDAY.HES").size(), 4423712u);
    EXPECT_EQ(ReadAll(dir / "ESTDAY.HES.err"), foreign);
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 1u);
}

// At the start a missing file is left to be made with the first series written.
TEST(EstDayAtStart, AMissingFileIsMadeWithTheFirstSeries)
{
    CTempFolder dir;
    GetEstDayFile().OpenIfPresent(dir.Path());
    CHisDataBuf buf;
    EXPECT_EQ(ReadHisDataBuf(&buf, 0), 0);
    WriteHisDataBuf(nullptr, 0, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "ESTDAY.HES")) << "emptying a series makes nothing";
    FillSeries(buf, 3, 50);
    WriteHisDataBuf(&buf, 4, 0);
    const std::string bytes = ReadAll(dir / "ESTDAY.HES");
    ASSERT_GE(bytes.size(), 4423712u + 3 * 8);
    int type = 0;
    std::memcpy(&type, bytes.data(), sizeof type);
    EXPECT_EQ(type, -39);
    CHisDataBuf back;
    EXPECT_EQ(ReadHisDataBuf(&back, 4), 3);
    // Without a fixture the shared file must be closed by hand, before dir goes away and before
    // the next test, which needs it closed.
    GetEstDayFile().Close();
}

TEST(EstDayClosed, ReadsAndWritesNothing)
{
    CHisDataBuf buf;
    FillSeries(buf, 2, 1);
    EXPECT_EQ(WriteHisDataBuf(&buf, 0, 0), 0);
    EXPECT_EQ(ReadHisDataBuf(&buf, 0), 0);
}
