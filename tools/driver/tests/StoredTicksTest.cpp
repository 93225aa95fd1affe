#include "StoredTicks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DayFileFixture.h"
#include "SimCalendar.h"
#include "foundation/WholeFile.h"
#include "foundation/tests/TestFolder.h"

namespace {

constexpr int kDay = 20240318;

class StoredTicksTest : public ::testing::Test {
protected:
    void PutTicks(const std::string& market, int day, BYTE kind, const std::vector<std::pair<std::string, int>>& lastTicks,
                  std::string file = {})
    {
        if (file.empty())
            file = "tick" + std::to_string(day) + ".qdb";
        WriteDayTicks(m_dir / ("DATA/" + market + "/" + file), market, day, kind, lastTicks);
    }
    std::int64_t Newest(std::vector<std::string>& problems) const
    {
        return CStoredTicks::NewestTickUtc(m_dir.Path(), {"TW", "TO", "TF"}, problems);
    }

    CTestFolder m_dir;
};

TEST_F(StoredTicksTest, TheNewestTickOfEveryMarketsDayFilesCounts)
{
    std::vector<std::string> problems;
    EXPECT_EQ(Newest(problems), 0) << "nothing stored";
    PutTicks("TW", kDay, stg::kTickKind, {{"TW2330", 101429}, {"TW2317", 101430}});
    PutTicks("TO", kDay, stg::kTickKind, {{"TO6488", 101200}});
    PutTicks("TW", 20240315, stg::kTickKind, {{"TW2330", 132500}});
    PutTicks("SF", kDay, stg::kTickKind, {{"SF1", 235900}});  // not a simulated market
    PutTicks("TF", kDay, stg::kMinute1Kind, {}, "min1.qdb");  // not a day file
    EXPECT_EQ(Newest(problems), CSimCalendar::UtcOf(kDay, 101430));
    EXPECT_TRUE(problems.empty());
}

TEST_F(StoredTicksTest, ADayFileThatIsNoTickTableIsNamedAndPassedOver)
{
    PutTicks("TW", kDay, stg::kTickKind, {{"TW2330", 101430}});
    PutTicks("TO", kDay, stg::kMinute1Kind, {});
    std::filesystem::create_directories(m_dir / "DATA/TF");
    ASSERT_TRUE(WriteWholeFile(m_dir / "DATA/TF/tick20240319.qdb", std::string(5000, '\xFF')));
    std::vector<std::string> problems;
    EXPECT_EQ(Newest(problems), CSimCalendar::UtcOf(kDay, 101430));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("tick20240318.qdb"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("tick20240319.qdb"), std::string::npos) << problems[1];
}

}  // namespace
