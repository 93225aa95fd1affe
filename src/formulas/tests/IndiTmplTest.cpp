// Indicator templates: the ".CHT" layout written and read back, the older record without a
// shortcut, refused names and pane counts, files that failed to load, renaming, the menus and
// the bindings a chart view chooses by.
#include "formulas/IndiTmplArray.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "FormulaTestSupport.h"
#include "foundation/FileMessages.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/Menu.h"

using namespace fmltest;

namespace {

// Templates name their formulas in text, so the fixture installs a library holding MA and VOL for
// them to be matched against. The list works on a temporary folder of its own.
class IndiTmplTest : public ::testing::Test {
protected:
    IndiTmplTest()
    {
        GetRecordingUiSink().Clear();
        m_ma = AddNamedFormula(*m_library, FML_INDICATOR, "MA", 2);
        AddNamedFormula(*m_library, FML_INDICATOR, "VOL", 1);
        m_list.SetFolder(m_dir.Path());
    }

    // The template's name is also its file name, which is why the list has to refuse names that
    // are not valid there.
    std::string PathOf(const std::string& name) const { return m_dir / (name + ".CHT"); }

    // A template file by its layout: head, record, and items of (pane, name, values).
    static ByteWriter TemplateFile(UINT recordVersion, const std::string& shortcut, int panes,
                                   const std::vector<std::tuple<int, std::string, std::vector<float>>>& items)
    {
        ByteWriter w;
        // Type and file version come first, then the version of the record. The file version thus
        // sits at offset 4, where a test patches it.
        w.I32(-26).U32(512).U32(recordVersion);
        // Record version 256 has no shortcut field, and the settings follow directly.
        if (recordVersion > 256)
            w.Str(shortcut);
        for (int setting : {1, 3, 0, 1, 5})
            w.I32(setting);
        w.I32(panes);
        // Three panes get the weights 1.0, 0.5 and 1.0.
        for (int i = 0; i < panes; ++i)
            w.F32(i == 0 ? 1.0f : 0.5f * static_cast<float>(i));
        w.I32(static_cast<int>(items.size()));
        for (const auto& [pane, name, values] : items) {
            // Each item states its own version, and the count of values comes just before the
            // values.
            w.U32(256).I32(pane).Str(name).I32(0).I32(static_cast<int>(values.size()));
            for (float v : values)
                w.F32(v);
        }
        return w;
    }

    // Members are destroyed in reverse order: the template list goes before the library whose
    // formulas it points to, and the folder goes last.
    TempFolder m_dir;
    CInstalledObject<CFormulaTree> m_library{true};
    CFormula* m_ma = nullptr;
    CIndiTmplArray m_list;
};

}  // namespace

TEST_F(IndiTmplTest, TemplateFileRoundTripsByteForByte)
{
    // GONE names no formula in the library, so the file also covers an item that cannot be
    // matched.
    const ByteWriter file = TemplateFile(257, "RX", 3, {{0, "MA", {5, 10}}, {1, "VOL", {5}}, {2, "GONE", {1}}});
    WriteFileBytes(PathOf("日線"), file.Data());
    ASSERT_EQ(m_list.LoadAll(), 1);
    CIndiTmpl* tmpl = m_list.FindByName("日線");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->m_strShortcut, "RX");
    EXPECT_EQ(tmpl->m_nPaneCount, 3);
    EXPECT_EQ(tmpl->m_fWeights[2], 1.0f);
    EXPECT_EQ(tmpl->m_nSettings[4], 5);
    ASSERT_EQ(tmpl->GetSize(), 3);
    EXPECT_EQ(tmpl->GetItem(0)->m_pFormula, m_ma);
    EXPECT_EQ(tmpl->GetItem(2)->m_pFormula, nullptr);  // kept, skipped when applied
    EXPECT_EQ(tmpl->GetItem(1)->m_fValues[0], 5.0f);

    // With the original gone, the bytes compared below can only come from SaveFile.
    std::filesystem::remove(PathOf("日線"));
    ASSERT_EQ(tmpl->SaveFile(), 1);
    // GONE is written back too, so an unmatched item keeps its name and values through a load and
    // save.
    EXPECT_EQ(ReadFileBytes(PathOf("日線")), file.Data());
}

