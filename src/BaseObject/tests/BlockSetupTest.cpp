/*
 * Checks how a store sets up its nodes: the fixed system and custom ones, category nodes read from
 * a data file, and user nodes kept in an ini file, plus the tick marks saved as XML. The builders
 * at the top compose the category file's streams, and OpenCategoryFile hands them to the store. It
 * has to run before the category blocks are loaded, and again for a new store. Category nodes come
 * after the fixed ones, from GetFirstCategoryTypeIndex on.
 */
#include <gtest/gtest.h>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType_V6.h"
#include "MarketTestSupport.h"
#include "platform/base/CodePage.h"
#include "storage/RawStorage.h"

namespace {

// One entry of a category, in fields of width 5, 21, 2 and 8. The flag "Y" makes a block whose
// members are in the stream named by the key; "N" makes a heading, which groups the entries after
// it and is no block itself.
std::string CategoryEntry(const std::string& key, const std::string& name, const char* flag, const std::string& code = {})
{
    std::string bytes;
    PutText(bytes, key, 5);
    PutText(bytes, Utf8ToCp950(name), 21);
    PutText(bytes, flag, 2);
    PutText(bytes, code, 8);
    return bytes;
}

// The name is preceded by its length in code page 950 bytes and has no NUL. The entry count
// follows, so an empty category is valid.
std::string Category(const std::string& name, const std::vector<std::string>& entries)
{
    std::string bytes;
    const std::string cp950 = Utf8ToCp950(name);
    Put<int>(bytes, static_cast<int>(cp950.size()));
    bytes += cp950;
    Put<int>(bytes, static_cast<int>(entries.size()));
    for (const std::string& entry : entries) bytes += entry;
    return bytes;
}

// Members are stored as bare codes such as "2330", without the "TW" that the stock labels carry.
std::string Codes(const std::vector<std::string>& codes)
{
    std::string bytes;
    for (const std::string& code : codes) PutText(bytes, code, 7);
    return bytes;
}

class BlockSetup : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void Open()
    {
        m_store = std::make_unique<CTestStore>(m_install);
        for (const char* code : {"2330", "1101", "2002"}) Store().AddStk(&m_store->Market("TW"), code, code, {});
        Store().CreateSystemTypes();
        Store().LoadSystemBlocks();
        GetRecordingUiSink().Clear();
    }
    void Reopen()
    {
        // Release the old store and its files before the next one opens the same folder.
        m_store.reset();
        Open();
    }
    CStkData& Store() { return **m_store; }
    StkHandle Stk(const char* label) { return Store().FindStkById(label); }
    // The category data file the history store would open, with these streams.
    std::shared_ptr<stg::CRawStorage> OpenCategoryFile(const std::map<std::string, std::string>& streams)
    {
        auto file = std::make_shared<stg::CRawStorage>();
        EXPECT_TRUE(file->Open(m_install.BlockFolder() + "StkBlock.BLK", "00", 50, 0, false, true));
        for (const auto& [key, bytes] : streams)
            file->Write(key, 1, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()), false, true);
        // The category code finds its file in slot 50 of this map. The test gets the same object
        // back, so it can change or read streams while the store is using them.
        Store().GetStorageMap()[50] = file;
        return file;
    }

    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
};

TEST_F(BlockSetup, SystemAndCustomNodes)
{
    CStkType* system = Store().GetSystemType();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetName(), "系統板塊");
    ASSERT_EQ(system->GetBlockCount(), kSystemBlockCount);
    for (int kind = 0; kind < kSystemBlockCount; ++kind) {
        EXPECT_EQ(system->GetBlock(kind)->GetKind(), kind);
        EXPECT_EQ(system->GetBlock(kind)->GetName(), kSystemBlockNames[kind]);
        EXPECT_EQ(system->GetBlock(kind)->GetSerial(), 0);
    }
    EXPECT_EQ(Store().GetCustomType()->GetKind(), STK_TYPE_CUSTOM);
    EXPECT_EQ(Store().GetCustomType()->GetBlock(0)->GetName(), "自選股");
    // Before a category load there is nothing behind the fixed nodes.
    EXPECT_EQ(Store().GetTypeCount(), Store().GetFirstCategoryTypeIndex());
}

