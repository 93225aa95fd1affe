// SELFDATA and SELFSTRING in formulas over the program's data link: a number for every bar, a
// number that is the no-value marker giving nothing, series laid on the day bars, a set chosen
// by name or number, and a security's text.
#include <gtest/gtest.h>

#include <filesystem>

#include "FncStoreFixture.h"
#include "Wfl/UserDataSource.h"
#include "Wfl/ValueType.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDataUserSource.h"
#include "datamanager/SelfDataManage.h"

using namespace fnctest;

namespace {

// Checks what formulas read from user-kept sets by saving the sets to a temporary folder and
// running formulas over the 60 stored day bars. The constructor points the manager at its folder
// and installs the data source globally; the destructor removes it while the managers it refers to
// still exist. A test first creates and saves its sets, then Run loads fresh bars and keeps them
// in a member, since the runner is handed a pointer to them.
class FncSelfData : public CFncStoreTest {
protected:
    FncSelfData()
    {
        std::filesystem::create_directories(m_dir / "User/SelfData/");
        m_sets.SetFolder(m_dir / "User/SelfData/");
        SetUserDataSource(&m_source);
    }
    ~FncSelfData() override { SetUserDataSource(nullptr); }

    // The early afternoon of day i of the bars, as a value of that local day carries it.
    time32_t Afternoon(int i) const
    {
        // mktime reads the fields as local time, and tm_isdst -1 leaves daylight saving to the
        // library. The stored bars carry midnight read as UTC while this value lies at 13:00, so a
        // match has to go by day, not by equal time.
        std::tm tm{};
        const int ymd = m_days[static_cast<size_t>(i)];
        tm.tm_year = ymd / 10000 - 1900;
        tm.tm_mon = ymd / 100 % 100 - 1;
        tm.tm_mday = ymd % 100;
        tm.tm_hour = 13;
        tm.tm_isdst = -1;
        return static_cast<time32_t>(std::mktime(&tm));
    }
    void AddNumber(const std::string& name, float value)
    {
        CSelfDataDefine* set = m_sets.CreateSet(name, CSelfDataDefine::kNumber);
        set->m_aNumbers = {{m_stk, value}};
        ASSERT_TRUE(set->SaveData(nullptr));
    }
    void AddSeries(const std::string& name, int kind, const std::vector<int>& days)
    {
        CSelfDataDefine* set = m_sets.CreateSet(name, kind);
        // The value stored for bar i is i itself, so a value laid on the wrong bar shows up as a
        // wrong number.
        for (int i : days) set->SetSeriesValue(Afternoon(i), static_cast<float>(i), true, true);
        ASSERT_TRUE(set->SaveData(m_stk));
    }
    std::vector<const CDataArray*> Run(const std::string& source)
    {
        m_dayBars = Bars(8);
        return RunOn(m_runner, source, *m_dayBars);
    }
    static std::vector<float> Tail(const CDataArray& line, int n)
    {
        std::vector<float> tail;
        for (int i = line.GetSize() - n; i < line.GetSize(); ++i) tail.push_back(line[i]);
        return tail;
    }

    CExtDataManage m_set;
    CSelfDataManage m_sets;
    CExtDataUserSource m_source{m_set, m_sets};
    std::unique_ptr<CStkHisData> m_dayBars;
    CFncRunner m_runner;
};

TEST_F(FncSelfData, NumbersAndSeriesAreReadByNameOrNumber)
{
    // Creation order matters here: number 2 in the formula means the second set created, 本益比.
    AddSeries("大盤", CSelfDataDefine::kSeries, {kDays - 4, kDays - 2});
    AddNumber("本益比", 12.5f);
    AddNumber("空值", kNoValue);
    AddSeries("外資", CSelfDataDefine::kStkSeries, {kDays - 1});
    const auto lines = Run("S1:SELFDATA('大盤'); S2:SELFDATA(2); S3:SELFDATA('空值'); S4:SELFDATA('外資'); S5:SELFDATA('沒有');");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->GetFirstValid(), kDays - 4);
    // With 60 bars the values sit on bars 56 and 58; bars 57 and 59 stay empty, so a series is not
    // carried forward.
    const float a = kDays - 4, b = kDays - 2;
    EXPECT_EQ(Tail(*lines[0], 4), (std::vector<float>{a, kNoValue, b, kNoValue})) << "aligned by day";
    EXPECT_EQ(lines[1]->GetFirstValid(), 0) << "the second set: a number on every bar";
    EXPECT_EQ(Tail(*lines[1], 2), (std::vector<float>{12.5f, 12.5f}));
    EXPECT_EQ(lines[2]->GetFirstValid(), -1) << "the marker is no value";
    EXPECT_EQ(lines[3]->GetFirstValid(), kDays - 1) << "the security's own series";
    EXPECT_EQ(Tail(*lines[3], 1), (std::vector<float>{kDays - 1}));
    EXPECT_EQ(lines[4]->GetFirstValid(), -1);
}

TEST_F(FncSelfData, ASecuritysTextIsReadByTheSetsName)
{
    CSelfDataDefine* set = m_sets.CreateSet("產業", CSelfDataDefine::kText);
    set->m_aTexts = {{m_stk, "半導體"}};
    ASSERT_TRUE(set->SaveData(nullptr));
    AddNumber("數字", 3);
    const auto lines = Run("T1:STRLEN(SELFSTRING('產業')); T2:STRCMP(SELFSTRING('產業'),'半導體'); "
                           "T3:STRLEN(SELFSTRING('數字')); T4:SELFDATA('產業');");
    ASSERT_EQ(lines.size(), 4u);
    // Three characters count as 6, two bytes for each as in code page 950; UTF-8 would give 9.
    EXPECT_EQ(Tail(*lines[0], 1), (std::vector<float>{6}));
    EXPECT_EQ(Tail(*lines[1], 1), (std::vector<float>{0}));
    EXPECT_EQ(Tail(*lines[2], 1), (std::vector<float>{0})) << "a number set has no texts";
    EXPECT_EQ(lines[3]->GetFirstValid(), -1) << "a text set has no series";
}

}  // namespace