TEST_F(IndiTmplTest, OlderRecordsLongListsAndRefusedFiles)
{
    // MA has 20 values where 16 are kept. VOL follows so that a reader that skipped too little
    // would go wrong on it.
    ByteWriter older = TemplateFile(256, "", 1, {{0, "MA", std::vector<float>(20, 7.0f)}, {1, "VOL", {9}}});
    WriteFileBytes(PathOf("均線"), older.Data());
    WriteFileBytes(PathOf("寬"), TemplateFile(257, "K", 21, {}).Data());
    ByteWriter newer = TemplateFile(257, "N", 1, {});
    // Raises the file version from 512 to 513, which is enough to have the file refused.
    newer.PutI32At(4, 513);
    WriteFileBytes(PathOf("新"), newer.Data());
    ASSERT_EQ(m_list.LoadAll(), 1);

    ASSERT_EQ(m_list.GetSize(), 1);
    const CIndiTmpl* tmpl = m_list.FindByName("均線");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->m_strShortcut, "JX");  // from the name
    ASSERT_EQ(tmpl->GetSize(), 2);
    EXPECT_EQ(tmpl->GetItem(0)->m_nCount, 16);
    EXPECT_EQ(tmpl->GetItem(1)->m_fValues[0], 9.0f);  // read past the four extra values
    const std::vector<std::string> messages = RecordedMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("格式無效"), std::string::npos);  // 21 panes
    EXPECT_EQ(messages[1], FileVersionErrorText("指標模組"));

    // A template made under the name of a file that failed to load sets that file aside.
    CIndiTmpl* again = m_list.NewTemplate("寬");
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->SaveFile(), 1);
    // The refused file is not overwritten; it remains available under the added ending.
    EXPECT_TRUE(std::filesystem::exists(PathOf("寬") + ".err"));
}

TEST_F(IndiTmplTest, NamesThatCannotBeFileNamesAreRefused)
{
    // The names cover steps to a parent folder, both kinds of slash, an empty name, a leading
    // space and a trailing dot.
    for (const char* name : {"../x", "a/b", "a\\b", "x..y", "", " x", "x."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CIndiTmpl::IsValidName(name));
        EXPECT_EQ(m_list.NewTemplate(name), nullptr);
        // Built directly, the template bypasses the check in NewTemplate, so SaveFile has to
        // refuse the name by itself.
        CIndiTmpl direct(m_dir.Path(), name);
        EXPECT_EQ(direct.SaveFile(), 0);
    }
    WriteFileBytes(m_dir / "x.CHT", TemplateFile(257, "X", 1, {}).Data());
    // The name goes up one folder and down again into the same one, for example
    // "../lwformulas-5/x", so it would reach x.CHT if it were joined to the folder unchecked.
    m_list.DeleteTemplateFile("../" + std::filesystem::path(m_dir.Path()).parent_path().filename().string() + "/x");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "x.CHT"));
    EXPECT_EQ(m_list.GetSize(), 0);
}

TEST_F(IndiTmplTest, RenamingWritesTheNewFileBeforeRemovingTheOld)
{
    CIndiTmpl* a = m_list.NewTemplate("甲");
    CIndiTmpl* b = m_list.NewTemplate("乙");
    ASSERT_TRUE(a != nullptr && b != nullptr);
    ASSERT_EQ(a->SaveFile() + b->SaveFile(), 2);
    EXPECT_FALSE(m_list.RenameTemplate(*a, "乙"));  // the other template's name
    EXPECT_FALSE(m_list.RenameTemplate(*a, "../丙"));
    // A refused rename leaves the old file where it was.
    EXPECT_TRUE(std::filesystem::exists(PathOf("甲")));
    ASSERT_TRUE(m_list.RenameTemplate(*a, "丙"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("甲")));
    EXPECT_TRUE(std::filesystem::exists(PathOf("丙")));
    EXPECT_EQ(a->m_strName, "丙");
}

TEST_F(IndiTmplTest, MenusCarryTheCommandOfEachTemplateByGroup)
{
    m_list.NewTemplate("甲");
    m_list.NewTemplate("乙");
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_EQ(m_list.AppendToMenu(menu, 0), 2);
    // Each group has its own range of commands for the same templates: the second entry is 3001 in
    // group 0 and 3601 in group 3, that is 3000 + 3 * 200 + 1.
    EXPECT_EQ(m_list.AppendToMenu(menu, 3), 2);
    ASSERT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemID(0), 3000u);
    EXPECT_EQ(menu.GetMenuItemID(1), 3001u);
    EXPECT_EQ(menu.GetMenuItemID(3), 3601u);
    std::string text;
    // Looking the text up by command shows that the number leads back to the right template.
    menu.GetMenuString(3601, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "乙");
}

