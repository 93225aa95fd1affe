// The custom index's definition: free codes, the member list in code order, the weight kinds,
// following a block, the editor's copy and the order by contribution.
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "datamanager/tests/CustomIndexFixture.h"

namespace {

using CustomIndexTest = CustomIndexFixture;

// The lowest gap wins: with only AA02 taken the answer is AA01 again. Numbers stop at 98, so a
// full AA01 to AA98 leads on to BB01. An account index starts its search at II and goes on to JJ
// once II is full.
TEST_F(CustomIndexTest, FreeCodesSkipTakenOnesAndKeepIIForAccounts)
{
    // Both ends are included: ('A', 1, 98) makes AA01 to AA98. A code is a doubled letter and a
    // number padded to two digits, four characters in all.
    const auto codes = [](char letter, int first, int last) {
        std::vector<std::string> made;
        for (int n = first; n <= last; ++n) {
            char code[8];
            std::snprintf(code, sizeof code, "%c%c%02d", letter, letter, n);
            made.push_back(code);
        }
        return made;
    };
    struct {
        std::vector<std::string> taken;
        int account;
        const char* code;
    } cases[] = {
        {{}, 0, "AA01"},
        {{"AA01"}, 0, "AA02"},
        {{"AA02"}, 0, "AA01"},
        {codes('A', 1, 98), 0, "BB01"},
        {{}, 1, "II01"},
        {codes('I', 1, 98), 1, "JJ01"},
    };
    for (const auto& c : cases) {
        // Each case needs its own install and store, because the codes one case takes would change
        // the free code of the next.
        CTempInstall install;
        CTestStore store(install);
        for (const std::string& code : c.taken) store->AddCustomIndex(std::make_unique<CTestCustomIndex>(code, code));
        EXPECT_EQ(CCustomIndex::MakeFreeCode(c.account), c.code) << c.taken.size() << " taken, account " << c.account;
    }
}

TEST_F(CustomIndexTest, UsersNeverGetIIAndWhenEveryCodeIsTakenNoIndexIsMade)
{
    for (char letter = 'A'; letter <= 'Y'; ++letter) {
        if (letter == 'I') continue;
        for (int n = 1; n <= 98; ++n) {
            char code[8];
            std::snprintf(code, sizeof code, "%c%c%02d", letter, letter, n);
            // The single gap sits just before the skipped letter, so the search has to pass the
            // full AA to GG and stop before it would step over II.
            if (letter == 'H' && n == 98) continue;
            m_store->AddCustomIndex(std::make_unique<CTestCustomIndex>(code, code));
        }
    }
    EXPECT_EQ(CCustomIndex::MakeFreeCode(0), "HH98");
    m_store->AddCustomIndex(std::make_unique<CTestCustomIndex>("HH98", "HH98"));
    // Every II code is still free here. The user search returns an empty string rather than lend
    // one out, and the account search then gets II01 at once.
    EXPECT_EQ(CCustomIndex::MakeFreeCode(0), "") << "II is the accounts' letter";
    EXPECT_EQ(CCustomIndex::MakeFreeCode(1), "II01");

    CCustomIndex index;
    // Reset needs a free code. Without one it returns false and leaves the name empty, and Save
    // then refuses as well. Just one message has been shown by this point, so the MakeFreeCode
    // calls above that found nothing stayed silent.
    EXPECT_FALSE(index.Reset(0, 0));
    EXPECT_EQ(index.m_strName, "");
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_FALSE(index.Save()) << "an index without a code writes no file";
}

TEST_F(CustomIndexTest, ResetGivesAUserIndexItsDefaultsAndAnAccountIndexItsKind)
{
    CCustomIndex user;
    ASSERT_TRUE(user.Reset(0, 0));
    EXPECT_EQ(user.m_strName, "AA01");
    EXPECT_EQ(user.m_strDescription, "新指數AA01");
    EXPECT_EQ(user.m_nWeightKind, kWeightTotalShares);
    std::tm tm{};
    ASSERT_TRUE(LocalTime32(static_cast<time32_t>(user.m_tBaseDate), &tm));
    // tm_year counts from 1900 and tm_mon from 0, so these five numbers are midnight of 1 January
    // 2000 in local time.
    EXPECT_EQ(std::vector<int>({tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min}),
              std::vector<int>({100, 0, 1, 0, 0}));
    EXPECT_EQ(user.m_nNewListDay, 2);
    EXPECT_EQ(user.m_fBaseValue, 1000.0f);
    EXPECT_EQ(user.m_nFlags, 1);

    CCustomIndex account;
    ASSERT_TRUE(account.Reset(1, 1));
    EXPECT_EQ(account.m_strName, "II01");
    // An account index starts with custom weights where a user index starts with total shares, and
    // its description stays empty where the user index gets a prefix followed by its code.
    EXPECT_EQ(account.m_nWeightKind, kWeightCustom);
    EXPECT_EQ(account.m_nHoldMode, 1);
    EXPECT_EQ(account.m_strDescription, "") << "the account book names its indices";
}

// Validity is looser than the shape MakeFreeCode produces: lower case and three characters pass,
// as "ab9" shows. An empty code fails, and so does one with a path separator, dot, wildcard, space
// or non-ASCII letter.
TEST_F(CustomIndexTest, CodesAreLettersAndDigitsOnly)
{
    for (const char* good : {"AA01", "ab9", "II01"}) EXPECT_TRUE(CCustomIndex::IsValidCode(good)) << good;
    for (const char* bad : {"A/1", "..", "AB*", "", "A 1", "A\\1", "指數", "A.1"})
        EXPECT_FALSE(CCustomIndex::IsValidCode(bad)) << bad;
}

TEST_F(CustomIndexTest, MembersKeepCodeOrderAndADuplicateChangesNothing)
{
    CCustomIndex index;
    index.SetWeightKind(kWeightEqual);
    for (const StkHandle& stk : m_stks) EXPECT_GE(index.AddMember(Item(stk), true), 0);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"1101", "2317", "2330"}));
    // The test's unique_ptr keeps owning this item, so AddMember must not take over an item it
    // refuses with -1; otherwise it would be freed twice.
    auto duplicate = std::make_unique<CCustomIndexStkItem>(Stk("2317"));
    EXPECT_EQ(index.AddMember(duplicate.get(), true), -1);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"1101", "2317", "2330"}));
    EXPECT_FLOAT_EQ(index.m_fTotalWeight, 3);

    // Members are matched by the item itself, not by its security: this item names 2317, which is
    // a member, and is still not found.
    EXPECT_EQ(index.RemoveMember(duplicate.get(), true), -1) << "not a member";
    // The return value is the position the member had. Passing true also works the weights out
    // again: two equal weights of 1 in a total of 2 give each a share of 0.5.
    EXPECT_EQ(index.RemoveMember(index.GetMember(1), true), 1);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"1101", "2330"}));
    EXPECT_FLOAT_EQ(index.GetMember(0)->m_fValue[CCustomIndexStkItem::kWeightShare], 0.5f);
}

