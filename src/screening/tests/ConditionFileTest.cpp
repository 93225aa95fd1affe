// Condition files and the condition tree: a hand-made file read and written back byte for byte,
// what loading drops, the order files load in, damaged and foreign files (the message, nothing in
// the tree, the file kept and set aside before it is written over), and names that are no file
// names.
#include "screening/ConditionTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "ConditionFixtures.h"
#include "formulas/Indicator.h"
#include "foundation/FileMessages.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

// Names are UTF-8 in the tests and CP950 in the files; the length byte that Str writes must count
// the CP950 bytes.
std::string Cp950(const std::string& text) { return Utf8ToCp950(text); }

// The records of a file.
Bytes FileHead() { return Bytes().I32(-8).I32(0x200); }

// The first part of a set's record: a version, one more field, the count of blocks and their
// names. Blocks are stored by name and found again at loading.
Bytes SetPart(std::initializer_list<const char*> blocks)
{
    Bytes bytes;
    bytes.I32(0x100).I32(1).I32(static_cast<int>(blocks.size()));
    for (const char* block : blocks)
        bytes.Str(Cp950(block));
    return bytes;
}

// Version 0x101 has the kind between the name and the last two fields; a 0x100 record lacks it.
// groups is written as given, so a test can announce more groups than follow.
Bytes CombinedHead(const std::string& name, int groups, int kind = COND_COMBINED)
{
    return Bytes().I32(0x101).Str(Cp950(name)).I32(kind).I32(1).I32(groups);
}

Bytes GroupHead(int conditions, int windowTo = 0) { return Bytes().I32(0x100).Str("g").I32(1).I32(0).I32(windowTo).I32(conditions); }

Bytes IndicatorCondition(const char* formula)
{
    return Bytes().I32(0x101).I32(8).I32(0).Str(formula).I32(3).F32(12).F32(26).F32(9).Comparison(1, 0, 0.5f);
}

Bytes FinanceCondition() { return Bytes().I32(0x101).I32(8).I32(5).Str("").I32(0).Comparison(0, 0, 1000); }

// Kind 4 stores the name of another set, with no values and the comparison code -1; loading turns
// the name into a pointer to that set.
Bytes CombinedReference(const std::string& name)
{
    return Bytes().I32(0x101).I32(8).I32(4).Str(Cp950(name)).I32(0).Comparison(0, -1, 0);
}

// A file of one group of one condition.
std::string OneConditionFile(const std::string& name, const Bytes& condition)
{
    return FileHead().Append(SetPart({})).Append(CombinedHead(name, 1)).Append(GroupHead(1)).Append(condition).Text();
}

// Each test gets its own folder, block store, look-ups and tree. Put writes files into the folder,
// the tree's Load reads them and binds through m_lookups, and Messages gives the message boxes
// recorded meanwhile.
class ConditionFileTest : public ::testing::Test {
protected:
    ConditionFileTest()
    {
        CStkType* type = m_store.AddType(std::make_unique<CStkType>("自訂", STK_TYPE_CUSTOM));
        for (const char* name : {"自選股", "觀察"})
            type->AppendBlock(std::make_unique<CStkBlock>(name, STK_TYPE_CUSTOM));
        m_macd = MakeFormula<CIndicator>("MACD", {"DIF", "DEA"}, {12, 26, 9});
        // Knows MACD of type 0 alone, so any other name, such as KDJ or an empty one, plays a
        // formula that is gone.
        m_lookups.findFormula = [this](const std::string& name, int type) {
            return name == "MACD" && type == 0 ? m_macd.get() : nullptr;
        };
        // The sink is reached through a global function and not owned by the fixture; uncleared,
        // message boxes of an earlier test could be counted here.
        GetRecordingUiSink().Clear();
    }