namespace {

// Adds a market with two stocks and three unsaved templates, so bindings by stock, by type and by
// period can compete.
class IndiTmplBindingTest : public IndiTmplTest {
protected:
    IndiTmplBindingTest()
    {
        m_store.SetFolders(m_dir / "DATA/", m_dir / "StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        CStkMarket* tw = m_store.AddMarket(std::move(market));
        for (const char* code : {"2330", "2317"}) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(code);
            // The index comes from the market as it was added to the store, so AddMarket has to
            // run before the stocks are made.
            stk->SetMarketIndex(tw->GetMarketIndex());
            m_store.InsertStk(stk, *tw);
            m_stocks.push_back(stk);
        }
        m_list.LoadAll();  // nothing stored: pads the bindings
        for (const char* name : {"股", "種", "期"})
            m_list.NewTemplate(name);
    }

    CStkData m_store;
    std::vector<std::shared_ptr<CStk>> m_stocks;
};

}  // namespace

TEST_F(IndiTmplBindingTest, TheBindingPriorityChoosesTheTemplate)
{
    tagINDI_TMPL_BINDINGS& b = m_list.Bindings();
    // The padding fills every slot in advance, which is what allows the direct indexing by kind
    // and period below.
    ASSERT_EQ(b.arrPeriodTemplates.size(), 15u);
    ASSERT_EQ(b.arrTypeTemplates.size(), 22u);
    const CStk& stk = *m_stocks[0];
    m_list.BindStock(stk, *m_list.FindByName("股"));
    b.arrTypeTemplates[static_cast<size_t>(stk.GetKind())] = "種";
    b.arrPeriodTemplates[8] = "期";

    // All three bindings match this stock, so only the switch can make the result null.
    EXPECT_EQ(m_list.ChooseTemplate(stk, 8), nullptr);  // automatic binding off
    b.bAutoBind = 1;
    // With priority 0 the stock's own binding wins, then the one for its type. With priority 1 the
    // period goes first, but period 9 has none, so the first stock falls back to its own.
    struct {
        int priority;
        int period;
        const CStk* stk;
        const char* chosen;
    } const cases[] = {
        {0, 8, &stk, "股"},            {1, 8, &stk, "期"},
        {1, 9, &stk, "股"},            {0, 8, m_stocks[1].get(), "種"},
        {1, 8, m_stocks[1].get(), "期"}, {0, 9, m_stocks[1].get(), "種"},
    };
    for (const auto& c : cases) {
        b.nBindPriority = c.priority;
        const CIndiTmpl* chosen = m_list.ChooseTemplate(*c.stk, c.period);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->m_strName, c.chosen) << c.priority << " " << c.period;
    }
    b.arrTypeTemplates[static_cast<size_t>(stk.GetKind())] = "沒有";  // names no template
    // The second stock has no binding of its own and period 9 is empty, so only the type remains,
    // and its name leads to no template.
    EXPECT_EQ(m_list.ChooseTemplate(*m_stocks[1], 9), nullptr);
}

TEST_F(IndiTmplBindingTest, PurgeAndRemoveDropBindingsOfWhatIsGone)
{
    tagINDI_TMPL_BINDINGS& b = m_list.Bindings();
    m_list.BindStock(*m_stocks[0], *m_list.FindByName("股"));
    m_list.BindStock(*m_stocks[1], *m_list.FindByName("種"));
    // The stock keeps its first place with the new template, which is why 期 comes before 種 after
    // the purge.
    m_list.BindStock(*m_stocks[0], *m_list.FindByName("期"));  // rebinds in place
    // The two lists belong together by index. The entries added here fail in three ways: an
    // unknown stock, an unknown template, and a label without a partner.
    b.arrStkLabels.push_back("TW9999");
    b.arrStkTemplates.push_back("股");
    b.arrStkLabels.push_back("TW2317");
    b.arrStkTemplates.push_back("沒有");
    b.arrStkLabels.push_back("TW2330");  // no template name beside it
    m_list.PurgeBindings(&m_store);
    EXPECT_EQ(b.arrStkLabels, (std::vector<std::string>{"TW2330", "TW2317"}));
    EXPECT_EQ(b.arrStkTemplates, (std::vector<std::string>{"期", "種"}));

    b.arrPeriodTemplates[8] = "種";
    b.arrTypeTemplates[3] = "種";
    ASSERT_EQ(m_list.FindByName("種")->SaveFile(), 1);
    m_list.RemoveTemplate(m_list.FindByName("種"));
    EXPECT_EQ(m_list.FindByName("種"), nullptr);
    EXPECT_EQ(b.arrStkTemplates, (std::vector<std::string>{"期"}));
    // Period and type slots are found by position, so they are emptied rather than erased. Stock
    // bindings are removed as pairs.
    EXPECT_EQ(b.arrPeriodTemplates[8], "");
    EXPECT_EQ(b.arrTypeTemplates[3], "");
    EXPECT_FALSE(std::filesystem::exists(PathOf("種")));
}
