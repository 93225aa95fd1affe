/*
 * Exercises the block files behind the system and custom nodes: their list and member streams, the
 * import of older .SBK and text files, and the rules for renaming, deleting, emptying and flagging
 * blocks. The byte builders at the top compose expected or input files by hand, so the layout is
 * checked independently of the code that writes it. The BlockFiles fixture keeps one temporary
 * install for a whole test and can close and reopen the store on it, which is how persistence is
 * proved. Files prepared by hand must be written while the store is closed.
 */
#include <gtest/gtest.h>

#include "BaseObject/BlockRadarLink.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType_V6.h"
#include "MarketTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RegistryStore.h"
#include "storage/RawStorage.h"

namespace {

// Test literals are UTF-8 while the files hold code page 950, so text is converted before its
// length is taken or its bytes are compared.
std::string Big5(const std::string& utf8)
{
    return Utf8ToCp950(utf8);
}

// One "(LIST)" record as the block file lays it out.
std::string ListRecord(const std::string& key, const std::string& name, const std::string& code,
                       const std::string& memo = {})
{
    std::string bytes;
    PutText(bytes, key, 8);
    const std::string cp950 = Big5(name);
    // The length byte leaves out the terminating NUL that follows the name.
    bytes += static_cast<char>(cp950.size());
    bytes += cp950 + '\0';
    PutText(bytes, Big5(code), 8);
    const std::string m = Big5(memo);
    Put<WORD>(bytes, static_cast<WORD>(m.size()));
    // An empty memo is just the zero length, without a NUL. A memo of two Chinese characters takes
    // 2 + 4 + 1 bytes.
    if (!m.empty()) bytes += m + '\0';
    return bytes;
}

// A framework archive string of the short form.
std::string ArString(const std::string& utf8)
{
    const std::string cp950 = Big5(utf8);
    return std::string(1, static_cast<char>(cp950.size())) + cp950;
}

// Builds an old-style block file. The format number decides the layout: 258 adds a short code
// before the memo, 257 and up store a label as one field of width 12, and 256 stores it as two
// strings. The defaults are the type and version that the import accepts; other values serve the
// refusal test.
std::string SbkFile(unsigned format, const std::vector<std::string>& labels, int type = -5, unsigned version = 0x101)
{
    std::string bytes;
    Put<int>(bytes, type);
    Put<unsigned>(bytes, version);
    Put<unsigned>(bytes, format);
    if (format >= 258) bytes += ArString("ZXA");
    bytes += ArString("備註");
    Put<int>(bytes, static_cast<int>(labels.size()));
    for (const std::string& label : labels) {
        if (format >= 257)
            PutText(bytes, label, 12);
        else
            bytes += ArString(label.substr(0, 2)) + ArString(label.substr(2));
    }
    return bytes;
}

std::string Stream(CStkType_V6& node, const std::string& key)
{
    stg::ByteString bytes;
    node.GetBlockFile()->ReadLast(key, bytes, 1);
    return std::string(bytes.begin(), bytes.end());
}

// Stands in for the radar with a plain list of blocks. A stock counts as monitored while at least
// one listed block contains it, so the answer follows the blocks' current members. The pointers
// are not owned, and the blocks must outlive their use here.
class CFakeRadar : public CBlockRadarLink {
public:
    bool IsBlockMonitored(const CStkBlock* block) const override
    {
        return std::find(monitored.begin(), monitored.end(), block) != monitored.end();
    }
    bool IsStockMonitored(const StkHandle& stk) const override
    {
        for (const CStkBlock* block : monitored)
            if (block->FindStk(stk) >= 0) return true;
        return false;
    }
    std::vector<const CStkBlock*> monitored;
};

// A store with securities and its system and custom nodes loaded from the block folder.
class BlockFiles : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void Open()
    {
        m_store = std::make_unique<CTestStore>(m_install);
        for (const char* code : {"2330", "1101", "2002"}) (*m_store)->AddStk(&m_store->Market("TW"), code, code, {});
        (**m_store).CreateSystemTypes();
        (**m_store).LoadSystemBlocks();
        // Messages shown while loading are dropped, so a test sees just those it causes itself.
        GetRecordingUiSink().Clear();
    }
    void Reopen()
    {
        // The old store has to be gone before Open constructs the next one, since a plain
        // assignment would have both alive on the same files for a moment. Block pointers and
        // stock handles taken earlier must be looked up again afterwards.
        m_store.reset();
        Open();
    }
    // The cast to a reference throws std::bad_cast if the node is of another class, instead of
    // handing back null.
    CStkType_V6& System() { return dynamic_cast<CStkType_V6&>(*(*m_store)->GetSystemType()); }
    CStkType_V6& Custom() { return dynamic_cast<CStkType_V6&>(*(*m_store)->GetCustomType()); }
    StkHandle Stk(const char* label) { return (*m_store)->FindStkById(label); }
    std::string BlockPath(const std::string& name) const { return m_install.BlockFolder() + name; }
    // Writes a block file's list before the store opens it.
    void WriteList(const std::string& file, const std::string& list)
    {
        stg::CRawStorage raw;
        ASSERT_TRUE(raw.Open(BlockPath(file), "00", 50, 0, false, true));
        ASSERT_EQ(raw.Write("(LIST)", 1, reinterpret_cast<const BYTE*>(list.data()), DWORD(list.size()), false, true),
                  stg::EWriteResult::stored);
        raw.Commit(true, true);
    }

