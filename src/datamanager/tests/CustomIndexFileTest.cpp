// The custom index file: the layout byte for byte, older records, and files that cannot be read
// (set aside as ".err" at start-up, never saved over); the store's start-up over a block folder.
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "datamanager/tests/CustomIndexFixture.h"
#include "foundation/StartupSteps.h"

namespace {

// The member record of the current version.
void PutMember(std::string& bytes, const std::string& label, const int (&reserved)[3], const float (&values)[5])
{
    // The record opens with its own version, separate from that of the index record, and an empty
    // label still fills its field of 18.
    Put<UINT>(bytes, 0x103);
    PutText(bytes, label, 18);
    for (int r : reserved) Put<int>(bytes, r);
    for (float v : values) Put<float>(bytes, v);
}

// The file head and the index record of the current version up to the follows-block flag.
std::string CurrentHead(int account, const std::string& name, LONGLONG baseDate, int weightKind, float total,
                        float scale, int flags, int holdMode, int realtime)
{
    // The order is the layout: the mark of the file kind, the file version, then the version of
    // the index record. The new-listing day 3 and base value 100 are fixed here, so an index
    // compared with this head must carry both.
    std::string bytes;
    Put<int>(bytes, -12);
    Put<UINT>(bytes, 0x200);
    Put<UINT>(bytes, 0x105);
    Put<int>(bytes, account);
    PutString(bytes, name);
    Put<LONGLONG>(bytes, baseDate);
    Put<int>(bytes, 3);          // new-listing day
    Put<float>(bytes, 100.0f);   // base value
    Put<int>(bytes, realtime);
    Put<int>(bytes, weightKind);
    Put<float>(bytes, total);
    Put<float>(bytes, scale);
    Put<int>(bytes, flags);
    Put<int>(bytes, holdMode);
    return bytes;
}

class CustomIndexFileTest : public CustomIndexFixture {
protected:
    // Loads the file of the code into a new index.
    std::unique_ptr<CCustomIndex> LoadCode(const std::string& code)
    {
        // The code has to be set before Load, which finds the file by it. A failed load gives null
        // and the half-filled index is dropped.
        auto index = std::make_unique<CCustomIndex>();
        index->m_strName = code;
        return index->Load() ? std::move(index) : nullptr;
    }
    void SaveAndReload(CCustomIndex& index, const std::string& expected)
    {
        // Checks both directions: the saved bytes against the expected ones, then the loaded index
        // by saving it again. A failed ASSERT here ends this helper, not the test that called it.
        ASSERT_TRUE(index.Save());
        ASSERT_EQ(ReadBytes(FilePath(index.m_strName)), expected);
        std::unique_ptr<CCustomIndex> back = LoadCode(index.m_strName);
        ASSERT_NE(back, nullptr);
        // With the first file gone, the second comparison can only be met by bytes the reloaded
        // index wrote, and that save finds no earlier file to keep as a backup.
        std::filesystem::remove(FilePath(index.m_strName));
        ASSERT_TRUE(back->Save());
        EXPECT_EQ(ReadBytes(FilePath(index.m_strName)), expected) << "written again as read";
        EXPECT_FALSE(FileExists(FilePath(index.m_strName) + ".BAK"));
        EXPECT_FALSE(FileExists(FilePath(index.m_strName) + ".tmp"));
    }
};

TEST_F(CustomIndexFileTest, AnIndexFollowingABlockIsWrittenByteForByteAndReadBackTheSame)
{
    CCustomIndex index;
    index.m_strName = "AB01";
    index.m_strDescription = "電子指數";
    index.m_tBaseDate = 946656000;
    index.m_nNewListDay = 3;
    index.m_fBaseValue = 100.0f;
    index.m_bRealtime = true;
    index.m_nFlags = 5;
    index.m_fScale = 0.25f;
    index.m_bFollowBlock = true;
    index.m_nBlockValue = 17;
    index.m_strBlockName = "半導體";
    index.SetWeightKind(kWeightCustom);
    index.AddMember(Item(Stk("2330"), 3), false);
    index.AddMember(Item(Stk("1101"), 1), true);
    // Position 0 is 1101 although it was added second: the members stand in code order once it is
    // in. A negative value in the middle of the three reserved ints shows that they are kept in
    // place and with their sign.
    index.GetMember(0)->m_nReserved[1] = -4;

    // The weights 3 and 1 give the total of 4 in the head and the shares 0.75 and 0.25 in the
    // member records. As the index follows a block, the flag 1 is followed by the block's value
    // and name, and only then by the member count.
    std::string expected = CurrentHead(0, "電子指數", 946656000, 3, 4, 0.25f, 5, 0, 1);
    Put<int>(expected, 1);
    Put<int>(expected, 17);
    PutString(expected, "半導體");
    Put<int>(expected, 2);
    PutMember(expected, "TW1101", {0, -4, 0}, {1, 1, 0.25f, 0, 0});
    PutMember(expected, "TW2330", {0, 0, 0}, {3, 3, 0.75f, 0, 0});
    SaveAndReload(index, expected);
}

TEST_F(CustomIndexFileTest, ANetValueIndexKeepsItsCashRecordsWithoutASecurity)
{
    CCustomIndex index;
    // No code is set in this test: Reset supplies the one under which the index is saved and read
    // back. The expected head also shows the values it leaves, such as flags 1 and no real-time
    // computation.
    ASSERT_TRUE(index.Reset(1, 1));
    index.m_strDescription = "帳戶淨值";
    index.m_tBaseDate = 0x1'0000'0000LL;  // past 2038: the time takes 64 bits
    index.m_nNewListDay = 3;
    index.m_fBaseValue = 100.0f;
    const struct {
        StkHandle stk;
        float values[5];
    } records[] = {
        {nullptr, {0, 1.7e9f, 50000, 50000, 0}},
        {nullptr, {1, 1.7e9f, -2000, 48000, 0}},
        {Stk("2330"), {2, 1.7e9f, 10, 38000, 0}},
    };
    for (const auto& r : records) {
        // The item is handed over as a raw pointer and not deleted here; the index holds it from
        // then on.
        auto* item = new CCustomIndexStkItem(r.stk);
        std::copy(std::begin(r.values), std::end(r.values), item->m_fValue);
        index.Add(item);
    }
    std::string expected = CurrentHead(1, "帳戶淨值", 0x1'0000'0000LL, 3, 0, 0, 1, 1, 0);
    // After a 0 there is no block value or name, so the member count comes next. The three records
    // keep the order in which they were added, and those without a security have an empty label.
    Put<int>(expected, 0);  // follows no block
    Put<int>(expected, 3);
    PutMember(expected, "", {0, 0, 0}, {0, 1.7e9f, 50000, 50000, 0});
    PutMember(expected, "", {0, 0, 0}, {1, 1.7e9f, -2000, 48000, 0});
    PutMember(expected, "TW2330", {0, 0, 0}, {2, 1.7e9f, 10, 38000, 0});
    SaveAndReload(index, expected);
}

// An index record of an older version, hand-made: the parts that version has.
struct tagOLD_RECORD {
    const char* what;
    UINT version;
    int weightKind;
    int followBlock;
    std::vector<std::pair<UINT, std::string>> members;  // member version and label
    // What is read back.
    int newListDay;
    float baseValue;
    bool realtime;
    int flags;
    bool followsBlock;
    std::vector<std::string> codes;
    std::vector<int> reserved;  // the first reserved int of each member
};

std::string OldRecordBytes(const tagOLD_RECORD& c)
{
    // Writes the same file head for each case and then only the fields the given record version
    // has, so a reader that takes one field too many or too few loses its place in the rest.
    std::string bytes;
    Put<int>(bytes, -12);
    Put<UINT>(bytes, 0x200);
    Put<UINT>(bytes, c.version);
    Put<int>(bytes, 0);
    PutString(bytes, "舊指數");
    Put<LONGLONG>(bytes, 946656000);
    // Versions 0x100 and 0x101 lack these three, and the cases expect 2, 1000 and false for them.
    // The 5, 50 and 1 written for later versions differ from those defaults, so a value read
    // cannot be taken for a default.
    if (c.version > 0x101) {
        Put<int>(bytes, 5);
        Put<float>(bytes, 50.0f);
        Put<int>(bytes, 1);
    }
    Put<int>(bytes, c.weightKind);
    Put<float>(bytes, 2.0f);
    // The scale came with 0x105 and the flags with 0x104, yet the scale stands first. The 0 after
    // them is the hold mode, which is written for each version.
    if (c.version >= 0x105) Put<float>(bytes, 0.5f);
    if (c.version >= 0x104) Put<int>(bytes, 9);
    Put<int>(bytes, 0);
    if (c.version > 0x100) Put<int>(bytes, c.followBlock);
    if (c.followBlock) {
        Put<int>(bytes, 0);
        PutString(bytes, "電子");
        // Below 0x103 a record that follows a block stops after the block's name, without even a
        // member count.
        if (c.version < 0x103) return bytes;
    }
    Put<int>(bytes, static_cast<int>(c.members.size()));
    for (const auto& [version, label] : c.members) {
        Put<UINT>(bytes, version);
        // The member's version decides here, not that of the index, and the two are mixed in the
        // cases. The oldest form splits the label into two strings, "TW" and "2317"; later ones
        // use one field of 12, then of 18.
        if (version < 0x101) {
            PutString(bytes, label.substr(0, 2));
            PutString(bytes, label.substr(2));
        } else {
            PutText(bytes, label, version < 0x103 ? 12 : 18);
        }
        // Members from 0x102 on carry three reserved ints, here 6, 0, 0; for an older member the
        // expected first one is 0.
        if (version >= 0x102)
            for (int r : {6, 0, 0}) Put<int>(bytes, r);
        for (float v : {1.0f, 1000.0f, 0.5f, 0.0f, 0.0f}) Put<float>(bytes, v);
    }
    return bytes;
}

TEST_F(CustomIndexFileTest, OlderRecordsAreReadAsTheyWereWritten)
{
    // TW9999 is a security the store does not have. It stands first in its case, so the two
    // members behind it come out right only if its whole record is read before it is dropped.
    const std::pair<UINT, std::string> m2330{0x103, "TW2330"}, m1101{0x101, "TW1101"}, m2317{0x100, "TW2317"},
        gone{0x102, "TW9999"};
    const tagOLD_RECORD cases[] = {
        {"0x101: defaults for the new-listing day, base value and real-time flag", 0x101, 2, 0, {m2330},
         2, 1000.0f, false, 1, false, {"2330"}, {6}},
        {"0x100: no follows-block flag", 0x100, 2, 0, {m1101}, 2, 1000.0f, false, 1, false, {"1101"}, {0}},
        {"0x102 following a block ends after the block name", 0x102, 2, 1, {}, 5, 50.0f, true, 1, true, {}, {}},
        {"0x103 following a block keeps its members", 0x103, 2, 1, {m2330, m1101}, 5, 50.0f, true, 1, true,
         {"2330", "1101"}, {6, 0}},
        {"below 0x104 kind 5 gets flags 0", 0x103, 5, 0, {m2317}, 5, 50.0f, true, 0, false, {"2317"}, {0}},
        {"0x104 has flags, no scale; an unknown member is dropped", 0x104, 2, 0, {gone, m2330, m2317}, 5, 50.0f,
         true, 9, false, {"2330", "2317"}, {6, 0}},
    };
    for (const tagOLD_RECORD& c : cases) {
        WriteBytes(FilePath("OLD1"), OldRecordBytes(c));
        std::unique_ptr<CCustomIndex> index = LoadCode("OLD1");
        ASSERT_NE(index, nullptr) << c.what;
        EXPECT_EQ(index->m_strDescription, "舊指數") << c.what;
        EXPECT_EQ(index->m_tBaseDate, 946656000) << c.what;
        EXPECT_EQ(index->m_nNewListDay, c.newListDay) << c.what;
        EXPECT_EQ(index->m_fBaseValue, c.baseValue) << c.what;
        EXPECT_EQ(index->m_bRealtime, c.realtime) << c.what;
        EXPECT_EQ(index->m_nFlags, c.flags) << c.what;
        EXPECT_EQ(index->m_fScale, c.version >= 0x105 ? 0.5f : 0.0f) << c.what;
        EXPECT_EQ(index->m_bFollowBlock, c.followsBlock) << c.what;
        EXPECT_EQ(index->m_strBlockName, c.followsBlock ? "電子" : "") << c.what;
        EXPECT_EQ(Codes(*index), c.codes) << c.what;
        // The reserved values are listed in the order of the codes; the bound on both lists keeps
        // a wrong count from being used to reach a member that is not there.
        for (size_t i = 0; i < c.reserved.size() && i < c.codes.size(); ++i)
            EXPECT_EQ(index->GetMember(static_cast<int>(i))->m_nReserved[0], c.reserved[i]) << c.what;
        // Defaults for absent fields and the dropped member are accepted without telling the user.
        EXPECT_TRUE(ShownMessages().empty()) << c.what;
    }
}

TEST_F(CustomIndexFileTest, AFloatValueIndexTakesItsWeightsFromTheCurrentFinance)
{
    CCustomIndex index;
    index.m_strName = "AA01";
    index.SetWeightKind(kWeightFloatValue);
    index.AddMember(Item(Stk("2330")), false);
    index.AddMember(Item(Stk("1101")), true);
    ASSERT_TRUE(index.Save());
    // The shares change after the save, so the weight in the file is out of date. The load must
    // take 100 from the current finance, which with the 300 of 1101 makes 400; member 1 is 2330,
    // as 1101 sorts first.
    SetShares(Stk("2330"), 100);
    std::unique_ptr<CCustomIndex> back = LoadCode("AA01");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->GetMember(1)->m_fValue[CCustomIndexStkItem::kWeight], 100);
    EXPECT_FLOAT_EQ(back->m_fTotalWeight, 400);
}