    std::string Folder() const { return m_folder.Path() + "/"; }
    std::string File(const std::string& name) const { return m_folder / (name + ".FCC"); }
    void Put(const std::string& name, const std::string& bytes) const { WriteBytes(File(name), bytes); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_tree.GetSize(); ++i)
            names.push_back(m_tree.GetAt(i)->m_strName);
        return names;
    }

    CTestFolder m_folder;
    CStkData m_store;
    std::unique_ptr<CIndicator> m_macd;
    tagCONDITION_LOOKUPS m_lookups;
    // Declared last and so destroyed first, while the formula and the blocks its sets point to
    // still exist.
    CConditionTree m_tree;
};

TEST_F(ConditionFileTest, AHandMadeFileLoadsAndIsWrittenBackByteForByte)
{
    const std::string file = FileHead()
                                 .Append(SetPart({"自選股", "觀察"}))
                                 .Append(CombinedHead("強勢", 1))
                                 .Append(GroupHead(2, 3))
                                 .Append(IndicatorCondition("MACD"))
                                 .Append(FinanceCondition())
                                 .Text();
    ASSERT_EQ(file.substr(0, 8), std::string("\xF8\xFF\xFF\xFF\x00\x02\x00\x00", 8));
    Put("強勢", file);
    ASSERT_EQ(m_tree.Load(Folder(), m_lookups), 1);
    ASSERT_EQ(m_tree.GetSize(), 1);
    CCombineCondition& set = *m_tree.GetAt(0);
    EXPECT_EQ(set.m_strName, "強勢");
    EXPECT_EQ(m_tree.Find("強勢"), &set);
    EXPECT_EQ(m_tree.Find("強"), nullptr);
    ASSERT_EQ(set.m_blocks.size(), 2u);
    EXPECT_EQ(set.m_blocks[1], m_store.FindBlockByName("觀察"));
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_EQ(set.GetFirstGroup()->m_nWindowTo, 3);
    ASSERT_EQ(set.GetFirstGroupSize(), 2);
    EXPECT_EQ(set.GetFirstCondition()->m_pFormula, m_macd.get());
    EXPECT_EQ(set.GetFirstCondition()->GetDescription(1, 1), "(日線)技術指標:MACD(12,26,9)指標線DEA大於0.5");
    EXPECT_EQ(set.GetFirstGroup()->GetCondition(1)->GetDescription(1, 1), "財務數據:流通股數(張)大於1000");

    // The two unsaved fields stay out of the file.
    set.m_nReserved = 5;
    set.m_tCreated = 1;
    ASSERT_EQ(m_tree.SaveConditionFile(set), 1);
    EXPECT_EQ(ReadBytes(File("強勢")), file);
    // No .BAK remains after a save that succeeded.
    EXPECT_FALSE(std::filesystem::exists(File("強勢") + ".BAK"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConditionFileTest, LoadingDropsWhatCannotBeFound)
{
    // An unknown block, a formula gone (its group emptied), an older record without its kind.
    Put("A", FileHead()
                 .Append(SetPart({"自選股", "已刪除", "觀察"}))
                 .Append(CombinedHead("A", 2))
                 .Append(GroupHead(2))
                 .Append(IndicatorCondition("MACD"))
                 .Append(IndicatorCondition("KDJ"))
                 .Append(GroupHead(1))
                 .Append(IndicatorCondition(""))
                 .Text());
    Put("B", FileHead().Append(SetPart({})).Append(Bytes().I32(0x100).Str("B").I32(1).I32(0)).Text());
    Put("C", OneConditionFile("C", IndicatorCondition("KDJ")));
    m_tree.Load(Folder(), m_lookups);
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    // The first group keeps MACD and loses KDJ; the second held one condition with an empty
    // formula name and goes away whole, so one group of one is left. The unknown block between the
    // two known ones is skipped without disturbing their order.
    const CCombineCondition& a = *m_tree.GetAt(0);
    ASSERT_EQ(a.m_blocks.size(), 2u);
    EXPECT_EQ(a.m_blocks[0]->GetName(), "自選股");
    EXPECT_EQ(a.m_blocks[1]->GetName(), "觀察");
    ASSERT_EQ(a.GetSize(), 1);
    ASSERT_EQ(a.GetFirstGroupSize(), 1);
    EXPECT_EQ(a.GetFirstCondition()->m_strText, "MACD");
    EXPECT_EQ(m_tree.GetAt(1)->m_nKind, COND_COMBINED);
    EXPECT_EQ(m_tree.GetAt(2)->GetSize(), 0) << "its only group held only a formula that is gone";
}

TEST_F(ConditionFileTest, FilesLoadInTheOrderWindowsListsThemSoReferencesBindAlike)
{
    // "a1" comes before "B2" with letters compared regardless of case (but after it byte by byte).
    Put("B2", OneConditionFile("B2", CombinedReference("a1")));
    Put("a1", OneConditionFile("a1", FinanceCondition()));
    // Digits sort before letters, so this file is read before a1. References bind as each file is
    // read and are not tried again at the end, which leaves its group empty and dropped.
    Put("0later", OneConditionFile("0later", CombinedReference("a1")));
    m_tree.Load(Folder(), m_lookups);
    ASSERT_EQ(Names(), (std::vector<std::string>{"0later", "a1", "B2"}));
    EXPECT_EQ(m_tree.GetAt(0)->GetSize(), 0) << "a reference to a later file stays unbound";
    ASSERT_EQ(m_tree.GetAt(2)->GetFirstGroupSize(), 1);
    EXPECT_EQ(m_tree.GetAt(2)->GetFirstCondition()->m_pCombined, m_tree.GetAt(1).get());
}

// The huge counts have far fewer records behind them, so reading runs out of bytes and the file
// counts as damaged. A damaged file is reported with its path, a newer one with the version text,
// and one of another type is passed over silently.
TEST_F(ConditionFileTest, ADamagedOrForeignFileStaysOutOfTheTreeAndIsKept)
{
    const std::string good = OneConditionFile("S", FinanceCondition());
    const std::string groups = FileHead().Append(SetPart({})).Append(CombinedHead("S", 0x7FFFFFFF)).Text();
    const std::string conditions =
        FileHead().Append(SetPart({})).Append(CombinedHead("S", 1)).Append(GroupHead(0x7FFFFFFF)).Append(FinanceCondition()).Text();
    const std::string values = FileHead()
                                   .Append(SetPart({}))
                                   .Append(CombinedHead("S", 1))
                                   .Append(GroupHead(1))
                                   .Append(Bytes().I32(0x101).I32(8).I32(0).Str("MACD").I32(0x7FFFFFFF).F32(1))
                                   .Text();
    const std::string blocks = FileHead().Append(Bytes().I32(0x100).I32(1).I32(0x7FFFFFFF).Str("x")).Text();
    std::string newer = good;
    newer[4] = 0x01;  // version 0x201
    std::string foreign = good;
    foreign[0] = static_cast<char>(0xF7);  // type -9
    const struct {
        const char* name;
        std::string bytes;
        bool message;
        std::string text;
    } cases[] = {
        {"a truncated record", good.substr(0, good.size() - 3), true, File("S")},
        {"a group count of 0x7FFFFFFF", groups, true, File("S")},
        {"a condition count of 0x7FFFFFFF", conditions, true, File("S")},
        {"a value count of 0x7FFFFFFF", values, true, File("S")},
        {"a block count of 0x7FFFFFFF", blocks, true, File("S")},
        {"a newer version", newer, true, FileVersionErrorText("組合條件")},
        {"another kind of file", foreign, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        Put("S", c.bytes);
        CConditionTree tree;
        tree.Load(Folder(), m_lookups);
        EXPECT_EQ(tree.GetSize(), 0);
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_NE(messages[0].find(c.text), std::string::npos) << messages[0];
        }
        // A damaged file went aside at its load; a newer or foreign one waits for the next save.
        const bool damaged = c.message && c.text == File("S");
        EXPECT_EQ(ReadBytes(File("S") + (damaged ? ".err" : "")), c.bytes);
        EXPECT_EQ(std::filesystem::exists(File("S")), !damaged);

        // A new condition of that name sets the file aside before it writes its own.
        CCombineCondition fresh;
        fresh.m_strName = "S";
        // For a damaged file .err is already there and the save must leave it as it is; for the
        // other two the save itself moves S.FCC aside. Either way the unread bytes end up in .err
        // and S.FCC holds the new set, which has no groups.
        ASSERT_EQ(tree.SaveConditionFile(fresh), 1);
        EXPECT_EQ(ReadBytes(File("S") + ".err"), c.bytes);
        EXPECT_EQ(ReadBytes(File("S")), FileHead().Append(SetPart({})).Append(CombinedHead("S", 0)).Text());
        // Otherwise the next case could find this one's bytes in .err.
        std::filesystem::remove(File("S") + ".err");
    }
}

TEST_F(ConditionFileTest, ANameThatIsNoFileNameNeverBecomesAPath)
{
    std::filesystem::create_directory(m_folder / "User");
    const std::string user = m_folder.Path() + "/User/";
    // x.FCC lies both here and in User below, so the name ../x would reach a real file if it were
    // joined to the User path as it stands.
    WriteBytes(m_folder / "x.FCC", OneConditionFile("x", FinanceCondition()));
    WriteBytes(user + "x.FCC", OneConditionFile("x", FinanceCondition()));
    WriteBytes(user + "y.FCC", OneConditionFile("y", FinanceCondition()));
    // Windows does not allow a colon in a file name, so the loader passes this one over although
    // its content is well formed.
    WriteBytes(user + "a:b.FCC", OneConditionFile("a:b", FinanceCondition()));
    m_tree.Load(user, m_lookups);
    EXPECT_EQ(Names(), (std::vector<std::string>{"x", "y"})) << "a file whose name Windows refuses is passed over";

    EXPECT_EQ(m_tree.DeleteConditionFile("../x"), 0);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "x.FCC"));
    EXPECT_EQ(m_tree.DeleteConditionFile("y"), 1);
    EXPECT_FALSE(std::filesystem::exists(user + "y.FCC"));
    EXPECT_TRUE(std::filesystem::exists(user + "x.FCC"));
    EXPECT_EQ(m_tree.DeleteConditionFile("y"), 0) << "nothing left to delete";

    CCombineCondition escaping;
    escaping.m_strName = "../z";
    EXPECT_EQ(m_tree.SaveConditionFile(escaping), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "z.FCC"));
    // One message box for the load, the deletions and the refused save together.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ConditionFileTest, ARemovedConditionIsNoLongerReachedByTheConditionsThatReferToIt)
{
    Put("a", OneConditionFile("a", FinanceCondition()));
    Put("b", OneConditionFile("b", CombinedReference("a")));
    m_tree.Load(Folder(), m_lookups);
    ASSERT_EQ(m_tree.GetSize(), 2);
    // Points into the second set, which stays alive when the first is removed; what shifts is its
    // place in the tree.
    const CCondition* reference = m_tree.GetAt(1)->GetFirstCondition();
    ASSERT_EQ(reference->m_pCombined, m_tree.GetAt(0).get());
    // Weak on purpose: a shared pointer here would keep the set alive, and expired() could not
    // show that the tree let go of the last owner.
    std::weak_ptr<CCombineCondition> watched = m_tree.GetAt(0);
    // Removing a set also clears m_pCombined in the other set's condition that refers to it; left
    // alone, that pointer would dangle.
    EXPECT_TRUE(m_tree.Remove(reference->m_pCombined));
    EXPECT_TRUE(watched.expired()) << "windows showing it see it go";
    EXPECT_EQ(reference->m_pCombined, nullptr);
    EXPECT_EQ(m_tree.Find("a"), nullptr);
    EXPECT_FALSE(m_tree.Remove(nullptr));
}

}  // namespace
