// The pattern of a range of bars and its file: made from the range, written byte for byte,
// read back, damaged files and names that are no bare file names refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "BaseObject/Stk.h"
#include "analysis/stats/Pattern.h"
#include "analysis/stats/PatternEditDlg.h"
#include "analysis/stats/PatternTree.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "platform/base/tests/TempDir.h"

namespace {

// Each price field has its own offset and grows by 1 per bar, so a bar that is misplaced or a
// field that is swapped shows up in the comparisons.
CStkHisData Bars(int count)
{
    CStkHisData bars(count, 8);
    for (int i = 0; i < count; ++i) {
        bars[i] = tagHISDATA{};
        bars[i].time = 1704182400 + 86400 * i;
        bars[i].fOpen = 10.0f + static_cast<float>(i);
        bars[i].fHigh = 12.0f + static_cast<float>(i);
        bars[i].fLow = 9.0f + static_cast<float>(i);
        bars[i].fClose = 11.0f + static_cast<float>(i);
        bars[i].fVolume = 100.0f * static_cast<float>(i + 1);
    }
    return bars;
}

// The code alone makes up the label "2330" that the tests expect in the file, as no market is set.
StkHandle Stk()
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    return stk;
}

// Overwrites sizeof(T) bytes in native byte order. The string must already reach that far, as
// nothing is grown here. Callers name T so that the width of the field in the file is fixed;
// memcpy allows offsets of any alignment.
template <class T>
void Put(std::string& bytes, size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

}  // namespace

TEST(Pattern, TakesTheRangeCutToTheBars)
{
    const CStkHisData bars = Bars(10);
    struct Case { int first, last; int count; time32_t from, to; };
    // Both ends are inclusive and are clamped to the bars: -3..1 keeps bars 0 and 1, and 8..20
    // keeps bars 8 and 9. Reversed ends give no bars and zero times.
    const Case cases[] = {
        {2, 4, 3, bars[2].time, bars[4].time},
        {-3, 1, 2, bars[0].time, bars[1].time},
        {8, 20, 2, bars[8].time, bars[9].time},
        {6, 5, 0, 0, 0},  // an empty range is no "whole history"
    };
    for (const Case& c : cases) {
        CPattern pattern;
        pattern.TakeRange(Stk(), bars, c.first, c.last);
        EXPECT_EQ(pattern.m_bars.GetCount(), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(pattern.m_tFrom, c.from) << c.first << ".." << c.last;
        EXPECT_EQ(pattern.m_tTo, c.to) << c.first << ".." << c.last;
        EXPECT_EQ(pattern.m_nKind, 0);
    }
}

// The expected bytes are put together by hand at fixed offsets, not through the class, so a change
// of the layout fails here even if Save and Load still agree with each other.
TEST(Pattern, SavesItsFileByteForByteAndReadsItBack)
{
    CTempDir dir;
    CPattern pattern;
    pattern.TakeRange(Stk(), Bars(5), 1, 3);
    pattern.m_strName = "頭肩底";
    // The value between these two stays 0, so values written in another order or left out would
    // show.
    pattern.m_fValues[0] = 92.5f;
    pattern.m_fValues[2] = -1.0f;
    ASSERT_TRUE(pattern.Save(dir.Path() + "/Pattern/")) << "the folder is made when missing";

    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / "Pattern/頭肩底.ptn", bytes));
    // The head takes 120 bytes: magic, version 2, the two times at 12 and 16, the kind of the bars
    // at 20, the label from 24, the name from 40, three values from 104 and the bar count at 116.
    // Starting from zeros requires the unused bytes of the text fields to be zero as well.
    std::string expected(120, '\0');
    std::memcpy(expected.data(), "LWPT", 4);
    Put<std::int32_t>(expected, 4, 2);
    Put<std::int32_t>(expected, 8, 0);
    Put<std::int32_t>(expected, 12, pattern.m_tFrom);
    Put<std::int32_t>(expected, 16, pattern.m_tTo);
    Put<std::int32_t>(expected, 20, 8);
    std::memcpy(expected.data() + 24, "2330", 4);
    std::memcpy(expected.data() + 40, "\xC0\x59\xAA\xD3\xA9\xB3", 6);  // the name in CP950
    Put<float>(expected, 104, 92.5f);
    Put<float>(expected, 108, 0.0f);
    Put<float>(expected, 112, -1.0f);
    Put<std::int32_t>(expected, 116, 3);
    // The bars follow the head as they lie in memory, 32 bytes each, so changing the layout of
    // tagHISDATA changes the file format.
    expected.append(reinterpret_cast<const char*>(pattern.m_bars.GetData()), 3 * 32);
    EXPECT_EQ(bytes, expected);

    CPattern back;
    ASSERT_TRUE(back.Load(dir / "Pattern/頭肩底.ptn"));
    EXPECT_EQ(back.m_strName, "頭肩底");
    EXPECT_EQ(back.GetStkLabel(), "2330");
    EXPECT_EQ(back.m_tFrom, pattern.m_tFrom);
    EXPECT_EQ(back.m_tTo, pattern.m_tTo);
    EXPECT_EQ(back.m_bars.GetKind(), 8);
    EXPECT_EQ(back.GetLength(), 3);
    EXPECT_EQ(back.m_fValues[0], 92.5f);
    EXPECT_EQ(back.m_fValues[2], -1.0f);
    // Must stop the test on a wrong count, because the comparison below reads three bars from both
    // sides.
    ASSERT_EQ(back.m_bars.GetCount(), 3);
    EXPECT_EQ(std::memcmp(back.m_bars.GetData(), pattern.m_bars.GetData(), 3 * 32), 0);

    ASSERT_TRUE(back.Save(dir.Path() + "/Again/"));
    std::string again;
    ASSERT_TRUE(ReadWholeFile(dir / "Again/頭肩底.ptn", again));
    EXPECT_EQ(again, bytes) << "a loaded pattern saves the same bytes";
}