TEST_F(CustomIndexFileTest, FilesThatCannotBeReadAreSetAsideAndNeverSavedOver)
{
    CCustomIndex good;
    good.m_strName = "AA01";
    good.AddMember(Item(Stk("2330")), true);
    ASSERT_TRUE(good.Save());
    const std::string whole = ReadBytes(FilePath("AA01"));
    std::string newer = whole;
    // The file version is the second 4-byte field, so bytes 4 and 5 are its low end: 01 02 reads
    // as 0x201, one above the 0x200 written today.
    newer[4] = 0x01;
    newer[5] = 0x02;  // version 0x201
    std::string foreign = whole;
    // Changing the lowest byte is enough, as -12 and -13 share the upper three, all FF.
    foreign[0] = static_cast<char>(-13);
    const struct {
        const char* what;
        std::string bytes;
        const char* message;  // the start of the one message shown, or none
    } cases[] = {
        {"newer", newer, "板塊指數檔案版本比軟體版本高"},
        {"another kind", foreign, nullptr},
        {"cut short", whole.substr(0, whole.size() - 3), "操作"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so that neither the set-aside file nor the new AA01 of the
        // case before can satisfy the checks.
        std::filesystem::remove_all(m_install.BlockFolder());
        std::filesystem::create_directories(m_install.BlockFolder());
        WriteBytes(FilePath("AA01"), c.bytes);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(CCustomIndex::LoadFromTitle("AA01"), nullptr) << c.what;
        const std::vector<std::string> shown = ShownMessages();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the given text.
            EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << c.what << ": " << shown[0];
        } else {
            EXPECT_TRUE(shown.empty()) << c.what;
        }
        EXPECT_FALSE(FileExists(FilePath("AA01"))) << c.what;
        EXPECT_EQ(ReadBytes(FilePath("AA01") + ".err"), c.bytes) << c.what;
        // The code is free again: a new index takes it and the set-aside file stays.
        CCustomIndex next;
        // Reset hands out AA01 only because the unreadable file no longer stands under that name.
        // Saving under it must leave the ".err" bytes as they are.
        ASSERT_TRUE(next.Reset(0, 0));
        ASSERT_EQ(next.m_strName, "AA01");
        ASSERT_TRUE(next.Save());
        EXPECT_EQ(ReadBytes(FilePath("AA01") + ".err"), c.bytes) << c.what;
    }
    // A code without a file gives null as well, but there is nothing to set aside, so no ".err"
    // may appear.
    EXPECT_EQ(CCustomIndex::LoadFromTitle("AA02"), nullptr) << "a missing file";
    EXPECT_FALSE(FileExists(FilePath("AA02") + ".err"));
}