TEST_F(BlockSetup, CategoryBlocks)
{
    // Without a file in the map the load reports failure.
    EXPECT_FALSE(Store().LoadCategoryBlocks());
    // k9 and kx both lack a member stream. k9 comes after a heading and stays as an empty block;
    // kx has no heading before it and is left out.
    const std::string list = Category("3-產業", {CategoryEntry("", "電子", "N"), CategoryEntry("k1", "半導體", "Y"),
                                                CategoryEntry("k9", "空的", "Y", "EMPTY")})
                             + Category("2-概念股", {CategoryEntry("k2", "乙概念", "Y", "B"),
                                                     CategoryEntry("k3", "甲概念", "Y"), CategoryEntry("kx", "無", "Y")})
                             + Category("1-舊", {CategoryEntry("k1", "舊", "Y")}) + Category("1-舊", {});
    OpenCategoryFile({{"(LIST)", list}, {"k1", Codes({"2330", "9999"})}, {"k2", Codes({"1101"})},
                      {"k3", Codes({"2002"}) + "xx"}});
    ASSERT_TRUE(Store().LoadCategoryBlocks());
    EXPECT_EQ(Store().GetCategorySection(), "分類板塊");
    const int first = Store().GetFirstCategoryTypeIndex();
    ASSERT_EQ(Store().GetTypeCount(), first + 3);
    // Nodes in byte order of their names; the later record of "1-舊" replaced the earlier.
    EXPECT_EQ(Store().GetType(first)->GetName(), "1-舊");
    EXPECT_EQ(Store().GetType(first)->GetBlockCount(), 0);
    CStkType* concepts = Store().GetType(first + 1);
    ASSERT_EQ(concepts->GetBlockCount(), 2);
    const bool ordered = Utf8ToCp950("乙概念") < Utf8ToCp950("甲概念");
    EXPECT_EQ(concepts->GetBlock(0)->GetName(), ordered ? "乙概念" : "甲概念");
    CStkType* industry = Store().GetType(first + 2);
    ASSERT_EQ(industry->GetBlockCount(), 2);  // a failed load under a heading stays
    CStkBlock* chips = industry->GetBlock(0);
    EXPECT_EQ(chips->m_strGroup, "電子");
    // The memo of a category block holds its stream key.
    EXPECT_EQ(chips->m_strMemo, "k1");
    EXPECT_EQ(chips->GetStks(), StkArray{Stk("TW2330")});
    EXPECT_EQ(chips->GetPendingLabels(), std::vector<std::string>{"9999"});
    EXPECT_EQ(industry->GetBlock(1)->GetShortCode(), "EMPTY");
    // The search stops at the first category node and does not go on to the next one with blocks.
    EXPECT_EQ(Store().GetFirstCategoryBlock(), nullptr);  // the first category node is empty
}

TEST_F(BlockSetup, CategoryBlockMembersAreSaved)
{
    auto file = OpenCategoryFile({{"(LIST)", Category("3-產業", {CategoryEntry("k1", "半導體", "Y")})},
                                  {"k1", Codes({"2330"})}});
    ASSERT_TRUE(Store().LoadCategoryBlocks());
    CStkBlock* chips = Store().GetType(Store().GetFirstCategoryTypeIndex())->GetBlock(0);
    EXPECT_EQ(Store().GetFirstCategoryBlock(), chips);
    chips->AddStk(Stk("TW1101"), true);
    ASSERT_TRUE(chips->Save(false));
    stg::ByteString bytes;
    file->ReadLast("k1", bytes, 1);
    // Saving uses the same bare codes at the same width as the input, so the stream can be loaded
    // again.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Codes({"2330", "1101"}));
    // Load succeeds here without reading again, so the two members in memory stay as they are.
    EXPECT_TRUE(chips->Load());  // unchanged stamp: not re-read
    EXPECT_EQ(chips->GetStkCount(), 2);
}

TEST_F(BlockSetup, ReloadAddsNoBlocksUnderHeadings)
{
    auto file = OpenCategoryFile({{"(LIST)", Category("3-產業", {CategoryEntry("k1", "半導體", "Y")})},
                                  {"k1", Codes({"2330"})}});
    ASSERT_TRUE(Store().LoadCategoryBlocks());
    // The new list adds a plain block, a block below a heading and a whole new category. In the
    // existing category a reload takes the plain one but not the one below the heading, which
    // leaves two blocks.
    const std::string list = Category("3-產業", {CategoryEntry("k1", "半導體", "Y"), CategoryEntry("k2", "新", "Y"),
                                                CategoryEntry("", "頭", "N"), CategoryEntry("k2", "頭下", "Y")})
                             + Category("5-新類", {CategoryEntry("k2", "新類板", "Y")});
    for (const auto& [key, bytes] : std::map<std::string, std::string>{
             {"(LIST)", list}, {"k1", Codes({"2330", "1101"})}, {"k2", Codes({"2002"})}})
        file->Write(key, 1, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()), false, true);
    ASSERT_TRUE(Store().ReloadCategoryBlocks());
    CStkType* industry = Store().FindTypeByName("3-產業");
    ASSERT_EQ(industry->GetBlockCount(), 2);
    EXPECT_EQ(industry->GetBlock(0)->GetStkCount(), 2);  // its stream changed: read again
    EXPECT_EQ(industry->GetBlock(1)->GetName(), "新");
    ASSERT_NE(Store().FindTypeByName("5-新類"), nullptr);
    EXPECT_EQ(Store().FindTypeByName("5-新類")->GetBlockCount(), 1);
}

