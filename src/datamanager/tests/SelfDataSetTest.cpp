// A set's values in memory: dated values set by day or by time, deleting a set's files inside
// the SelfData folder only, and the quote driver's series.
#include <gtest/gtest.h>

#include "datamanager/tests/SelfDataFixture.h"

namespace {

using SelfDataSetTest = SelfDataFixture;

// Each row starts from a new set holding one record, value 1 at 9:00 on 1 March, and then stores
// the value 2. The two flags decide together: sameDay makes any record of that calendar day a
// match, otherwise only the exact time matches, and replace says whether a match is overwritten.
TEST_F(SelfDataSetTest, ASeriesValueReplacesOrJoinsTheValuesOfItsDay)
{
    const time32_t nine = Local(20240301, 9), three = Local(20240301, 15);
    const struct {
        const char* what;
        time32_t t;
        bool replace, sameDay;
        // The expected return value is the position at which the value went in, or -1 when a
        // matching record was kept and nothing changed.
        int index;
        std::vector<std::pair<time32_t, float>> after;
    } table[] = {
        {"same day, replace", three, true, true, 0, {{three, 2}}},
        {"same day, no replace", three, false, true, -1, {{nine, 1}}},
        {"by time: a second record that day", three, true, false, 1, {{nine, 1}, {three, 2}}},
        {"by time: the same time replaced", nine, true, false, 0, {{nine, 2}}},
        {"by time: the same time kept", nine, false, false, -1, {{nine, 1}}},
        {"earlier that day, by time", Local(20240301, 8), true, false, 0, {{Local(20240301, 8), 2}, {nine, 1}}},
        {"a later day", Local(20240304, 9), false, true, 1, {{nine, 1}, {Local(20240304, 9), 2}}},
        {"an earlier day", Local(20240229, 9), false, true, 0, {{Local(20240229, 9), 2}, {nine, 1}}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        CSelfDataDefine set;
        set.SetKind(CSelfDataDefine::kSeries);
        ASSERT_EQ(set.SetSeriesValue(nine, 1, true, true), 0);
        // A replacement by day takes over the new time as well as the value: 9:00 with 1 becomes
        // 15:00 with 2, still at index 0. A value without a match goes in at its sorted place, so
        // 29 February lands at index 0 and moves the first record to index 1.
        EXPECT_EQ(set.SetSeriesValue(c.t, 2, c.replace, c.sameDay), c.index);
        EXPECT_EQ(Points(set.m_Series), c.after);
    }
}

TEST_F(SelfDataSetTest, FindEntrySearchesTheSeriesByDay)
{
    CSelfDataDefine set;
    set.SetKind(CSelfDataDefine::kSeries);
    // Both records lie at noon, so the queries at 0:00 and 9:00 never hit a stored time exactly.
    for (int ymd : {20240301, 20240305}) set.SetSeriesValue(Local(ymd, 12), 1, true, true);
    EXPECT_EQ(set.FindEntry(Local(20240301, 0), false), 0) << "the record of that day";
    EXPECT_EQ(set.FindEntry(Local(20240304, 9), false), 1) << "the first on or after";
    EXPECT_EQ(set.FindEntry(Local(20240304, 9), true), 0) << "the last on or before";
    // There is no fallback to the other direction: searching forward from 6 March finds nothing
    // after the 5th, and searching back from 29 February finds nothing before 1 March.
    EXPECT_EQ(set.FindEntry(Local(20240306, 9), false), -1);
    EXPECT_EQ(set.FindEntry(Local(20240229, 9), true), -1);
}

TEST_F(SelfDataSetTest, DeletingAPerSecuritySetRemovesItsOwnFolderOnly)
{
    CSelfDataDefine& set = MakeSet("外資", CSelfDataDefine::kStkSeries);
    set.SetSeriesValue(Local(20240301, 9), 1, true, true);
    // The same series in memory is written to both files, because the security passed to SaveData
    // picks the file and not the values.
    ASSERT_TRUE(set.SaveData(Stk("2330")));
    ASSERT_TRUE(set.SaveData(Stk("1101")));
    WriteBytes(Folder() + "外資.DDT", ValuesFile(16, 0, {}));
    // This folder's name begins with the set's whole name, so a deletion that matched by prefix
    // would take it too.
    std::filesystem::create_directories(Folder() + "外資二");

    EXPECT_TRUE(set.DeleteFiles(Stk("1101").get()));
    EXPECT_FALSE(std::filesystem::exists(Folder() + "外資/TW1101.ADT"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "外資/TW2330.ADT"));
    // Without a security the whole folder of the set goes, including the file of 2330 that the
    // first call left.
    EXPECT_TRUE(set.DeleteFiles(nullptr));
    EXPECT_FALSE(std::filesystem::exists(Folder() + "外資"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "外資.DDT")) << "another kind's file of that name";
    EXPECT_TRUE(std::filesystem::exists(Folder() + "外資二"));
    EXPECT_TRUE(std::filesystem::exists(Folder()));
}

TEST_F(SelfDataSetTest, AFolderThatIsALinkIsNotDeletedThrough)
{
    const std::string outside = m_install.Path() + "/outside";
    std::filesystem::create_directories(outside);
    WriteBytes(outside + "/TW2330.ADT", "kept");
    // The link sits inside the set folder under the set's name but leads outside, so a path check
    // on the text alone would accept it. Both the deletion of one file and that of the whole
    // folder must fail here.
    std::filesystem::create_directory_symlink(outside, Folder() + "連結");
    CSelfDataDefine& set = MakeSet("連結", CSelfDataDefine::kStkSeries);
    EXPECT_FALSE(set.DeleteFiles(Stk("2330").get()));
    EXPECT_FALSE(set.DeleteFiles(nullptr));
    EXPECT_EQ(ReadBytes(outside + "/TW2330.ADT"), "kept");
}

TEST_F(SelfDataSetTest, TheDriversSeriesAreMadeOnceAndKeepTheirPoints)
{
    const std::string name = "Sys_2330BUYSHARE";
    const StkHandle stk = Stk("2330");
    // It starts at -1 so that the 0 expected further down can only come from the call itself.
    time32_t last = -1;
    EXPECT_FALSE(m_sets.FindSystemSeries(name, stk, last));
    ASSERT_TRUE(m_sets.AddSystemSeries(name, "系統數據"));
    EXPECT_FALSE(m_sets.AddSystemSeries("sys_2330buyshare", "系統數據")) << "the name is taken";
    // The name becomes part of a file name, so one holding a path step is turned down.
    EXPECT_FALSE(m_sets.AddSystemSeries("Sys_../x", "系統數據"));
    ASSERT_TRUE(m_sets.FindSystemSeries(name, stk, last));
    // A series that exists without points gives true and a last time of 0, while an unknown series
    // gives false. Callers must look at the result before they use the time.
    EXPECT_EQ(last, 0);

    const time32_t a = Local(20240301, 9, 1), b = Local(20240301, 9, 2);
    ASSERT_TRUE(m_sets.StoreSystemSeries(name, stk, {{a, 10}, {b, 20}}));
    // The second store repeats minute b, as a driver does when it sends the current minute again.
    // The new 25 takes the place of 20, and the point at a from the first call stays.
    ASSERT_TRUE(m_sets.StoreSystemSeries(name, stk, {{b, 25}}));
    ASSERT_TRUE(m_sets.Save());

    // A second manager starts with nothing in memory, so what it finds must have come from the
    // files.
    CSelfDataManage back;
    back.SetFolder(Folder());
    ASSERT_TRUE(back.Load());
    ASSERT_TRUE(back.FindSystemSeries(name, stk, last));
    EXPECT_EQ(last, b);
    const CSelfDataDefine& set = *back.GetItem(0);
    EXPECT_EQ(set.GetKind(), CSelfDataDefine::kSeries);
    EXPECT_EQ(set.m_strDescription, "系統數據");
    EXPECT_EQ(Points(set.m_Series), (std::vector<std::pair<time32_t, float>>{{a, 10}, {b, 25}}))
        << "one record a minute";
}

TEST_F(SelfDataSetTest, ADriversSeriesWhoseFileCannotBeReadIsNotWrittenOver)
{
    const std::string name = "Sys_2330SELLSHARE";
    ASSERT_TRUE(m_sets.AddSystemSeries(name, "系統數據"));
    // A folder under the file's name makes the series unreadable although something exists there.
    // Storing must then fail, since going on with an empty series would lose the points already on
    // disk.
    std::filesystem::create_directories(Folder() + name + ".ADT");  // not a file
    EXPECT_FALSE(m_sets.StoreSystemSeries(name, Stk("2330"), {{Local(20240301, 9), 1}}));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() + name + ".ADT"));
}

}  // namespace
