// Drawing and order records: what each call records, their reuse from run to run, the batch
// runners, and the sounds PLAYSOUND may play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "RunnerFixture.h"
#include "Wfl/RunErrors.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/PlaySound.h"

using namespace wfltest;

namespace {

class FncDrawTest : public CRunnerTest {
protected:
    // Reads the fixture's own runner. The next run rewrites the same records, so a reference taken
    // here has to be read before Run() is called again.
    const CFncDrawItem& Record(int i) const { return *runner.GetDrawList().GetItem(i); }

    // The formula run by a runner of the alerts (a batch runner) on the fixture's bars.
    void RunOnAlertRunner(CFncRunner& alert, const std::string& source)
    {
        // The helper returns void because the ASSERT_ macros leave it with a bare return; that
        // ends only the helper, not the test that called it.
        alert.SetServices(&data, &library);
        alert.SetStock(stk);
        alert.SetHisData(his.get());
        ASSERT_EQ(library.Add("TEST", 0, source), 0);
        alert.SetFormula(library.Get("TEST", 0));
        ASSERT_EQ(alert.Run(), RUN_OK);
    }
};

TEST_F(FncDrawTest, ASecondRunRewritesTheSameRecord)
{
    ASSERT_EQ(Run("X:DRAWTEXT(C>O,L,'Up');"), RUN_OK);
    ASSERT_EQ(Run("X:DRAWTEXT(C>O,L,'Up');"), RUN_OK);
    // The count is that of the last run, the size that of the list; both stay 1, where a list that
    // grew from run to run would hold 2.
    ASSERT_EQ(runner.GetDrawCount(), 1);
    EXPECT_EQ(runner.GetDrawList().GetSize(), 1);
    const CFncDrawItem& text = Record(0);
    EXPECT_EQ(text.m_nKind, DRAW_TEXT);
    EXPECT_EQ(text.m_strText, "Up");
    EXPECT_EQ(text.m_nFirstValid, 0) << "C>O is valid from bar 0";
    // Series 0 is the condition and series 1 the price, here the low.
    EXPECT_EQ(text.Series(1)[5], bars[5].fLow);
    EXPECT_TRUE(runner.GetResult(0).m_bDrawOutput);
    EXPECT_EQ(runner.GetResult(0).m_nDrawIndex, 0);

    ASSERT_EQ(Run("X:VERTLINE(C>O);"), RUN_OK);
    EXPECT_EQ(Record(0).m_nKind, DRAW_VERTLINE);
    EXPECT_TRUE(Record(0).m_strText.empty()) << "a new run clears the texts";
}

TEST_F(FncDrawTest, IconsTakeANumberOrAText)
{
    // Expected first number and text of record 0 for each call. An icon number out of range goes
    // to the nearest end (7 becomes 4, 0 becomes 1), and a text in its place leaves -1 for
    // DRAWICON but 0 for EXPLAINICON.
    const struct {
        const char* source;
        float number;
        const char* text;
    } cases[] = {
        {"X:DRAWICON(CROSS(MA(C,5),MA(C,10)),L,1);", 1, ""},
        {"X:DRAWICON(C>O,L,'sell');", -1, "sell"},
        {"X:EXPLAINICON(C>O,7);", 4, ""},
        {"X:EXPLAINICON(C>O,0);", 1, ""},
        {"X:EXPLAINICON(C>O,'up');", 0, "up"},
        {"X:DRAWTEXTEX(C>O,3,4,5,'t');", 3, "t"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.source), RUN_OK) << c.source;
        EXPECT_EQ(Record(0).m_fNumber1, c.number) << c.source;
        EXPECT_EQ(Record(0).m_strText, c.text) << c.source;
    }
    // Reads what the last row left behind, so the DRAWTEXTEX case has to stay at the end of the
    // table.
    EXPECT_EQ(Record(0).m_fNumber2, 4.0f);
    EXPECT_EQ(Record(0).m_fNumber3, 5.0f);
}

TEST_F(FncDrawTest, BatchRunnersRecordOnlyOrdersAndVerticalLines)
{
    CFncRunner alert(1);
    RunOnAlertRunner(alert, "X:DRAWLINE(C>O,H,C<O,L,0); Y:VERTLINE(C>O); Z:TBUYK(C>O,1,C,0);");
    // Unrecorded drawings still take a place, which keeps the order at index 2 as it would be on a
    // chart.
    ASSERT_EQ(alert.GetDrawCount(), 3) << "every call counts its record";
    const CFncDrawArray& records = alert.GetDrawList();
    EXPECT_EQ(records.GetItem(0)->Series(0).GetFirstValid(), -1) << "a drawing stays empty";
    EXPECT_EQ(records.GetItem(1)->Series(0).GetFirstValid(), 0) << "a vertical line is recorded";
    EXPECT_EQ(records.GetItem(2)->Series(0).GetFirstValid(), 0) << "an order is recorded";
    EXPECT_EQ(alert.GetOrderMark(), 1);
    CDataArray cond(100, 0);
    cond[2] = 1;
    // Condition, price and text are pushed in the order of DRAWTEXT's arguments; the call takes
    // all three off and leaves one result, hence one used slot.
    alert.PushSeries(&cond);
    alert.PushSeries(&cond);
    alert.PushText("Up");
    alert.CallInnerFunc(335);  // DRAWTEXT
    ASSERT_EQ(alert.GetUsedSlots(), 1);
    EXPECT_EQ((*alert.SlotFromTop(0).pSeries)[2], 1.0f) << "the drawing still gives its condition";
    alert.Pop(1);
}