// Version 1 has no match values: its head is 12 bytes shorter, 108 instead of 120, and the bar
// count stands at 104, right after the name. The loader has to choose the offsets by the version.
TEST(Pattern, AFirstVersionFileLoadsWithTheDefaultValues)
{
    CTempDir dir;
    CPattern pattern;
    pattern.TakeRange(Stk(), Bars(4), 0, 1);
    std::string bytes(108, '\0');
    std::memcpy(bytes.data(), "LWPT", 4);
    Put<std::int32_t>(bytes, 4, 1);
    Put<std::int32_t>(bytes, 12, pattern.m_tFrom);
    Put<std::int32_t>(bytes, 20, 8);
    std::memcpy(bytes.data() + 24, "2330", 4);
    std::memcpy(bytes.data() + 40, "old", 3);
    Put<std::int32_t>(bytes, 104, 2);
    bytes.append(reinterpret_cast<const char*>(pattern.m_bars.GetData()), 2 * 32);
    ASSERT_TRUE(WriteWholeFile(dir / "old.ptn", bytes));

    CPattern back;
    // Values other than the defaults, so the load must reset them itself and cannot pass by
    // leaving them alone.
    back.m_fValues[0] = 50.0f;
    back.m_fValues[1] = 7.0f;
    ASSERT_TRUE(back.Load(dir / "old.ptn"));
    EXPECT_EQ(back.m_strName, "old");
    EXPECT_EQ(back.m_tFrom, pattern.m_tFrom);
    EXPECT_EQ(back.GetLength(), 2);
    EXPECT_EQ(back.m_bars[1].fClose, pattern.m_bars[1].fClose);
    EXPECT_EQ(back.m_fValues[0], CPattern::kDefaultMatchDegree);
    EXPECT_EQ(back.m_fValues[1], 0.0f);
    EXPECT_EQ(back.m_fValues[2], 0.0f);
}