    // Declared before the store, so it is destroyed after it and the folder outlasts the open
    // files.
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
};

TEST_F(BlockFiles, ListStreamIsLaidOutRecordByRecord)
{
    CStkBlock* mine = System().AddBlock("我的");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetKind(), STK_TYPE_SYSTEM);
    mine->m_strMemo = "備註";
    // The memo was set directly on the block after AddBlock, so the list has to be saved again to
    // contain it.
    ASSERT_TRUE(System().SaveList());
    std::string expected;
    // Only the first four system blocks have list records, which is why the added block gets key
    // 000004.
    for (int kind = 0; kind < 4; ++kind)
        expected += ListRecord("00000" + std::to_string(kind), kSystemBlockNames[kind],
                               System().GetBlock(kind)->GetShortCode());
    expected += ListRecord("000004", "我的", mine->GetShortCode(), "備註");
    EXPECT_EQ(Stream(System(), "(LIST)"), expected);
    // The custom node starts with its first block alone, under key 000000.
    EXPECT_EQ(Stream(Custom(), "(LIST)"), ListRecord("000000", "自選股", Custom().GetBlock(0)->GetShortCode()));
    EXPECT_EQ(Custom().GetBlock(0)->GetSerial(), 0);
    // Serials run on across both nodes: the custom block takes the number after the system one.
    EXPECT_EQ(Custom().AddBlock("長線")->GetSerial(), mine->GetSerial() + 1);
    EXPECT_EQ(Custom().FindItem("長線")->strKey, "000001");
}