TEST_F(FncDrawTest, OrdersRecordTheirVolumeAndPrice)
{
    ASSERT_EQ(Run("X:TBUYK(C>O,50%,C,0);"), RUN_OK);
    const CFncDrawItem& order = Record(0);
    EXPECT_EQ(order.m_nKind, DRAW_BUY_OPEN);
    EXPECT_EQ(order.m_fNumber1, 1.0f) << "a percentage";
    // For 50% the first number is 1 and the second 50. The plain volume 2 of the TSELLP call below
    // leaves the first number at 0.
    EXPECT_EQ(order.m_fNumber2, 50.0f);
    EXPECT_EQ(order.Series(1)[7], 50.0f);
    EXPECT_EQ(order.Series(2)[7], bars[7].fClose);
    EXPECT_EQ(runner.GetOrderMark(), 1);
    // The order mark belongs to the runner, because the library hands the same unit to whoever
    // asks for it.
    EXPECT_EQ(library.Get("TEST", 0)->m_nRunMark, 0) << "the shared formula is not written";
    ASSERT_EQ(Run("X:TSELLP(1,2,C,0);"), RUN_OK);
    EXPECT_EQ(Record(0).m_fNumber1, 0.0f);
    // With 100 bars, the constant 1 is true on bar 99 only; bar 98 stays 0, so the order is not
    // repeated over the history.
    EXPECT_EQ(Record(0).Series(0)[99], 1.0f) << "a number condition holds on the last bar";
    EXPECT_EQ(Record(0).Series(0)[98], 0.0f);
    ASSERT_EQ(Run("X:C;"), RUN_OK);
    // A formula without orders puts the mark back to 0, so it tells of the last run only.
    EXPECT_EQ(runner.GetOrderMark(), 0);
}

TEST_F(FncDrawTest, TooFewArgumentsEndTheRun)
{
    // One argument where DRAWTEXT takes three: the call sets the error and leaves the stack alone,
    // so the test removes its own slot.
    runner.PushNumber(1);
    runner.CallInnerFunc(335);  // DRAWTEXT
    EXPECT_EQ(runner.GetRunError(), RUN_ERR_BAD_CODE);
    EXPECT_EQ(runner.GetUsedSlots(), 1) << "nothing is popped";
    runner.Pop(1);
}

// An installation folder with FmlDLL/ding.wav; the sounds asked for are recorded.
class FncSoundTest : public FncDrawTest {
protected:
    FncSoundTest()
    {
        // A random number in the folder name keeps test processes that run side by side out of
        // each other's files.
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("lwwfl-sound-" + std::to_string(rd()));
        std::filesystem::create_directories(m_dir / "FmlDLL");
        // The unnamed stream closes at the end of the statement, so the file is on disk before a
        // formula runs. Its content does not matter, as the hook only notes the path.
        std::ofstream(m_dir / "FmlDLL" / "ding.wav") << "RIFF";
        std::ofstream(m_dir / "outside.wav") << "RIFF";
        // Read before SetAppDir() overwrites it; the destructor puts it back for the tests that
        // follow.
        m_previousDir = GetAppDir();
        SetAppDir(m_dir.string());
        SetPlaySoundHook([this](const std::string& path, DWORD flags) {
            played.emplace_back(path, flags);
            return TRUE;
        });
    }
    ~FncSoundTest() override
    {
        // The hook captures this object, so it has to go before the members it writes to are
        // destroyed.
        SetPlaySoundHook(nullptr);
        SetAppDir(m_previousDir);
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    std::string m_previousDir;
    std::vector<std::pair<std::string, DWORD>> played;
};

TEST_F(FncSoundTest, OnlyAPlainNameFromTheFormulaFolderPlays)
{
    ASSERT_EQ(Run("X:PLAYSOUND(1,0,'ding');"), RUN_OK);
    // One PLAYSOUND makes two calls: an empty path with the purge flag, then the file itself, with
    // the folder and .wav added to the bare name.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], (std::pair<std::string, DWORD>{"", SND_FILENAME | SND_PURGE})) << "the sound playing stops";
    EXPECT_EQ(played[1].first, (m_dir / "FmlDLL" / "ding.wav").string());
    EXPECT_EQ(played[1].second, SND_FILENAME | SND_ASYNC);
    EXPECT_EQ(Record(0).m_strText, "ding");

    played.clear();
    // The first two name a file that exists one level up, so their silence comes from the path and
    // not from a missing file. Two more have a condition that does not hold, and the last has no
    // file. Not even the purge call is made.
    for (const char* source : {"X:PLAYSOUND(1,0,'../outside');", "X:PLAYSOUND(1,0,'..\\outside.wav');",
                               "X:PLAYSOUND(0,0,'ding');", "X:PLAYSOUND(C<0,0,'ding');", "X:PLAYSOUND(1,0,'missing');"}) {
        ASSERT_EQ(Run(source), RUN_OK) << source;
        EXPECT_TRUE(played.empty()) << source;
    }
    // The file exists here as well, so only the form of the name can keep it silent.
    const std::string absolute = "X:PLAYSOUND(1,0,'" + (m_dir / "outside.wav").string() + "');";
    ASSERT_EQ(Run(absolute), RUN_OK);
    EXPECT_TRUE(played.empty()) << "a path from the formula never plays";

    CFncRunner alert(1);
    RunOnAlertRunner(alert, "X:PLAYSOUND(1,0,'ding');");
    // The same formula that made two calls on the fixture's runner makes none here.
    EXPECT_TRUE(played.empty()) << "the alert runner plays nothing";
}

}  // namespace