// A pattern taken from bars is weighed by its closes, a hand-drawn one by its curve. The text ends
// in CR LF, even with a single line.
TEST(Pattern, ItsWeightsTextNamesTheOneItemWeighedWhole)
{
    CPattern pattern;
    EXPECT_EQ(pattern.GetWeightsText(), "收盤價, 權重100.0%\r\n");
    pattern.m_nKind = CPattern::kHandDrawnKind;
    EXPECT_EQ(pattern.GetWeightsText(), "曲線, 權重100.0%\r\n");
}

TEST(Pattern, ADamagedFileIsRefusedAndThePatternKept)
{
    CTempDir dir;
    CPattern pattern;
    pattern.TakeRange(Stk(), Bars(4), 0, 3);
    pattern.m_strName = "good";
    ASSERT_TRUE(pattern.Save(dir.Path() + "/"));
    std::string good;
    ASSERT_TRUE(ReadWholeFile(dir / "good.ptn", good));

    struct Case { const char* name; std::string bytes; };
    // The intact file has 120 + 4 * 32 = 248 bytes. Each copy gets one defect: a wrong first
    // letter, a count of 5 with data for 4 bars, or version 3, where only 1 and 2 are known.
    std::string magic = good, count = good, version = good;
    magic[0] = 'X';
    Put<std::int32_t>(count, 116, 5);
    Put<std::int32_t>(version, 4, 3);
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 1)},
        {"no head", good.substr(0, 50)},
        {"foreign magic", magic},
        {"count beyond the bars", count},
        {"unknown version", version},
        {"a first version's size", good.substr(0, 108)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteWholeFile(dir / "bad.ptn", c.bytes));
        // A new copy for each case, so a load that changed the pattern before failing is caught in
        // its own case and does not carry over. A failed load must leave name and bars as they
        // were.
        CPattern kept = pattern;
        EXPECT_FALSE(kept.Load(dir / "bad.ptn")) << c.name;
        EXPECT_EQ(kept.m_strName, "good") << c.name;
        EXPECT_EQ(kept.m_bars.GetCount(), 4) << c.name;
    }
}

// Two checks of different strictness: Save refuses only names that are no bare file names, while
// RefusalOf also refuses names already taken or reserved. So every name that can be designed can
// be saved, but not the other way round.
TEST(Pattern, NamesThatAreNoBareFileNamesAreRefused)
{
    CTempDir dir;
    // RefusalOf is given no tree, so the tree has to be installed for it to find the names already
    // taken.
    CInstalledObject<CPatternTree> tree;
    auto other = std::make_shared<CPattern>();
    other->m_strName = "W底";
    tree->Add(other);

    struct Case { const char* name; bool saves; bool designable; };
    const Case cases[] = {
        {"M頭", true, true},
        {"W底", true, false},       // another pattern's
        {"TEMPPTN", true, false},   // the screening's own
        {"../x", false, false},
        {"a/b", false, false},
        {"a\\b", false, false},
        {"..", false, false},
        {"", false, false},
        {" x", false, false},
        {"x?", false, false},
    };
    for (const Case& c : cases) {
        CPattern pattern;
        pattern.m_strName = c.name;
        EXPECT_EQ(pattern.Save(dir.Path() + "/"), c.saves) << c.name;
        EXPECT_EQ(CPatternEditDlg::RefusalOf(c.name).empty(), c.designable) << c.name;
    }
    // A pattern edited again keeps its own name, and takes no other's.
    EXPECT_TRUE(CPatternEditDlg::RefusalOf("W底", "W底").empty());
    // The second argument is the name the pattern had before the edit; it lifts the refusal only
    // for that same name. A reserved name stays refused even then.
    EXPECT_FALSE(CPatternEditDlg::RefusalOf("W底", "M頭").empty());
    EXPECT_FALSE(CPatternEditDlg::RefusalOf("TEMPPTN", "TEMPPTN").empty());
    // Save makes missing folders, so a refusal that came too late could leave a file above the
    // folder or a new folder "a" behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/../x.ptn"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/a"));
}