TEST_F(CustomIndexFileTest, ACodeThatIsNoPlainNameWritesAndReadsNothing)
{
    // The folder must exist: otherwise a save that followed "../keep/AA01" out of the block folder
    // would fail for want of a folder, and the check at the end would prove nothing.
    std::filesystem::create_directories(m_install.Path() + "/keep");
    for (const char* code : {"../keep/AA01", "A*", ""}) {
        CCustomIndex index;
        index.m_strName = code;
        index.AddMember(Item(Stk("2330")), true);
        GetRecordingUiSink().Clear();
        EXPECT_FALSE(index.Save()) << code;
        // Counted before the load, so the one message belongs to the refused save.
        EXPECT_EQ(ShownMessages().size(), 1u) << code;
        EXPECT_EQ(CCustomIndex::LoadFromTitle(code), nullptr) << code;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_install.Path() + "/keep"));
    EXPECT_TRUE(std::filesystem::is_empty(m_install.BlockFolder()));
}

TEST_F(CustomIndexFileTest, AtStartUpTheIndicesWithMembersOrABlockBecomeSecurities)
{
    // The system types come first, since the block that is to list the loaded indices is looked up
    // in them further down.
    m_store->CreateSystemTypes();
    const auto save = [&](const char* code, bool followBlock, const StkArray& members) {
        CCustomIndex index;
        index.m_strName = code;
        index.m_strDescription = std::string("指數") + code;
        index.m_bFollowBlock = followBlock;
        index.m_strBlockName = followBlock ? "電子" : "";
        for (const StkHandle& stk : members) index.AddMember(Item(stk), true);
        // In a lambda a failed ASSERT returns from the lambda only; the count of loaded indices
        // further down would then differ.
        ASSERT_TRUE(index.Save());
    };
    save("AA01", false, {});
    save("AA02", true, {});
    save("AA03", false, {Stk("2330"), Stk("1101")});
    // Only the name of the program's own start-up step is looked up here; the steps are not run.
    // The loader is joined to this test's store by hand on the next lines.
    const std::vector<std::string> steps = CStartupSteps::Program().Names();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "market store: custom indices"), steps.end());
    m_store->Steps().loadCustomIndex.Join("custom indices", 0, CCustomIndex::LoadFromTitle);
    // Of the three files AA01 has neither members nor a block and is passed over, which leaves
    // two.
    EXPECT_EQ(m_store->LoadCustomIndices(), 2);

    ASSERT_EQ(m_store->GetCustomIndexCount(), 2);
    const CStkBlock* indices = m_store->GetSystemType()->GetBlock(kIndexSystemBlock);
    for (const char* code : {"AA02", "AA03"}) {
        // The security's id is "UI" followed by the index code, so the file AA02 becomes UIAA02.
        const StkHandle stk = m_store->FindStkById(std::string("UI") + code);
        ASSERT_NE(stk, nullptr) << code;
        EXPECT_EQ(stk->GetName(), std::string("指數") + code);
        EXPECT_TRUE(stk->IsIndex() && stk->IsCustomIndex() && !stk->HasFlag(STK_FLAG_FORMULA_INDEX)) << code;
        EXPECT_GE(indices->FindStk(stk), 0) << code;
        ASSERT_NE(m_store->FindCustomIndex(stk), nullptr);
    }
    EXPECT_EQ(m_store->FindStkById("UIAA01"), nullptr);
    // Saved as 2330, 1101 but expected in code order.
    EXPECT_EQ(m_store->FindCustomIndex(m_store->FindStkById("UIAA03"))->GetMembers(),
              (StkArray{Stk("1101"), Stk("2330")}));
    EXPECT_TRUE(FileExists(FilePath("AA01"))) << "an empty index is left, not deleted";
}

}  // namespace
