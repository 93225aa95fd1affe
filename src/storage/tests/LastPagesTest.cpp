// What a table keeps of its keys between operations: handed out only for the entry it was kept
// with and once until kept again, within a budget that lets the keys used least recently go.
#include <gtest/gtest.h>

#include "storage/LastPages.h"

namespace stg::test {
namespace {

struKeyEntry EntryOf(LONG indexPage, DWORD records, ULONGLONG lastKey)
{
    struKeyEntry entry{};
    entry.lIndexPage = indexPage;
    entry.dwRecords = records;
    entry.ullLastKey = lastKey;
    return entry;
}

// A key of one page, whose kept last page has an image of imageBytes.
CLastPages::tagKeyState StateOf(LONG page, size_t imageBytes)
{
    CLastPages::tagKeyState state;
    state.refs.push_back(struPageRef{page, 0, 1, 0});
    state.indexPages.push_back(page + 1);
    state.last.emplace();
    state.last->lPage = page;
    state.last->image.assign(imageBytes, 0);
    return state;
}

TEST(LastPagesTest, AStateIsHandedOutOnlyForItsEntryAndOnceUntilKeptAgain)
{
    CLastPages kept;
    const struKeyEntry entry = EntryOf(7, 10, 1000);
    kept.Keep(3, entry, StateOf(20, 4096));
    const struct {
        const char* name;
        struKeyEntry entry;
    } others[] = {{"other index page", EntryOf(8, 10, 1000)},
                  {"other count", EntryOf(7, 11, 1000)},
                  {"other last key", EntryOf(7, 10, 1001)}};
    for (const auto& other : others) {
        kept.Keep(3, entry, StateOf(20, 4096));
        EXPECT_FALSE(kept.Take(3, other.entry)) << other.name;
        EXPECT_FALSE(kept.Take(3, entry)) << other.name << ": a changed entry drops the state";
    }
    kept.Keep(3, entry, StateOf(20, 4096));
    const auto taken = kept.Take(3, entry);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->last->lPage, 20);
    EXPECT_FALSE(kept.Take(3, entry)) << "lent";
    kept.Keep(3, entry, StateOf(30, 4096));
    EXPECT_EQ(kept.Take(3, entry)->last->lPage, 30);
    EXPECT_FALSE(kept.Take(4, entry)) << "never kept";
}

TEST(LastPagesTest, TheKeysUsedLeastRecentlyGoFirstWithinTheBudget)
{
    CLastPages kept;
    kept.SetBudget(3 * 5000);
    const struKeyEntry entry = EntryOf(7, 10, 1000);
    for (int key = 0; key < 3; ++key) kept.Keep(key, entry, StateOf(20 + key, 4096));
    kept.Keep(0, entry, kept.Take(0, entry).value());  // key 0 used again: key 1 is now the oldest
    kept.Keep(3, entry, StateOf(23, 4096));
    EXPECT_LE(kept.GetBytes(), size_t{3 * 5000});
    EXPECT_FALSE(kept.Take(1, entry));
    for (const int key : {0, 2, 3}) EXPECT_TRUE(kept.Take(key, entry)) << key;

    kept.SetBudget(0);
    EXPECT_EQ(kept.GetBytes(), 0u);
    kept.Keep(5, entry, StateOf(25, 4096));
    EXPECT_FALSE(kept.Take(5, entry)) << "a budget of 0 keeps nothing";
}

TEST(LastPagesTest, AKeyWithoutPagesIsNotKept)
{
    CLastPages kept;
    kept.Keep(1, EntryOf(0, 0, 0), CLastPages::tagKeyState{});
    EXPECT_FALSE(kept.Take(1, EntryOf(0, 0, 0)));
    EXPECT_EQ(kept.GetBytes(), 0u);
}

}  // namespace
}  // namespace stg::test