TEST_F(BlockFiles, BlocksAndMembersComeBack)
{
    CStkBlock* mine = System().AddBlock("我的");
    mine->m_strMemo = "備註";
    System().SaveList();
    mine->AddStk(Stk("TW2330"), true);
    // Members live in a stream of their own under the block's key, apart from the list, so each
    // block is saved separately.
    ASSERT_TRUE(mine->Save(false));
    CStkBlock* favourites = Custom().GetBlock(0);
    favourites->AddStk(Stk("TW2330"), true);
    favourites->AddStk(Stk("TW1101"), true);
    EXPECT_TRUE(Stk("TW2330")->HasFlag(STK_FLAG_MY_BLOCK));
    ASSERT_TRUE(favourites->Save(false));
    EXPECT_EQ(Stream(Custom(), "000000"), "TW2330,TW1101");
    EXPECT_FALSE(favourites->IsModified());
    // No SaveList follows these two calls, yet both blocks are there after reopening: AddBlock
    // stores the list itself.
    Custom().AddBlock("乙");
    Custom().AddBlock("甲");

    Reopen();
    ASSERT_EQ(System().GetBlockCount(), kSystemBlockCount + 1);
    const CStkBlock* back = System().GetBlock(kSystemBlockCount);
    EXPECT_EQ(back->GetName(), "我的");
    EXPECT_EQ(back->m_strMemo, "備註");
    EXPECT_EQ(back->GetStkCount(), 1);
    const CStkBlock* first = Custom().GetBlock(0);
    ASSERT_EQ(first->GetStkCount(), 2);
    EXPECT_EQ(first->GetStks()[1], Stk("TW1101"));
    EXPECT_TRUE(Stk("TW1101")->HasFlag(STK_FLAG_MY_BLOCK));
    EXPECT_FALSE(Stk("TW2002")->HasFlag(STK_FLAG_MY_BLOCK));
    // The other custom blocks follow in the byte order of their stored names.
    ASSERT_EQ(Custom().GetBlockCount(), 3);
    const bool ordered = Big5("乙") < Big5("甲");
    EXPECT_EQ(Custom().GetBlock(1)->GetName(), ordered ? "乙" : "甲");
}

TEST_F(BlockFiles, NextFreeKey)
{
    // The custom node's first block always holds key 0.
    const struct {
        // The next key is the highest plus one, so {3} gives 4 and leaves the gaps at 1 and 2
        // alone. Once 999999 is taken there is no higher six-digit key, and the lowest gap is used
        // instead: 6 in the third case, 3 in the fourth.
        std::vector<int> keys;
        const char* next;
    } cases[] = {
        {{}, "000001"},
        {{3}, "000004"},
        {{1, 2, 3, 4, 5, 7, 999999}, "000006"},
        {{1, 2, 999999}, "000003"},
    };
    for (const auto& c : cases) {
        std::string list;
        for (int key : c.keys) {
            char text[8];
            std::snprintf(text, sizeof text, "%06d", key);
            list += ListRecord(text, "b" + std::to_string(key), "B");
        }
        // Close the store before its file is removed and replaced; the file of the previous case
        // must not leak into this one.
        m_store.reset();
        std::filesystem::remove(BlockPath("Custom.BLK"));
        if (!list.empty()) WriteList("Custom.BLK", list);
        Open();
        // The extra one is the first block, which exists without a record in the list.
        EXPECT_EQ(Custom().GetBlockCount(), static_cast<int>(c.keys.size()) + 1);
        EXPECT_EQ(Custom().NextFreeKey(), c.next);
    }
}

TEST_F(BlockFiles, DamagedListKeepsTheWholeRecords)
{
    m_store.reset();
    std::string list = ListRecord("000009", "甲", "J") + ListRecord("000010", "乙", "Y", "說明");
    // The second record ends in a four-byte memo and a NUL. Cutting three bytes leaves two of the
    // memo, less than its stored length, so that record is dropped as a whole.
    list.resize(list.size() - 3);
    WriteList("Custom.BLK", list);
    Open();
    ASSERT_EQ(Custom().GetBlockCount(), 2);
    EXPECT_EQ(Custom().GetBlock(1)->GetName(), "甲");
    EXPECT_EQ(Custom().GetBlock(1)->GetShortCode(), "J");
    // The dropped record does not reserve its key: the highest one left is 9, so 10 is free again.
    EXPECT_EQ(Custom().NextFreeKey(), "000010");
}

