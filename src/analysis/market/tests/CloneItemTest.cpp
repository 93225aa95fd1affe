// Pattern templates and their KTP files: hand-made files through the set's LoadAll, the bytes
// a save writes, the values the formula functions read, and the names no file may take.
#include <gtest/gtest.h>

#include "BaseObject/StkHisData.h"
#include "CloneTestSupport.h"
#include "Wfl/FncRunner.h"
#include "Wfl/PatternColumns.h"
#include "analysis/market/CloneItem.h"
#include "analysis/market/CloneSearch.h"
#include "formulas/FormulaCompile.h"

using namespace clonetest;

namespace {

// Checks pattern templates and their KTP files from bytes on disk through to the values formulas
// read. A test writes a file with KtpBytes and WriteFile, lets the set's LoadAll read the template
// folder, then looks at the items, saves them, or compares the file's bytes again. The fixture's
// one set is shared by the helper and the test body, so a test must load before it asks for an
// item. The last test also connects the set to the formula functions and disconnects it again.
class CloneItemTest : public CCloneTest {
protected:
    // Templates name their security by key, and a file whose key the store can't find is dropped,
    // so this stock must exist before LoadAll runs. Its day bars are also what the correlation
    // formula runs on.
    CloneItemTest() { AddStk("2330", 0, Rising(5, 10)); }
    // The names LoadAll lists, in order.
    std::vector<std::string> LoadedNames()
    {
        m_set.LoadAll();
        std::vector<std::string> names;
        for (int i = 0; i < m_set.GetSize(); ++i)
            names.push_back(m_set.GetItem(i)->m_strName);
        return names;
    }
    CCloneSearch m_set;
};

TEST_F(CloneItemTest, HandMadeFilesLoadOrAreDroppedAndStayOnDisk)
{
    struct Case {
        const char* what;
        tagKTP file;
        bool loads;
        const char* message;  // the start of the one message shown, or none
        bool cut = false;
    };
    const auto with = [](auto change) {
        tagKTP k;
        change(k);
        return k;
    };
    // nCount is the bar count the file states and nBars the number of bars really written, so
    // setting them apart gives a file that contradicts itself. 500000 is the largest count
    // accepted: one more is read as no bars, which drops the file without a message.
    const Case cases[] = {
        {"an ordinary file", tagKTP{}, true, nullptr},
        {"item version 0x100 with a 12-byte key", with([](tagKTP& k) { k.nItemVersion = 0x100; }), true, nullptr},
        {"500000 bars", with([](tagKTP& k) { k.nCount = k.nBars = 500000; }), true, nullptr},
        {"500001 bars read as none", with([](tagKTP& k) { k.nCount = 500001; k.nBars = 0; }), false, nullptr},
        {"no bars", with([](tagKTP& k) { k.nCount = 0; }), false, nullptr},
        {"a security the store does not know", with([](tagKTP& k) { k.strKey = "TW9999"; }), false, nullptr},
        {"a system template", with([](tagKTP& k) { k.nCode = -70; }), true, nullptr},
        {"another file type", with([](tagKTP& k) { k.nCode = -25; }), false, nullptr},
        {"a newer version", with([](tagKTP& k) { k.nFileVersion = 0x201; }), false, "形態模版"},
        {"a file cut inside its bars", with([](tagKTP& k) { k.nBars = 2; }), false, "操作", true},
        {"a stored name with a folder", with([](tagKTP& k) { k.strName = "../x"; }), false, nullptr},
        {"a stored name with a separator", with([](tagKTP& k) { k.strName = "a/b"; }), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder keeps the previous case's file out of LoadAll's list,
        // which is compared whole.
        std::filesystem::remove_all(m_paths->TemplateDir);
        std::filesystem::create_directories(m_paths->TemplateDir);
        const std::string bytes = KtpBytes(c.file);
        WriteFile("T.KTP", bytes);
        // The sink gathers messages across cases, so it is emptied just before loading to count
        // this case's alone.
        GetRecordingUiSink().Clear();
        EXPECT_EQ(LoadedNames(), c.loads ? std::vector<std::string>{"T"} : std::vector<std::string>{});
        const std::vector<std::string> messages = ShownMessages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
        // Loading must never rewrite, rename or delete a file, not even one it drops.
        EXPECT_EQ(ReadFile("T.KTP"), bytes) << "the file stays as it was";
        if (c.loads) {
            EXPECT_EQ(m_set.GetItem(0)->GetBarCount(), c.file.nCount);
        }
    }
}

TEST_F(CloneItemTest, ASaveWritesTheCurrentLayoutWhateverTheFileWasRead)
{
    struct Case {
        const char* what;
        tagKTP read;
    };
    const Case cases[] = {
        {"item version 0x100", [] { tagKTP k; k.nItemVersion = 0x100; return k; }()},
        {"a system template", [] { tagKTP k; k.nCode = -70; return k; }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("T.KTP", KtpBytes(c.read));
        ASSERT_EQ(LoadedNames(), std::vector<std::string>{"T"});
        CCloneItem& item = *m_set.GetItem(0);
        EXPECT_EQ(item.m_bSystem, c.read.nCode == -70);
        ASSERT_EQ(item.Save(), 1);
        // Both inputs end as the bytes of a default tagKTP: code -70 becomes -24 and item version
        // 0x100 becomes 0x101, with the longer key.
        EXPECT_EQ(ReadFile("T.KTP"), KtpBytes(tagKTP{})) << "code -24, item 0x101, an 18-byte key";
        EXPECT_FALSE(item.m_bSystem) << "an ordinary template from then on";
    }
}

TEST_F(CloneItemTest, TheNameStoredInsideTheFileNamesTheTemplate)
{
    // File name and stored name differ on purpose. The item is listed as B, so saving writes B.KTP
    // and leaves A.KTP beside it.
    WriteFile("A.KTP", KtpBytes([] { tagKTP k; k.strName = "B"; return k; }()));
    ASSERT_EQ(LoadedNames(), std::vector<std::string>{"B"});
    ASSERT_EQ(m_set.GetItem(0)->Save(), 1);
    EXPECT_EQ(ReadFile("B.KTP"), KtpBytes([] { tagKTP k; k.strName = "B"; return k; }()));
    EXPECT_TRUE(Exists("A.KTP"));
}

TEST_F(CloneItemTest, ANewTemplateSetsAsideAFileItWasNotReadFrom)
{
    // These bytes are no template and the item below never loaded them, so Save has to move them
    // to T.KTP.err before it writes T.KTP.
    WriteFile("T.KTP", "damaged");
    CCloneItem item;
    item.m_strName = "T";
    item.m_spStk = m_store.FindStkById("TW2330");
    ASSERT_EQ(item.Save(), 1);
    EXPECT_EQ(ReadFile("T.KTP.err"), "damaged");
    tagKTP none;
    none.nCount = 0;
    none.strDesc = "";
    // An item without bars saves the same time as start and end, so the expected bytes take both
    // from the item itself.
    none.tStart = none.tEnd = item.m_tStart;
    EXPECT_EQ(ReadFile("T.KTP"), KtpBytes(none));
}

TEST_F(CloneItemTest, NamesThatAreNoPlainFileNamesNameNoFile)
{
    WriteFile("T.KTP", KtpBytes(tagKTP{}));
    // Two dots are refused even inside a name, as in "a..b", and so is the empty name. Each gives
    // an empty path, on which Save and Load return 0.
    for (const std::string name : {"../T", "a/b", "a\\b", "..", "a..b", ""}) {
        SCOPED_TRACE(name);
        CCloneItem item;
        item.m_strName = name;
        EXPECT_EQ(item.GetFilePath(), "");
        EXPECT_EQ(item.Save(), 0);
        EXPECT_EQ(item.Load(), 0);
        // With "../T" or an empty name this must delete nothing; T.KTP is checked after the loop.
        m_set.DeleteItemFile(name);
    }
    EXPECT_TRUE(Exists("T.KTP"));
    m_set.DeleteItemFile("T");
    EXPECT_FALSE(Exists("T.KTP"));
    m_set.DeleteItemFile("T");  // a missing file is no error
}

TEST_F(CloneItemTest, ValuesAreTheLastBarsOfAField)
{
    WriteFile("T.KTP", KtpBytes(tagKTP{}));
    ASSERT_EQ(LoadedNames(), std::vector<std::string>{"T"});
    const CCloneItem& item = *m_set.GetItem(0);
    struct Case {
        int field, n;
        std::vector<float> expected;  // dst after the call, from five entries of -1
    };
    // The template has three bars. Asking for 2 opens gives the last two, 11 and 12, oldest first
    // from dst[0]. Asking for 5 closes writes just the three there are, and the unknown field 6
    // writes nothing; entries left at -1 show what was not touched.
    const Case cases[] = {
        {CCloneItem::kOpen, 2, {11, 12, -1, -1, -1}},   {CCloneItem::kHigh, 1, {14, -1, -1, -1, -1}},
        {CCloneItem::kLow, 3, {9, 10, 11, -1, -1}},     {CCloneItem::kClose, 5, {11, 12, 13, -1, -1}},
        {CCloneItem::kVolume, 5, {100, 200, 300, -1, -1}}, {CCloneItem::kAmount, 3, {0, 7, 14, -1, -1}},
        {6, 3, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        std::vector<float> dst(5, -1.0f);
        item.GetValues(dst.data(), c.field, c.n);
        EXPECT_EQ(dst, c.expected) << c.field << " " << c.n;
    }
}

TEST_F(CloneItemTest, FindingIsCaseSensitive)
{
    WriteFile("Up.KTP", KtpBytes([] { tagKTP k; k.strName = "Up"; return k; }()));
    m_set.LoadAll();
    EXPECT_NE(m_set.FindItem("Up"), nullptr);
    EXPECT_EQ(m_set.FindItem("UP"), nullptr);
    EXPECT_EQ(m_set.FindItem("up"), nullptr);
}

TEST_F(CloneItemTest, FormulasReadTheTemplatesOnceTheSetServesThem)
{
    WriteFile("T.KTP", KtpBytes(tagKTP{}));
    m_set.LoadAll();
    CFormula* count = AddIndicator("TCOUNT", "X:TPLDATACOUNT('T');Y:TPLDATACOUNT('t');");
    CFormula* corr = AddIndicator("TCORR", "X:CORRTPL('T',C,3,0);");
    // The runner is handed a plain pointer to these bars, so they have to stay alive until its
    // last run.
    const std::unique_ptr<CStkHisData> bars = m_store.FindStkById("TW2330")->GetPeriodData(PERIOD_DAY);
    ASSERT_TRUE(bars);
    CFncRunner runner(0);
    runner.SetStock(m_store.FindStkById("TW2330"));
    runner.SetHisData(bars.get());
    // Gives the value at the last bar of one output line, 0 for X and 1 for Y. A line without a
    // valid value gives -99, which keeps "no result" apart from a real 0.
    const auto run = [&](CFormula* formula, int line) {
        runner.SetFormula(MakeRunUnit(*formula));
        EXPECT_EQ(runner.Run(), 0);
        const CDataArray& values = *runner.GetResult(line).m_pData;
        return values.GetFirstValid() < 0 ? -99.0f : values[bars->GetCount() - 1];
    };
    EXPECT_EQ(run(count, 0), 0.0f) << "no source yet";
    // LoadAll alone doesn't make templates visible to formulas: the count is 0 before this call
    // and 3 after it, from the same formula.
    m_set.ServeFormulas();
    EXPECT_EQ(run(count, 0), 3.0f);
    EXPECT_EQ(run(count, 1), 0.0f) << "names differ by case";
    // Correlation ignores level and scale, so the template's closes 11, 12, 13 score 1 against any
    // evenly rising closes.
    EXPECT_NEAR(run(corr, 0), 1.0f, 1e-5) << "rising closes against rising closes";
    // Called on the class, not on a set. Afterwards the count is 0 again although m_set still
    // holds the template.
    CCloneSearch::StopServingFormulas();
    EXPECT_EQ(run(count, 0), 0.0f);
}

}  // namespace
