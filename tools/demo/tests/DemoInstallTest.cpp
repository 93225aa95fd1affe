#include "DemoInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "app/AppContext.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "foundation/FileHelpers.h"
#include "foundation/WholeFile.h"
#include "foundation/TimeHelpers.h"
#include "foundation/tests/TestFolder.h"
#include "history/OldTickFile.h"
#include "history/StkTickData.h"
#include "platform/base/Clock.h"

namespace {

class DemoInstallTest : public ::testing::Test {
protected:
    ~DemoInstallTest() override { SetAppDir(""); }
    std::string Path(const std::string& relative) const { return m_dir / relative; }
    void PutDriver(const std::string& bytes) { ASSERT_TRUE(WriteWholeFile(m_dir / "driver.bin", bytes)); }
    bool Make(std::string& error, bool& before)
    {
        CAppContext context;
        CDemoInstall demo(Path("demo"), Path("driver.bin"));
        const bool made = demo.Make(error);
        before = demo.WasMadeBefore();
        return made;
    }
    std::string Read(const std::string& relative) const
    {
        std::string bytes;
        ReadWholeFile(Path(relative), bytes);
        return bytes;
    }

    CTestFolder m_dir;
};

TEST_F(DemoInstallTest, TheFirstRunMakesTheInstallationAndLaterRunsOnlyRefreshTheDriver)
{
    PutDriver("driver one");
    std::string error;
    bool before = true;
    ASSERT_TRUE(Make(error, before)) << error;
    EXPECT_FALSE(before);
    for (const char* file : {"System/cfg/mkt_TW.xml", "System/cfg/mkt_TO.xml", "System/cfg/mkt_TF.xml",
                             "System/cfg/mkt_OP.xml", "System/SysFml.fal", "System/Option.ini", "User/default.lyt",
                             "User/registry.lwr"})
        EXPECT_FALSE(Read(std::string("demo/") + file).empty()) << file;
    // The driver's contracts of "OP" are options.
    EXPECT_NE(Read("demo/System/cfg/mkt_OP.xml").find("commo=\"1\" sector=\"2\" group=\"1\">\n<class regex=\".+\" id=\"1\" "
                                                    "name=\"選擇權\" type=\"選擇權\""),
              std::string::npos);
    EXPECT_EQ(Read("demo/System/ZVSTKDRV.EXE"), "driver one");
    {
        CFormulaTree library;
        library.SetFolders(Path("demo/System/"), Path("demo/User/"));
        library.LoadFormulaFiles();
        for (const char* name : {"MA", "VOL", "MACD", "KDJ", "RSI", "OBV", "SAR"})
            EXPECT_NE(library.FindFormula(name, FML_INDICATOR), nullptr) << name;
    }

    // The user's changes stay; a changed driver comes in, an unchanged one is left alone.
    ASSERT_TRUE(WriteWholeFile(Path("demo/System/Option.ini"), "[System]\r\nAppName=mine\r\n"));
    PutDriver("driver two");
    ASSERT_TRUE(Make(error, before)) << error;
    EXPECT_TRUE(before);
    EXPECT_EQ(Read("demo/System/ZVSTKDRV.EXE"), "driver two");
    EXPECT_EQ(Read("demo/System/Option.ini"), "[System]\r\nAppName=mine\r\n");
}

TEST_F(DemoInstallTest, HistoryRecallHasTwoRecordedDaysOfEveryMarket)
{
    PutDriver("driver");
    std::string error;
    bool before = true;
    ASSERT_TRUE(Make(error, before)) << error;
    const int today = TimeToDateInt(Time32Now(), 1);
    for (const char* market : {"TW", "TO", "TF"}) {
        SCOPED_TRACE(market);
        std::vector<std::string> days;
        for (const auto& item : std::filesystem::directory_iterator(Path("demo/DATA/") + market))
            if (item.path().extension() == ".QRT") days.push_back(item.path().stem().string());
        ASSERT_EQ(days.size(), 2u);
        for (const std::string& day : days) {
            EXPECT_LT(std::stoi(day), today);
            COldTickFile file;
            std::string reason;
            ASSERT_TRUE(file.Open(Path("demo/DATA/") + market + "/" + day + ".QRT", &reason)) << reason;
            const auto slots = file.GetSlots();
            ASSERT_FALSE(slots.empty());
            CStkTickData ticks(0);
            ASSERT_GT(file.ReadTicks(slots.front().first, ticks, std::numeric_limits<time32_t>::max(), &reason), 100) << reason;
            // The ticks lie in their day, in time order.
            EXPECT_EQ(TimeToDateInt(ticks[0].time, 1), std::stoi(day));
            for (int i = 1; i < ticks.GetCount(); ++i) ASSERT_LE(ticks[i - 1].time, ticks[i].time);
        }
    }
}

TEST_F(DemoInstallTest, AMissingDriverIsAClearError)
{
    std::string error;
    bool before = false;
    EXPECT_FALSE(Make(error, before));
    EXPECT_NE(error.find("driver"), std::string::npos) << error;
}

}  // namespace