TEST_F(BlockFiles, LegacyFilesOfEveryFormat)
{
    const struct {
        unsigned format;
        const char* code;  // expected short code; empty: derived from the name
    } cases[] = {{256, ""}, {257, ""}, {258, "ZXA"}};
    for (const auto& c : cases) {
        const std::string path = BlockPath("自選" + std::to_string(c.format) + ".SBK");
        WriteBytes(path, SbkFile(c.format, {"TW2330", "TW1101", "TW9999"}));
        ASSERT_TRUE(Custom().ImportSbkFile(path, nullptr)) << c.format;
        // The block is named after the file without its extension.
        CStkBlock* block = Custom().FindBlock("自選" + std::to_string(c.format), false);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetKind(), STK_TYPE_CUSTOM);
        EXPECT_EQ(block->m_strMemo, "備註");
        ASSERT_EQ(block->GetStkCount(), 2) << c.format;
        EXPECT_EQ(block->GetStks()[0], Stk("TW2330"));
        // A label without a matching security is kept as pending instead of being lost, so the
        // count above is 2 although the file lists three.
        EXPECT_EQ(block->GetPendingLabels(), std::vector<std::string>{"TW9999"});
        CStkBlock derived("自選" + std::to_string(c.format), 34);
        derived.DeriveShortCode();
        // Format 258 brings its own code. For the two older ones the expected code is derived from
        // the name by a separate block.
        EXPECT_EQ(block->GetShortCode(), *c.code ? std::string(c.code) : derived.GetShortCode());
        EXPECT_NE(Custom().FindItem(block->GetName()), nullptr);
    }
    // A pending label finds its security once it exists.
    (*m_store)->AddStk(&m_store->Market("TW"), "9999", "9999", {});
    CStkBlock* block = Custom().FindBlock("自選258", false);
    block->ResolvePending();
    EXPECT_EQ(block->GetStkCount(), 3);
    EXPECT_TRUE(block->GetPendingLabels().empty());
}

TEST_F(BlockFiles, LegacyFilesThatAreRefused)
{
    const std::string wrongType = BlockPath("自選X.SBK");
    WriteBytes(wrongType, SbkFile(258, {"TW2330"}, -4));
    EXPECT_FALSE(Custom().ImportSbkFile(wrongType, nullptr));
    const std::string newer = BlockPath("自選Y.SBK");
    WriteBytes(newer, SbkFile(258, {"TW2330"}, -5, 0x102));
    EXPECT_FALSE(Custom().ImportSbkFile(newer, nullptr));
    // The two refusals together show exactly one message.
    EXPECT_EQ(ShownMessages().size(), 1u);
    const std::string cut = BlockPath("自選Z.SBK");
    std::string bytes = SbkFile(257, {"TW2330", "TW1101"});
    // Five bytes less leaves the last 12-wide label incomplete. Unlike a damaged list stream, a
    // cut .SBK file is refused as a whole.
    WriteBytes(cut, bytes.substr(0, bytes.size() - 5));
    EXPECT_FALSE(Custom().ImportSbkFile(cut, nullptr));
    EXPECT_FALSE(Custom().ImportSbkFile(BlockPath("自選none.SBK"), nullptr));
    // Still just the first block: a refused import leaves no partly filled one behind.
    EXPECT_EQ(Custom().GetBlockCount(), 1);
}

TEST_F(BlockFiles, LegacyFilesAreImportedOnceWhenTheListIsMissing)
{
    m_store.reset();
    std::filesystem::remove(BlockPath("Custom.BLK"));
    // This name matches the first block, so its members go there and no second block appears. The
    // next file matches despite its lower-case extension, and the one after it is skipped because
    // its name does not begin with 自選.
    WriteBytes(BlockPath("自選股.SBK"), SbkFile(257, {"TW1101"}));
    WriteBytes(BlockPath("自選長線.sbk"), SbkFile(256, {"TW2002"}));
    WriteBytes(BlockPath("其他.SBK"), SbkFile(256, {"TW2002"}));
    Open();
    ASSERT_EQ(Custom().GetBlockCount(), 2);
    EXPECT_EQ(Custom().GetBlock(0)->GetStks(), StkArray{Stk("TW1101")});
    EXPECT_TRUE(Stk("TW1101")->HasFlag(STK_FLAG_MY_BLOCK));
    EXPECT_EQ(Custom().GetBlock(1)->GetName(), "自選長線");
    EXPECT_EQ(Stream(Custom(), Custom().FindItem("自選長線")->strKey), "TW2002");
    // The import has written a list by now, so the second opening reads that and the .SBK files
    // add nothing more.
    Reopen();
    EXPECT_EQ(Custom().GetBlockCount(), 2);
}

