#include "analysis/stats/RecallDateList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/tests/MarketTestSupport.h"

namespace {

constexpr int kToday = 20240320;

class RecallDateListTest : public ::testing::Test {
protected:
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTempInstall m_install;
    CTestStore m_store{m_install};
};

TEST_F(RecallDateListTest, ScanListsTheDatedQuoteFilesOfTheMarkets)
{
    const struct {
        const char* market;  // folder in the data folder
        const char* name;
    } files[] = {
        {"TW", "20240102.qrt"},
        {"TW", "20240103.QRT"},
        {"TF", "20240102.qrt"},   // a day two markets recorded is listed once
        {"TF", "19910102.Qrt"},
        {"TW", "19910101.qrt"},   // the first day is not after 19910101
        {"TW", "20240320.qrt"},   // today is live
        {"TW", "20240321.qrt"},
        {"TW", "2024010.qrt"},
        {"TW", "202401040.qrt"},
        {"TW", "2024O105.qrt"},
        {"TW", "20240104x.qrt"},  // only eight digits name a day
        {"TW", "20240106.txt"},
        {"UI", "20240107.qrt"},   // the custom index market
        {"XX", "20240108.qrt"},   // no market's folder
    };
    for (const auto& f : files) WriteBytes(m_install.MarketFile(f.market, f.name), "q");
    std::filesystem::create_directories(m_install.DataFolder() + "TW/20240109.qrt");
    const std::vector<int> expected = {19910102, 20240102, 20240103};

    CRecallDateList list;
    EXPECT_FALSE(list.IsScanned());
    list.Scan(*m_store);
    EXPECT_TRUE(list.IsScanned());
    std::vector<int> days;
    for (int i = 0; i < list.GetCount(); ++i) days.push_back(list.GetDay(i));
    EXPECT_EQ(days, expected);
    EXPECT_EQ(list.GetCurIndex(), list.GetCount());
}

TEST_F(RecallDateListTest, ScanOnceKeepsTheFirstScan)
{
    CRecallDateList list;
    list.ScanOnce(*m_store);
    WriteBytes(m_install.MarketFile("TW", "20240102.qrt"), "q");
    list.ScanOnce(*m_store);
    EXPECT_EQ(list.GetCount(), 0);
    list.Scan(*m_store);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(RecallDateList, FindGivesTheIndexOrTheInsertionPlace)
{
    CRecallDateList list;
    for (int day : {20240105, 20240102, 20240103, 20240102}) list.Add(day);
    ASSERT_EQ(list.GetCount(), 3);
    const struct {
        int day;
        bool found;
        int index;
    } cases[] = {
        {20240101, false, 0}, {20240102, true, 0}, {20240103, true, 1},
        {20240104, false, 2}, {20240105, true, 2}, {20240106, false, 3},
    };
    for (const auto& c : cases) {
        int index = -1;
        EXPECT_EQ(list.Find(c.day, index), c.found) << c.day;
        EXPECT_EQ(index, c.index) << c.day;
    }
}

TEST(RecallDateList, TheCurrentIndexKeepsToItsDayWhenADayIsAdded)
{
    CRecallDateList list;
    list.Add(20240103);
    list.Add(20240105);
    list.SetCurIndex(1);  // 20240105
    list.Add(20240104);
    EXPECT_EQ(list.GetDay(list.GetCurIndex()), 20240105);
    list.SetCurIndex(list.GetCount());  // none recalled
    list.Add(20240106);
    EXPECT_EQ(list.GetCurIndex(), list.GetCount());
}

}  // namespace