// Remove takes the raw pointer of the pattern, while lookups hand out the shared one; a name that
// is not there gives null.
TEST(PatternTree, FindsByName)
{
    CPatternTree tree;
    auto a = std::make_shared<CPattern>();
    a->m_strName = "A";
    tree.Add(a);
    EXPECT_EQ(tree.FindByName("A"), a);
    EXPECT_EQ(tree.FindByName("B"), nullptr);
    tree.Remove(a.get());
    EXPECT_EQ(tree.FindByName("A"), nullptr);
}

TEST(PatternTree, LoadsTheFolderInNameOrderPassingOverDamagedFiles)
{
    CTempDir dir;
    const std::string folder = dir.Path() + "/";
    // Saved as b, then a, so the order a, b found below cannot come from the order in which they
    // were written.
    for (const char* name : {"b", "a"}) {
        CPattern pattern;
        pattern.TakeRange(Stk(), Bars(3), 0, 2);
        pattern.m_strName = name;
        ASSERT_TRUE(pattern.Save(folder));
    }
    // Four bytes with the right magic but no complete head. The file is passed over without ending
    // the load, and the returned count leaves it out.
    ASSERT_TRUE(WriteWholeFile(dir / "c.ptn", "LWPT"));
    CPatternTree tree;
    EXPECT_EQ(tree.LoadFolder(folder), 2);
    ASSERT_EQ(tree.GetSize(), 2);
    EXPECT_EQ(tree.GetAt(0)->m_strName, "a");
    EXPECT_EQ(tree.GetAt(1)->m_strName, "b");
    EXPECT_EQ(tree.GetAt(1)->m_bars.GetCount(), 3);
    EXPECT_TRUE(std::filesystem::exists(dir / "c.ptn")) << "the damaged file stays";
}

TEST(PatternTree, DeletesOnlyThePatternFileOfThatName)
{
    CTempDir dir;
    const std::string folder = dir.Path() + "/Pattern/";
    for (const char* name : {"a", "b"}) {
        CPattern pattern;
        pattern.m_strName = name;
        ASSERT_TRUE(pattern.Save(folder));
    }
    ASSERT_TRUE(WriteWholeFile(dir / "x.ptn", "outside"));
    CPatternTree tree;
    // Tells the tree its folder; DeletePatternFile gets only a name and works in the folder loaded
    // here, so this call must come first.
    tree.LoadFolder(folder);

    struct Case { const char* name; bool deleted; };
    // The order matters: the second "a" fails because the first has already removed the file.
    // "../x" names a file that does exist one level up, so false there means refused, not missing.
    const Case cases[] = {{"../x", false}, {"c", false}, {"", false}, {"a", true}, {"a", false}};
    for (const Case& c : cases)
        EXPECT_EQ(tree.DeletePatternFile(c.name), c.deleted) << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir / "Pattern/a.ptn"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Pattern/b.ptn"));
    EXPECT_TRUE(std::filesystem::exists(dir / "x.ptn")) << "nothing outside the folder is deleted";
}

TEST(PatternTree, APatternStoringANameOutsideTheFolderLoadsUnderItsFileName)
{
    CTempDir dir;
    const std::string folder = dir.Path() + "/Pattern/";
    CPattern pattern;
    pattern.m_strName = "y";
    ASSERT_TRUE(pattern.Save(folder));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / "Pattern/y.ptn", bytes));
    // Overwrites the stored name at offset 40; the fifth byte is the terminating zero. The file
    // itself is still called y.ptn.
    std::memcpy(bytes.data() + 40, "../x", 5);
    ASSERT_TRUE(WriteWholeFile(dir / "Pattern/y.ptn", bytes));

    CPatternTree tree;
    EXPECT_EQ(tree.LoadFolder(folder), 1);
    EXPECT_EQ(tree.FindByName("../x"), nullptr);
    // The next line dereferences this result, so a missing pattern must end the test here. Saving
    // it then shows that the name taken from the file, not the stored one, decides where it is
    // written.
    ASSERT_NE(tree.FindByName("y"), nullptr);
    ASSERT_TRUE(tree.SavePattern(*tree.FindByName("y")));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.ptn"));
}