TEST_F(CustomIndexTest, EveryWeightKindWeighsItsMembers)
{
    // 2330 holds 500 shares, 2317 none; the cash record has no security.
    const struct {
        int kind;
        float w2330, w2317;
    } cases[] = {
        {kWeightTotalShares, 500, 0}, {kWeightFloatShares, 500, 0}, {kWeightEqual, 1, 1},
        {kWeightCustom, 7, 3},        {kWeightFloatValue, 500, 0},  {kWeightMeanPrice, 1, 1},
        {kWeightVolumeMean, 1, 1},    {kWeightInterestMean, 1, 1},  {kWeightMeanChange, 1, 1},
    };
    for (const auto& c : cases) {
        CCustomIndex index;
        // Passing false puts off the weighing, which SetWeightKind then does for all members at
        // once. 2330 goes in first but ends at position 1, because AddMember keeps code order.
        index.AddMember(Item(Stk("2330"), 7), false);
        index.AddMember(Item(Stk("2317"), 3), false);
        // The cash record stands last, at position 2. Its given weight of 5 must not count even
        // under kWeightCustom, where the total is 7 + 3 = 10 and the share of 2330 is 0.7.
        index.Add(Item(nullptr, 5));
        index.SetWeightKind(c.kind);
        const float total = c.w2330 + c.w2317;
        EXPECT_FLOAT_EQ(index.GetMember(0)->m_fValue[0], c.w2317) << c.kind;
        EXPECT_FLOAT_EQ(index.GetMember(1)->m_fValue[0], c.w2330) << c.kind;
        EXPECT_FLOAT_EQ(index.GetMember(2)->m_fValue[0], 0) << c.kind << ": no security, no weight";
        EXPECT_FLOAT_EQ(index.m_fTotalWeight, total) << c.kind;
        EXPECT_FLOAT_EQ(index.GetMember(1)->m_fValue[CCustomIndexStkItem::kWeightShare], c.w2330 / total) << c.kind;
    }
}

