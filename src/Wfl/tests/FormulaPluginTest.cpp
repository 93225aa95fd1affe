// Formula DLL calls through the runner, with the stand-in plug-in installed as FmlDLL/MYDLL.so
// of a temporary installation folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "RunnerFixture.h"
#include "Wfl/FormulaDlls.h"
#include "Wfl/RunErrors.h"
#include "foundation/FileHelpers.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "plugin/TestPluginSeen.h"

using namespace wfltest;

namespace {

class FormulaPluginTest : public CRunnerTest {
protected:
    FormulaPluginTest() : m_previousDir(GetAppDir())
    {
        // The application and install folders outlast the test object, so the old application
        // folder is kept in m_previousDir for the destructor. Both must point at the temporary
        // folder before a formula loads a library.
        SetAppDir(m_dir.Path());
        CModuleLoader::SetInstallFolder(m_dir.Path());
        Install("FmlDLL/MYDLL.so");
    }
    ~FormulaPluginTest() override
    {
        // The libraries are unloaded before the folders are reset, and m_dir is destroyed later
        // still, after this body. Clearing the handles lets the next test start with none.
        FreeFormulaDlls();
        GetFormulaDllHandles().clear();
        CModuleLoader::SetInstallFolder("");
        SetAppDir(m_previousDir);
    }

    void Install(const std::string& file, const char* plugin = LWWFL_TEST_PLUGIN)
    {
        std::filesystem::create_directories(std::filesystem::path(m_dir / file).parent_path());
        // copy_file throws when the target exists, so a test can install a name once.
        std::filesystem::copy_file(plugin, m_dir / file);
    }
    // The record belongs to the plug-in and is reached through a function it exports, so the
    // reference is good while the library stays loaded. It describes the latest call, so read it
    // right after the run in question.
    const tagSEEN& Seen()
    {
        HMODULE module = LoadFormulaDll("MYDLL");
        auto entry = reinterpret_cast<const tagSEEN* (*)()>(GetProcAddress(module, "TestLastSeen"));
        return *entry();
    }
    int LoadedCount() const { return static_cast<int>(GetFormulaDllHandles().size()); }

    CTestFolder m_dir;
    std::string m_previousDir;
};

TEST_F(FormulaPluginTest, FunctionsAreFoundByTheirExportedNames)
{
    // A first of -1 stands for a line without values, where value is not compared. A missing
    // function or library is no run error. In the second case REF starts at bar 2 and the mean of
    // 5 needs four more bars, so bar 6 is the first, over the closes 100 to 102.
    const struct {
        const char* source;
        int first;
        float value;  // at the first valid bar
    } cases[] = {
        {"X:\"MYDLL@avg\"(C,5);", 4, 101.0f},        // the mean of 100, 100.5 .. 102; found as AVG
        {"X:\"MYDLL@AVG\"(REF(C,2),5);", 6, 101.0f},  // from the argument's first value on
        {"X:\"MYDLL@Mixed\"(C);", 0, 1.0f},           // the name as written before the upper-case name
        {"X:\"MYDLL@mixed\"(C);", 0, 2.0f},
        {"X:\"MYDLL@FROM10\"(C);", 10, 10.0f},
        {"X:\"MYDLL@FROM100\"(C);", -1, 0},           // 100 bars: nothing valid
        {"X:\"MYDLL@NOSUCH\"(C);", -1, 0},
        {"X:\"NODLL@AVG\"(C,5);", -1, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.source), RUN_OK) << c.source;
        EXPECT_EQ(Line(0).GetFirstValid(), c.first) << c.source;
        if (c.first >= 0) {
            EXPECT_EQ(Line(0)[c.first], c.value) << c.source;
        }
    }
    EXPECT_EQ(LoadedCount(), 1) << "MYDLL loaded once; a library that does not load is not kept";
}

TEST_F(FormulaPluginTest, AThrowingFunctionGivesNoValueAndTheRunGoesOn)
{
    // The exception must end at the call: A and D around it are whole, and B is there without
    // values.
    ASSERT_EQ(Run("A:C; B:\"MYDLL@THROWS\"(C); D:C+1;"), RUN_OK);
    ASSERT_EQ(runner.GetResultCount(), 3);
    EXPECT_EQ(Line(1).GetFirstValid(), -1);
    EXPECT_EQ(Line(0)[99], bars[99].fClose);
    EXPECT_EQ(Line(2)[99], bars[99].fClose + 1);
}

TEST_F(FormulaPluginTest, ArgumentsAreDescribedByKind)
{
    ASSERT_EQ(Run("X:\"MYDLL@SEE\"(REF(C,3),5,'台積');"), RUN_OK);
    const tagSEEN& seen = Seen();
    EXPECT_EQ(seen.nArgCount, 3);
    EXPECT_EQ((std::vector<int>{seen.nKinds[0], seen.nKinds[1], seen.nKinds[2]}), (std::vector<int>{3, -2, -3}));
    EXPECT_EQ(seen.fFirstValues[3], bars[0].fClose) << "the series' values";
    float five = 5;
    // The number arrives as the bit pattern of a float in an integer, so the expected 5 is copied
    // bytewise rather than converted.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &five, sizeof bits);
    EXPECT_EQ(seen.nNumberBits, bits);
    // The text arrives in code page 950, while the literal here is UTF-8.
    EXPECT_EQ(seen.text, Utf8ToCp950("台積"));
    EXPECT_EQ(seen.fY, 5.0f);
    EXPECT_STREQ(seen.szCode, "2330");
    EXPECT_EQ(seen.nBarCount, 100);
    EXPECT_EQ(seen.nSize, 192u);
    EXPECT_EQ(seen.nVersion, 2u);
}

