/*
 * Checks how a block of ticks is merged into the stored ones and which single ticks the store
 * accepts. The merge tests work on plain lists of key and cumulative volume: the stored list and
 * the block go in, the merged list comes out, and the block itself is turned into the set to
 * write. The rule tests run against a live store, where each accepted tick becomes the one the
 * next is measured against. Both parts rest on volume never falling as keys rise.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TickTestSupport.h"
#include "BaseObject/StkHisData.h"
#include "history/EntrustLink.h"

namespace {

using KV = std::pair<LONGLONG, ULONGLONG>;

TickList Build(const std::vector<KV>& pairs)
{
    TickList ticks;
    for (const auto& [key, volume] : pairs) ticks.push_back(KeyVolume(key, volume));
    return ticks;
}

std::vector<KV> Pairs(const TickList& ticks)
{
    std::vector<KV> pairs;
    for (const stg::struTICK& t : ticks) pairs.emplace_back(LONGLONG{t.key}, ULONGLONG{t.volume});
    return pairs;
}

constexpr LONGLONG kTail = -1;  // the tail marker's key, all ones

TEST(TickMergeTest, MergesABlockIntoTheStoredList)
{
    struct Case {
        const char* name;
        std::vector<KV> stored, block, writeSet, out;
    };
    // Volume decides what survives. In the fourth case the block's tick 15 already stands at 200,
    // so stored tick 20 with 200 is dropped while 30 with 300 stays. The write set then runs from
    // 15 to 30 and so spans the dropped key. Where no kept tick can mark that edge, a marker does:
    // key 0 before the block, kTail after it. Markers appear in the write set but not in the
    // merged list.
    const Case cases[] = {
        {"later block", {{10, 100}, {20, 200}}, {{30, 300}}, {{30, 300}}, {{10, 100}, {20, 200}, {30, 300}}},
        {"resent overlap",
         {{10, 100}, {20, 200}, {30, 300}},
         {{20, 200}, {30, 300}, {40, 400}},
         {{20, 200}, {30, 300}, {40, 400}},
         {{10, 100}, {20, 200}, {30, 300}, {40, 400}}},
        {"stored tick missing from the block",
         {{10, 100}, {20, 150}, {30, 300}},
         {{10, 100}, {30, 300}},
         {{10, 100}, {20, 150}, {30, 300}},
         {{10, 100}, {20, 150}, {30, 300}}},
        {"superseded tick, the next one kept",
         {{10, 100}, {20, 200}, {30, 300}},
         {{15, 200}},
         {{15, 200}, {30, 300}},
         {{10, 100}, {15, 200}, {30, 300}}},
        {"everything before superseded", {{10, 500}, {20, 600}}, {{30, 400}}, {{0, 0}, {30, 400}}, {{30, 400}}},
        {"later ticks superseded up to the end", {{10, 100}, {20, 200}, {30, 250}}, {{15, 300}},
         {{15, 300}, {kTail, 0}}, {{10, 100}, {15, 300}}},
        {"earlier ticks above the block kept from the last one below",
         {{10, 100}, {20, 600}, {25, 700}},
         {{30, 400}},
         {{10, 100}, {30, 400}},
         {{10, 100}, {30, 400}}},
    };
    for (const Case& c : cases) {
        // The merge rewrites the block in place, so each case builds its own and checks it
        // afterwards as the write set.
        TickList block = Build(c.block);
        TickList out;
        CTickStore::MergeTicks(Build(c.stored), block, out);
        EXPECT_EQ(Pairs(block), c.writeSet) << c.name;
        EXPECT_EQ(Pairs(out), c.out) << c.name;
    }
}

TEST(TickMergeTest, EmptySidesAndBookCopy)
{
    TickList block = Build({{10, 100}}), out;
    CTickStore::MergeTicks({}, block, out);
    EXPECT_EQ(Pairs(out), (std::vector<KV>{{10, 100}}));
    TickList none;
    // The list still holds the previous result here; finding only the stored tick shows that the
    // merge replaces its output instead of appending to it.
    CTickStore::MergeTicks(Build({{5, 50}}), none, out);
    EXPECT_EQ(Pairs(out), (std::vector<KV>{{5, 50}}));
    EXPECT_TRUE(none.empty());

    TickList stored = Build({{10, 100}});
    stored[0].ask[0] = {1234, 7};
    stored[0].bid[4] = {1200, 3};
    block = Build({{10, 100}});
    CTickStore::MergeTicks(stored, block, out);
    EXPECT_TRUE(SameTicks(block, stored)) << "a block tick without a book takes the stored one's";
}

class TickRulesTest : public TickStoreTest {};

TEST_F(TickRulesTest, UpDownMask)
{
    // The price rule (no traded volume): previous close 1.00, prices 1.00, 1.01, 1.01.
    m_stk->AddFlags(STK_FLAG_NO_VOLUME);
    m_stk->GetReport().fPrevClose = 1;
    const TickList prices = {MakeTick(kTickDay, 100, 0), MakeTick(kTickDay + 1, 101, 0), MakeTick(kTickDay + 2, 101, 0)};
    // The newest tick sits in bit 7 and older ones below it, so three ticks fill bits 7 to 5: 128
    // + 64 + 32 = 224. The first price equals the previous close and still counts as a rise.
    EXPECT_EQ(m_tickStore->GetUpDownMask(*m_stk, prices), 224u);
    EXPECT_EQ(m_tickStore->GetUpDownMask(*m_stk, {}), 0u);

    // The side rule: bit 1 of the side code is a buyer-initiated trade; the last eight count.
    m_stk->RemoveFlags(STK_FLAG_NO_VOLUME);
    TickList sides;
    // Odd indexes are buyer-initiated. Ticks 2 to 9 remain, with tick 9 in bit 7, which gives
    // 10101010 in binary, or 0xAA.
    for (int i = 0; i < 10; ++i) sides.push_back(MakeTick(kTickDay + i, 100, 10 + i, i % 2 ? 2 : 1));
    EXPECT_EQ(m_tickStore->GetUpDownMask(*m_stk, sides), 0xAAu);
}

TEST_F(TickRulesTest, RefusesOlderSmallerAndRepeatedTicks)
{
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 10, 5000, 100)));
    struct Case {
        const char* name;
        stg::struTICK tick;
        bool taken;
    };
    // The order matters, because a taken tick changes what the next one is compared with: the last
    // case repeats the volume 101 that the case before it brought in.
    const Case cases[] = {
        {"smaller key", MakeTick(kTickDay + 9, 5000, 200), false},
        {"smaller volume", MakeTick(kTickDay + 10, 5000, 99), false},
        {"exact repeat", MakeTick(kTickDay + 10, 5000, 100), false},
        {"same key, larger volume", MakeTick(kTickDay + 10, 5000, 101), true},
        {"same key and volume, other price", MakeTick(kTickDay + 10, 5010, 101), true},
    };
    size_t expected = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(m_tickStore->AppendTick(m_stk, c.tick), c.taken) << c.name;
        if (c.taken) ++expected;
        EXPECT_EQ(Pending(m_stk).size(), expected) << c.name;
    }
    EXPECT_EQ(m_stk->LastPendingTickKey(), static_cast<ULONGLONG>(cases[4].tick.key));
    // The first tick and the two accepted ones; refused ticks are not counted.
    EXPECT_EQ(m_stk->GetReport().fTickCount, 3);
}

TEST_F(TickRulesTest, ApplyTickQuoteReachesTheStoreThroughTheLink)
{
    // Installs itself as the global link for its lifetime and puts the former one back when
    // destroyed, so later tests do not reach a store that is gone. Only AppendTick does real work;
    // the other overrides return empty results.
    class CLink : public CEntrustLink {
    public:
        explicit CLink(CTickStore& store) : m_store(store) { m_previous = SetStkHisLink(this); }
        ~CLink() override { SetStkHisLink(m_previous); }
        std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle&, int, int) override { return nullptr; }
        std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle&) override { return {}; }
        int FillAuxDailySeries(const StkHandle&, const CStkHisData&) override { return 0; }
        void OpenTickStore(CStkMarket&) override {}
        void DropStkTicks(const StkHandle&) override {}
        bool AppendTick(const StkHandle& stk, const stg::struTICK& tick) override { return m_store.AppendTick(stk, tick); }

    private:
        CTickStore& m_store;
        CStkHisLink* m_previous = nullptr;
    } link(*m_tickStore);
    EXPECT_TRUE(m_stk->ApplyTickQuote(MakeTick(kTickDay, 5000, 10)));
    EXPECT_FALSE(m_stk->ApplyTickQuote(MakeTick(kTickDay, 5000, 10)));
    EXPECT_EQ(Pending(m_stk).size(), 1u);
}

}  // namespace