// A zero sum would leave the shares dividing by zero, so every member gets weight 1: three members
// make a total of 3 and shares of 1/3. The fallback needs the whole sum to be zero; in the case
// table above, 2317 keeps its 0 beside the 500 of 2330.
TEST_F(CustomIndexTest, WeightsThatSumToNothingBecomeOneEach)
{
    CCustomIndex index;
    for (const StkHandle& stk : m_stks) SetShares(stk, 0);
    for (const StkHandle& stk : m_stks) index.AddMember(Item(stk), false);
    index.SetWeightKind(kWeightTotalShares);
    EXPECT_FLOAT_EQ(index.m_fTotalWeight, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(index.GetMember(i)->m_fValue[CCustomIndexStkItem::kWeight], 1);
        EXPECT_FLOAT_EQ(index.GetMember(i)->m_fValue[CCustomIndexStkItem::kWeightShare], 1.0f / 3);
    }
    // Without members there is nothing to give a weight of one, so the sum stays 0.
    CCustomIndex empty;
    EXPECT_FLOAT_EQ(empty.NormalizeWeights(), 0);
}

TEST_F(CustomIndexTest, FollowingABlockTakesItsSecuritiesButNoCustomIndex)
{
    auto other = std::make_unique<CTestCustomIndex>("AA09", "其他");
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    CTestCustomIndex* otherIndex = other.get();
    m_store->AddCustomIndex(std::move(other));
    CStkBlock block;
    for (const StkHandle& stk : {Stk("2330"), otherIndex->m_pStk, Stk("1101")}) block.AddStk(stk, true);

    CCustomIndex index;
    index.SetWeightKind(kWeightEqual);
    EXPECT_EQ(index.SyncMembersWithBlock(), 0) << "no block followed";
    index.m_bFollowBlock = true;
    index.m_pBlock = &block;
    // The block holds three securities, but the one that belongs to a custom index is passed over,
    // so two members result. They stand in code order, not in the block's order, and are already
    // weighed.
    EXPECT_EQ(index.SyncMembersWithBlock(), 2);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"1101", "2330"}));
    EXPECT_FLOAT_EQ(index.GetMember(0)->m_fValue[CCustomIndexStkItem::kWeightShare], 0.5f);

    // A mark on a member tells the two outcomes apart: it survives when the members are left as
    // they are and is back at 0 when they are made anew.
    index.GetMember(0)->m_nReserved[0] = 9;
    block.RemoveStk(otherIndex->m_pStk);
    EXPECT_EQ(index.SyncMembersWithBlock(), 2) << "as many securities as members: unchanged";
    EXPECT_EQ(index.GetMember(0)->m_nReserved[0], 9);
    // Three securities against two members force a rebuild, which drops whatever the old member
    // items carried.
    block.AddStk(Stk("2317"), true);
    EXPECT_EQ(index.SyncMembersWithBlock(), 3);
    EXPECT_EQ(Codes(index), (std::vector<std::string>{"1101", "2317", "2330"}));
    EXPECT_EQ(index.GetMember(0)->m_nReserved[0], 0) << "rebuilt";
}