TEST_F(BlockFiles, FixedBlocksRefuseChanges)
{
    CStkBlock* builtIn = System().GetBlock(0);
    CStkBlock* favourites = Custom().GetBlock(0);
    for (CStkType_V6* node : {&System(), &Custom()}) {
        CStkBlock* block = node == &System() ? builtIn : favourites;
        EXPECT_FALSE(node->RenameBlock(block, "新名"));
        EXPECT_FALSE(node->DeleteBlock(block));
        EXPECT_FALSE(node->SetBlockCode(block, "XX"));
    }
    CStkBlock* mine = System().AddBlock("我的");
    // A block's own current name is refused as a new name too.
    EXPECT_FALSE(System().RenameBlock(mine, "我的"));
    EXPECT_TRUE(System().SetBlockCode(mine, "MY"));
    EXPECT_EQ(System().FindItem("我的")->strCode, "MY");
    // Store-wide names refuse an add only in this node class.
    EXPECT_EQ(Custom().AddBlock("我的"), nullptr);
    // All the refusals up to here produce this one message between them.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{kSameBlockNameText});
    // The plain node class accepts a name used elsewhere in the store but refuses it twice within
    // itself, and it neither deletes nor renames its blocks.
    CStkType plain("類", STK_TYPE_CATEGORY);
    EXPECT_NE(plain.AddBlock("我的"), nullptr);
    EXPECT_EQ(plain.AddBlock("我的"), nullptr);
    EXPECT_FALSE(plain.DeleteBlock(plain.GetBlock(0)));
    EXPECT_FALSE(plain.RenameBlock(plain.GetBlock(0), "我的"));
}

TEST_F(BlockFiles, RenameAndDelete)
{
    CRegistryStore registry;
    ASSERT_TRUE(registry.Open(m_install.Path()));
    (*m_store)->SetRegistryStore(&registry);
    CStkBlock* block = Custom().AddBlock("AB");
    block->AddStk(Stk("TW2330"), true);
    block->Save(false);
    // The key is remembered because a rename must keep it: the members are stored under the key,
    // not under the name.
    const std::string key = Custom().FindItem("AB")->strKey;
    (*m_store)->SetHotBlockText("34,AB;34,XAB;30,AB;");
    ASSERT_TRUE(Custom().RenameBlock(block, "長線"));
    // Whole items only; the kind of each item stays.
    EXPECT_EQ((*m_store)->GetHotBlockText(), "34,長線;34,XAB;30,長線;");
    EXPECT_EQ(Custom().FindItem("AB"), nullptr);
    ASSERT_NE(Custom().FindItem("長線"), nullptr);
    // Renaming also derives the short code anew, and block and list item must agree on it.
    CStkBlock derived("長線", 34);
    derived.DeriveShortCode();
    EXPECT_EQ(block->GetShortCode(), derived.GetShortCode());
    EXPECT_EQ(Custom().FindItem("長線")->strCode, derived.GetShortCode());
    EXPECT_EQ(Custom().FindItem("長線")->strKey, key);

    ASSERT_TRUE(Custom().DeleteBlock(block));
    // DeleteBlock takes the block out of the node without freeing it, so the caller owns it from
    // here. Holding it also keeps the pointer valid for the second DeleteBlock call, which returns
    // false.
    std::unique_ptr<CStkBlock> removed(block);
    EXPECT_EQ(Custom().GetBlockCount(), 1);
    EXPECT_FALSE(Custom().GetBlockFile()->HasKey(key));
    EXPECT_FALSE(Custom().DeleteBlock(block));
    Reopen();
    EXPECT_EQ(Custom().GetBlockCount(), 1);
}