TEST_F(BlockSetup, UserNodesPersist)
{
    // The result is not checked: there is no category file here, and the user nodes work without
    // one.
    Store().LoadCategoryBlocks();
    CStkType* mine = Store().NewUserType("我的分類");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Store().NewUserType("我的分類"), nullptr);
    EXPECT_NE(Store().NewUserType("上市"), nullptr);  // a market node's name is allowed
    CStkBlock* block = mine->AddBlock("長線");
    ASSERT_NE(block, nullptr);
    block->AddStk(Stk("TW2330"), true);
    ASSERT_TRUE(block->Save(false));
    // Renamed after its block was saved, so the reload below shows that the members follow the
    // node to its new name.
    ASSERT_TRUE(Store().RenameUserType(mine, "我的"));
    const std::string ini = Cp950ToUtf8(ReadBytes(m_install.BlockFolder() + "UserStkBlock.ini"));
    // The file is code page 950 with CRLF line ends. The renamed node keeps its place ahead of the
    // later one.
    EXPECT_NE(ini.find("[分類板塊]\r\n我的=\r\n上市=\r\n"), std::string::npos) << ini;

    Reopen();
    Store().LoadCategoryBlocks();
    // LoadUserTypes returns the number of nodes it read.
    ASSERT_EQ(Store().LoadUserTypes(), 2);
    CStkType* back = Store().FindTypeByName("我的");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetKind(), STK_TYPE_CATEGORY);
    ASSERT_EQ(back->GetBlockCount(), 1);
    EXPECT_EQ(back->GetBlock(0)->GetStks(), StkArray{Stk("TW2330")});
    ASSERT_TRUE(Store().DeleteUserType(back));
    Reopen();
    Store().LoadCategoryBlocks();
    EXPECT_EQ(Store().LoadUserTypes(), 1);
    EXPECT_EQ(Store().FindTypeByName("我的"), nullptr);
}

TEST_F(BlockSetup, UnreadableUserNodeFileRefusesCommands)
{
    // A directory in the file's place makes it impossible to read or write. The command then has
    // to fail without leaving a node in memory.
    std::filesystem::create_directories(m_install.BlockFolder() + "UserStkBlock.ini");
    EXPECT_EQ(Store().NewUserType("我的"), nullptr);
    EXPECT_EQ(Store().GetTypeCount(), Store().GetFirstCategoryTypeIndex());
}

TEST_F(BlockSetup, TickMarks)
{
    Stk("TW2330")->SetMark(3);
    // The day marker shares a word with the mark, so it is OR-ed in to leave the mark itself at 3.
    Stk("TW2330")->SetMarkWord(Stk("TW2330")->GetMarkWord() | kStkDayMarker);
    std::filesystem::create_directories(m_install.Path() + "/User");
    ASSERT_TRUE(Store().SaveTickLabels());
    const std::string path = m_install.Path() + "/User/ticked.xml";
    const std::string xml = ReadBytes(path);
    // Marks without stocks are written as well, with an empty label list.
    EXPECT_NE(xml.find("<tick_1 labelList=\"\" />"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<tick_3 labelList=\"TW2330;\" />"), std::string::npos);
    EXPECT_NE(xml.find("<tick_10 labelList=\"\" />"), std::string::npos);

    // TW1101 is listed twice and the later mark, 5, wins. XX0000 matches no stock and is skipped.
    WriteBytes(path, "<root><tick_2 labelList=\"TW1101;TW2002;\"/><tick_5 labelList=\"TW1101;XX0000;\"/></root>");
    // Cleared first, so that a set flag afterwards can only come from the load.
    m_store->Market("TW").SetFilesChanged(false);
    Store().LoadTickLabels();
    EXPECT_EQ(Stk("TW1101")->GetMark(), 5);
    EXPECT_EQ(Stk("TW2002")->GetMark(), 2);
    // A stock that the file does not mention keeps its mark, and loading leaves the day marker bit
    // alone.
    EXPECT_EQ(Stk("TW2330")->GetMark(), 3);
    EXPECT_EQ(Stk("TW2330")->GetMarkWord() & kStkDayMarker, kStkDayMarker);
    EXPECT_TRUE(m_store->Market("TW").IsFilesChanged());
    // XML that breaks off is ignored as a whole, and the marks stay as they were.
    WriteBytes(path, "<root><tick_1");
    Store().LoadTickLabels();
    EXPECT_EQ(Stk("TW1101")->GetMark(), 5);
}

}  // namespace