TEST_F(CustomIndexTest, TheEditorsCopyIsDeepAndLeavesTheSecurityAlone)
{
    CCustomIndex index;
    ASSERT_TRUE(index.Reset(0, 0));
    index.m_bFollowBlock = true;
    index.m_strBlockName = "電子";
    index.m_nBlockValue = 4;
    index.m_fScale = 2.5f;
    index.m_pStk = Stk("2330");
    index.AddMember(Item(Stk("2330"), 7), true);
    index.GetMember(0)->m_nReserved[2] = 11;

    CCustomIndex copy;
    // The target starts with a member of its own, which shows that CopyFrom replaces the member
    // list instead of adding to it.
    copy.AddMember(Item(Stk("1101")), false);
    copy.CopyFrom(index);
    EXPECT_EQ(copy.m_strName, "AA01");
    EXPECT_EQ(copy.m_strBlockName, "電子");
    EXPECT_EQ(copy.m_nBlockValue, 4);
    // Two fields are left out of the copy: the scale stays 0 though the source has 2.5, and no
    // security is attached, so editing the copy cannot reach the one in use.
    EXPECT_EQ(copy.m_fScale, 0.0f);
    EXPECT_EQ(copy.m_pStk, nullptr);
    ASSERT_EQ(Codes(copy), std::vector<std::string>{"2330"});
    EXPECT_NE(copy.GetMember(0), index.GetMember(0));
    EXPECT_EQ(copy.GetMember(0)->m_nReserved[2], 11);
    EXPECT_EQ(copy.GetMember(0)->m_fValue[1], 7.0f);
    // Writing to the copy's member must not show in the source, which holds only if each member
    // item was duplicated and not shared.
    copy.GetMember(0)->m_fValue[1] = 1;
    EXPECT_EQ(index.GetMember(0)->m_fValue[1], 7.0f);
}

TEST_F(CustomIndexTest, MembersSortByContributionExceptInAnAccountIndex)
{
    for (int account : {0, 1}) {
        CCustomIndex index;
        index.m_nAccountIndex = account;
        const float contributions[] = {1, 3, 2};  // 1101, 2317, 2330
        // AddMember sorts by code, so position i matches contributions[i] whatever the order of
        // m_stks. The largest contribution comes first: 3, 2, 1 gives 2317, 2330, 1101, while an
        // account index keeps code order.
        for (const StkHandle& stk : m_stks) index.AddMember(Item(stk), false);
        for (int i = 0; i < 3; ++i) index.GetMember(i)->m_fValue[CCustomIndexStkItem::kContribution] = contributions[i];
        index.SortByContribution();
        EXPECT_EQ(Codes(index), account ? (std::vector<std::string>{"1101", "2317", "2330"})
                                        : (std::vector<std::string>{"2317", "2330", "1101"}));
    }
}

TEST_F(CustomIndexTest, TheSecurityTakesTheCodeNameAndLetterCode)
{
    CCustomIndex index;
    index.m_strName = "AB12";
    index.m_strDescription = "電子";
    // The security starts with another code and name, so the checks below can pass only if
    // UpdateStkSymbol overwrites both. DZ follows from the new name, as the pinyin initials of 電子
    // (dian zi).
    index.m_pStk = m_store->AddStk(m_store->GetCustomIndexMarket(), "XX01", "舊", {});
    index.UpdateStkSymbol();
    EXPECT_EQ(index.m_pStk->GetCode(), "AB12");
    EXPECT_EQ(index.m_pStk->GetName(), "電子");
    EXPECT_EQ(index.m_pStk->GetShortName(), "DZ");
}

}  // namespace