TEST_F(FormulaPluginTest, ThePluginReadsFinanceAndExRights)
{
    tagFINANCE_DATA finance{};
    finance.time = bars[10].time;
    finance.fValue[0] = 123.5f;   // FINANCE(1)
    finance.fValue[55] = 9.0f;    // FINANCE(56)
    stk->SetFinance(finance);
    // Newest first, as the security keeps them.
    stk->SetSplits({tagSPLITDATA{bars[50].time, 0.1f, 0, 0, 2.5f}, tagSPLITDATA{bars[20].time, 0, 0, 0, 1.0f}});
    runner.SetStock(stk);
    ASSERT_EQ(Run("A:\"MYDLL@FIN\"(0); B:\"MYDLL@FIN\"(1); D:\"MYDLL@FIN\"(56); E:\"MYDLL@DIVIDENDS\"(C);"), RUN_OK);
    EXPECT_EQ(Line(0)[0], static_cast<float>(bars[10].time));
    EXPECT_EQ(Line(1)[99], 123.5f);
    EXPECT_EQ(Line(2)[99], 9.0f);
    // Payments add up from their own bar on: 1.0 from bar 20, then 1.0 + 2.5 = 3.5 from bar 50.
    const struct {
        int bar;
        float dividends;
    } sums[] = {{19, 0}, {20, 1.0f}, {49, 1.0f}, {50, 3.5f}, {99, 3.5f}};
    for (const auto& s : sums)
        EXPECT_EQ(Line(3)[s.bar], s.dividends) << s.bar;

    // A security without either: an all-zero finance record and no events.
    runner.SetStock(NewStock("TW", "2303", "聯電"));
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_EQ(Line(1)[99], 0.0f);
    EXPECT_EQ(Line(3)[99], 0.0f);
}

TEST_F(FormulaPluginTest, APluginOfTheFirstVersionStillWorks)
{
    Install("FmlDLL/OLD.so", LWWFL_TEST_PLUGIN_V1);
    ASSERT_EQ(Run("X:\"OLD@BODY\"(C);"), RUN_OK);
    ASSERT_EQ(Line(0).GetFirstValid(), 0);
    // The expected value is close minus open, checked on the first three bars and the last.
    for (int i : {0, 1, 2, 99})
        EXPECT_EQ(Line(0)[i], bars[static_cast<size_t>(i)].fClose - bars[static_cast<size_t>(i)].fOpen) << i;
}

TEST_F(FormulaPluginTest, ThePluginSeesACopyOfTheBars)
{
    for (bool shift : {false, true}) {
        // Shifted times are moved by the zone's hours in seconds, 28800 for a zone of 8 hours, in
        // the plug-in's copy of the bars.
        data.settings.bDllShiftTimes = shift;
        ASSERT_EQ(Run("X:\"MYDLL@SEE\"(C);"), RUN_OK);
        EXPECT_EQ(Seen().nFirstBarTime, bars[0].time + (shift ? GetTimeZoneHours() * 3600 : 0)) << shift;
        EXPECT_EQ((*his)[0].time, bars[0].time) << "the caller's bars are unchanged";
    }
}

TEST_F(FormulaPluginTest, NamesThatArePathsLoadNothing)
{
    // Where each name would lead if it were joined to the folder as it stands.
    Install("x.so");
    Install("FmlDLL/a/b.so");
    Install("FmlDLL/.hidden.so");
    ASSERT_EQ(library.Add("TEST", 0, "X:\"MYDLL@FROM10\"(C);"), 0);
    const std::shared_ptr<const CCompileUnit> stored = library.Get("TEST", 0);
    for (const std::string& name : {std::string("../x"), std::string("..\\x"), std::string("a/b"), std::string("a\\b"),
                                    std::string(".hidden"), std::string("C:MYDLL"), m_dir / "FmlDLL/MYDLL"}) {
        // The names are put straight into the reference of a copied unit, so what is tested is the
        // lookup at run time, and stored keeps the plain name for the last run.
        auto unit = std::make_shared<CCompileUnit>(*stored);
        unit->m_aRefs[0].m_strFirst = name;
        runner.SetFormula(unit);
        ASSERT_EQ(runner.Run(), RUN_OK) << name;
        EXPECT_EQ(Line(0).GetFirstValid(), -1) << name;
    }
    // Still 0, as MYDLL has not been run under its plain name yet.
    EXPECT_EQ(LoadedCount(), 0);
    runner.SetFormula(stored);
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 10) << "the plain name";
}

TEST_F(FormulaPluginTest, TwoRunnersOnTwoThreadsLoadThePluginOnce)
{
    ASSERT_EQ(library.Add("TEST", 0, "X:\"MYDLL@AVG\"(C,5);"), 0);
    // Two separate runners share the formula library, security and bars. The table of loaded
    // libraries is common to both threads, and one entry must come of it.
    CFncRunner runners[2];
    for (CFncRunner& r : runners) {
        r.SetServices(&data, &library);
        r.SetStock(stk);
        r.SetHisData(his.get());
        r.SetFormula(library.Get("TEST", 0));
    }
    // Each thread writes its own element, and both are joined before the reads. The start value 0
    // differs from the expected 4, so a thread without a successful run is noticed.
    int firsts[2] = {};
    auto work = [&](int i) {
        for (int n = 0; n < 20; ++n)
            if (runners[i].Run() == RUN_OK)
                firsts[i] = runners[i].GetResult(0).m_pData->GetFirstValid();
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(firsts[0], 4);
    EXPECT_EQ(firsts[1], 4);
    EXPECT_EQ(LoadedCount(), 1);
}

}  // namespace