TEST_F(BlockFiles, EmptyingAStoredListAsks)
{
    CStkBlock* block = Custom().AddBlock("長線");
    block->AddStk(Stk("TW2330"), true);
    block->Save(false);
    block->ClearStks();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    EXPECT_FALSE(block->Save(false));
    // Answering no cancels the save and brings the cleared member back.
    EXPECT_EQ(block->GetStkCount(), 1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"請問是否確認把板塊<長線>清空"});
    block->ClearStks();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_TRUE(block->Save(false));
    // A confirmed empty list removes the member stream, while the block keeps its item in the
    // node's list.
    EXPECT_FALSE(Custom().GetBlockFile()->HasKey(Custom().FindItem("長線")->strKey));
    // The sink is shared, so the answer is set back before the next part.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    GetRecordingUiSink().Clear();
    // Screening results are emptied without a question; unstored kinds are not saved.
    CStkBlock* screening = System().GetBlock(0);
    screening->AddStk(Stk("TW2330"), true);
    screening->Save(false);
    screening->ClearStks();
    EXPECT_TRUE(screening->Save(false));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(System().GetBlock(5)->Save(true));
}

TEST_F(BlockFiles, RadarAndStarFlags)
{
    CFakeRadar radar;
    SetBlockRadarLink(&radar);
    CStkBlock* a = Custom().AddBlock("甲");
    CStkBlock* b = Custom().AddBlock("乙");
    // The list is filled before the stocks are added, since the flags are expected right after
    // AddStk.
    radar.monitored = {a, b};
    (*m_store)->SetStarRadarBlock(a);
    const StkHandle stk = Stk("TW2330");
    a->AddStk(stk, true);
    b->AddStk(stk, true);
    EXPECT_TRUE(stk->HasFlag(STK_FLAG_RADAR_BLOCK));
    EXPECT_TRUE(stk->HasFlag(STK_FLAG_STAR_RADAR));
    a->RemoveStk(stk);
    EXPECT_TRUE(stk->HasFlag(STK_FLAG_RADAR_BLOCK));  // still in b
    EXPECT_FALSE(stk->HasFlag(STK_FLAG_STAR_RADAR));
    b->ClearStks();
    EXPECT_FALSE(stk->HasFlag(STK_FLAG_RADAR_BLOCK));
    // AddStk returns the position of the stock. The second call finds it already there and returns
    // the same 0 without adding it again.
    EXPECT_EQ(a->AddStk(stk, true), 0);
    EXPECT_EQ(a->AddStk(stk, true), 0);
    EXPECT_EQ(a->GetStkCount(), 1);
    // The link points to a local object and has to be cleared before that goes out of scope.
    SetBlockRadarLink(nullptr);
}

TEST_F(BlockFiles, ImportText)
{
    CStkBlock* block = Custom().AddBlock("長線");
    block->AddStk(Stk("TW2002"), true);
    EXPECT_FALSE(block->ImportText(BlockPath("missing.txt")));
    EXPECT_FALSE(block->ImportText(BlockPath("list.Blk")));
    EXPECT_EQ(block->GetStkCount(), 1);
    const std::string path = BlockPath("list.txt");
    // Both line endings are accepted and the unknown TW0000 is passed over. The third label is cut
    // to 22 characters, TW1101 plus 16 spaces; the spaces are not trimmed, so it matches nothing.
    // The stock that was in the block before is replaced.
    WriteBytes(path, "TW2330\r\nTW0000\nTW1101" + std::string(20, ' ') + "tail\n");
    ASSERT_TRUE(block->ImportText(path));
    ASSERT_EQ(block->GetStkCount(), 1);
    EXPECT_EQ(block->GetStks()[0], Stk("TW2330"));
    EXPECT_TRUE(block->IsModified());
    // A label is its line's first 22 characters.
    WriteBytes(path, "TW1101" + std::string(16, '\0') + "garbage\n");
    ASSERT_TRUE(block->ImportText(path));
    EXPECT_EQ(block->GetStks(), StkArray{Stk("TW1101")});
}

}  // namespace
