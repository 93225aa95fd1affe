/*
 * Checks how a CLayout is written to a .lyt file, read back, refused, and scaled to a new client
 * size. The tests work on real files in a temporary User folder and compare them with bytes that
 * CLayoutBytes puts together by hand, so the format is pinned independently of the writer. Layouts
 * find their securities and blocks in the store that the CLayoutTest base fills before a test body
 * runs. What the user is told is read from the recording UI sink, which keeps its calls until
 * Clear, so a test that counts messages per case clears it first.
 */
#include "app/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "LayoutTestSupport.h"
#include "app/LayoutItem.h"

namespace {

constexpr const char* kMissingStkMessage = "視窗佈局缺少對應商品，調入失敗";

class LayoutTest : public CLayoutTest {
protected:
    // The rectangle has to stay equal to the one CLayoutBytes::Item writes, or the byte comparison
    // fails. The tests hand the pointer to AddItem and do not delete it.
    static CLayoutItem* NewItem(int kind, UINT showCmd = 1)
    {
        auto* item = new CLayoutItem;
        item->m_nKind = kind;
        item->m_wp.showCmd = showCmd;
        item->m_wp.rcNormalPosition = {10, 20, 410, 320};
        return item;
    }
    // Gives a column set a length and contents that depend on its number, so sets saved in the
    // wrong order change the bytes. Set 4 has 4 % 3 + 1 = 2 columns, {400, 50} and {401, 51}; set
    // 3 has one, {300, 50}.
    static std::vector<tagLISTHEADERLAYOUT> Columns(int set)
    {
        std::vector<tagLISTHEADERLAYOUT> columns;
        for (int j = 0; j <= set % 3; ++j) columns.push_back({100 * set + j, 50 + j});
        return columns;
    }
    // The file form of Columns: the count, then two integers per column. Both must use the same
    // formulas; set 4 becomes 2, 400, 50, 401, 51.
    static CLayoutBytes& ColumnBytes(CLayoutBytes& bytes, int set)
    {
        bytes.Int(set % 3 + 1);
        for (int j = 0; j <= set % 3; ++j) bytes.Int(100 * set + j).Int(50 + j);
        return bytes;
    }

    // One window of every kind, and one of a kind the program does not know.
    void FillLayout(CLayout& layout)
    {
        layout.m_bStkSync = TRUE;
        layout.m_nClientWidth = 1000;
        layout.m_nClientHeight = 800;
        CLayoutItem* list = NewItem(kLayoutQuoteList);
        for (int set = 0; set < kLayoutListSheets; ++set) list->m_arrColumns[set] = Columns(set);
        list->m_nListSheet = 4;
        list->m_strBlockName = kTestBlock;
        layout.AddItem(list);
        CLayoutItem* chart = NewItem(kLayoutChart, 3);
        chart->m_pStk = m_store.FindStkById("TW2330");
        chart->m_strBlockName = kTestBlock;
        chart->m_nChartCount = 2;
        chart->m_nPeriod = 13;
        chart->m_strPaneList = "MA;VOL";
        chart->m_dwFlags = 0x1E;
        chart->m_nInfoPage = 2;
        chart->m_nVisibleBars = 120;
        chart->m_nBrowseKind = 3;
        chart->m_bLockStock = TRUE;
        chart->m_bActiveAxisFollowsBars = TRUE;
        chart->m_nPeriodMultiple = 15;
        chart->m_nMainAxisFollowsBars = 1;
        chart->m_strSecondFormula = "指標甲";
        // Two ratios are set here, but the file holds kLayoutPaneRatios of them, so ExpectedBytes
        // writes the rest as 0.
        chart->m_fPaneRatio[0] = 0.75f;
        chart->m_fPaneRatio[1] = 0.25f;
        chart->m_nInfoSplitX = 640;
        chart->m_nInfoExtraWidth = 90;
        chart->m_bMinuteVariant = TRUE;
        layout.AddItem(chart);
        CLayoutItem* text = NewItem(kLayoutCompanyText);
        text->m_pStk = m_store.FindStkById("TW100");
        layout.AddItem(text);
        layout.AddItem(NewItem(kLayoutNews));
        CLayoutItem* board = NewItem(kLayoutOptionsBoard);
        for (int set = kLayoutBoardFirstSet; set < kLayoutColumnSets; ++set) board->m_arrColumns[set] = Columns(set);
        layout.AddItem(board);
        // An item of an unknown kind is saved as its common part alone and survives loading, which
        // is why the round trip counts six items.
        layout.AddItem(NewItem(7));
    }

    // The same layout, by hand.
    static std::string ExpectedBytes()
    {
        // The order is the file's: head, items in the order they were added, client width and
        // height, then the digest that Signed computes over what comes before it.
        CLayoutBytes bytes;
        bytes.Head(512, 6).Item(280, 0);
        for (int set = 0; set < kLayoutListSheets; ++set) ColumnBytes(bytes, set);
        // The list's block name is a fixed field of 80 bytes padded with zeros, whereas the chart
        // writes the same name as a length byte and text. Both hold CP950, so sizes count
        // converted bytes, not UTF-8 ones.
        bytes.Int(4).Field(kTestBlock, 80);
        // A chart carries its security as a 22-byte field with market and code together, then its
        // own fields in the order in which FillLayout sets them.
        bytes.Item(280, 1, 3).Field("TW2330", 22).Str(kTestBlock).Int(2).Int(13).Str("MA;VOL").Uint(0x1E).Int(2);
        bytes.Int(120).Int(3).Int(1).Int(1).Int(15).Int(1).Str("指標甲").Float(0.75f).Float(0.25f);
        for (int i = 2; i < kLayoutPaneRatios; ++i) bytes.Float(0);
        bytes.Int(640).Int(90).Int(1);
        bytes.Item(280, 2).Field("TW100", 22).Str("");
        bytes.Item(280, 3).Item(280, 4);
        for (int set = kLayoutBoardFirstSet; set < kLayoutColumnSets; ++set) ColumnBytes(bytes, set);
        bytes.Item(280, 7).Int(1000).Int(800);
        return bytes.Signed();
    }

    // A layout of news windows and charts that lost their security.
    static std::string WindowsBytes(const std::vector<std::pair<bool, int>>& windows)
    {
        // The flag in a pair chooses the kind: true gives a chart on XX1, whose market XX is not
        // in the test store, so the security cannot be found. The int is the show command, where 3
        // is maximised.
        CLayoutBytes bytes;
        bytes.Head(512, static_cast<int>(windows.size()));
        for (const auto& [lost, showCmd] : windows) {
            if (!lost) {
                bytes.Item(280, kLayoutNews, showCmd);
                continue;
            }
            // These fields follow the chart in ExpectedBytes one for one. A field left out here
            // would shift everything behind it, and the load would fail for a reason the tests do
            // not mean to check.
            bytes.Item(280, kLayoutChart, showCmd).Field("XX1", 22).Str("").Int(3).Int(8).Str("").Uint(1).Int(0);
            bytes.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Str("");
            for (int i = 0; i < kLayoutPaneRatios; ++i) bytes.Float(0);
            bytes.Int(0).Int(0).Int(0);
        }
        return bytes.Int(1000).Int(800).Signed();
    }
    static std::vector<UINT> ShowCommands(const CLayout& layout)
    {
        std::vector<UINT> commands;
        for (int i = 0; i < layout.GetSize(); ++i) commands.push_back(layout.GetItem(i)->m_wp.showCmd);
        return commands;
    }
};

// Pins the format in both directions: the first file must equal ExpectedBytes, and what is loaded
// from it must save to the same bytes again. A field that is written but not read back shows up in
// the second file.
TEST_F(LayoutTest, SaveLoadSaveGivesTheSameBytes)
{
    CLayout layout;
    FillLayout(layout);
    const std::string first = UserFile("01.lyt");
    ASSERT_TRUE(layout.SaveFile(first));
    const std::string bytes = ReadBytes(first);
    EXPECT_EQ(bytes, ExpectedBytes());
    UINT version = 0;
    // The version follows the 4-byte type code, hence offset 4.
    std::memcpy(&version, bytes.data() + 4, sizeof(version));
    EXPECT_EQ(version, 512u);
    const std::string digest = bytes.substr(bytes.size() - 32);
    EXPECT_TRUE(std::all_of(digest.begin(), digest.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }));

    CLayout loaded;
    ASSERT_TRUE(loaded.LoadFile(first));
    ASSERT_EQ(loaded.GetSize(), 6);
    // Title and key code are not among the bytes; for this file both come out as the file name
    // without its extension.
    EXPECT_EQ(loaded.m_strTitle, "01");
    EXPECT_EQ(loaded.m_strKeyCode, "01");
    // Names in the file are resolved to objects of the live store, so the pointers themselves are
    // compared.
    EXPECT_EQ(loaded.GetItem(0)->m_pBlock, m_block);
    EXPECT_EQ(loaded.GetItem(1)->m_pStk, m_store.FindStkById("TW2330"));
    EXPECT_EQ(loaded.GetItem(1)->m_pBlock, m_block);
    // The placement's length is not in the file, so loading has to fill it in; Windows expects it
    // to be the size of the structure.
    EXPECT_EQ(loaded.GetItem(1)->m_wp.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(loaded.GetItem(2)->m_pStk, m_store.FindStkById("TW100"));
    EXPECT_FALSE(loaded.m_bMissingStock);
    ASSERT_TRUE(loaded.SaveFile(UserFile("02.lyt")));
    EXPECT_EQ(ReadBytes(UserFile("02.lyt")), bytes);
    EXPECT_FALSE(Exists(UserFile("02.lyt.tmp")));
    EXPECT_TRUE(ShownMessages().empty());
}

// Files that are turned down as a whole, with what the user sees and where the file ends up. A
// wrong digest or too few bytes bring the damage message and a move to .err, a newer version
// brings its own message and leaves the file, and another type code leaves it without a word.
TEST_F(LayoutTest, RefusedFiles)
{
    const std::string good = CLayoutBytes().Head(512, 1).Item(280, kLayoutNews).Int(1000).Int(800).Signed();
    std::string upper = good;
    std::transform(upper.end() - 32, upper.end(), upper.end() - 32, [](unsigned char c) { return std::toupper(c); });
    std::string changed = good;
    // Byte 24 is the low byte of the item's kind, after the 20-byte head and the 4-byte item
    // version. The flip turns kind 3 into 2, which is still a known kind, so it is the digest that
    // gives the change away.
    changed[24] ^= 1;
    // Signed correctly, so the version number is the reason for the refusal. The last case spoils
    // the digest of the same file and gets the damage message instead: the digest is judged before
    // the version.
    const std::string newer = CLayoutBytes().Head(513, 0).Int(1000).Int(800).Signed();
    const std::string versionMessage = "窗口布局檔案版本比軟體版本高,無法讀取,請升級軟體";
    const std::vector<std::string> damaged = {"x.lyt 檔案損壞，窗口布局未能讀入，原檔已另存為 x.lyt.err"};
    // The short cases lie at limits: the head's 20 bytes plus 12 zeros make exactly the 32 bytes
    // of a digest with no body, and 7 bytes end inside the version number.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> messages;
    } cases[] = {
        {"upper-case digest", upper, damaged},
        {"a byte changed", changed, damaged},
        {"no longer than the digest", CLayoutBytes().Head(512, 0).Plain() + std::string(12, '0'), damaged},
        {"shorter than the head", good.substr(0, 7), damaged},
        {"empty", std::string(), damaged},
        {"another type code", CLayoutBytes().Head(512, 0, -13).Int(0).Int(0).Signed(), {}},
        {"newer version", newer, {versionMessage}},
        {"newer version, wrong digest", newer.substr(0, newer.size() - 1) + "0", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        std::filesystem::remove(UserFile("x.lyt.err"));
        PutFile(UserFile("x.lyt"), c.bytes);
        CLayout layout;
        // The layout starts with one item, so the size of 0 afterwards proves that a refused load
        // empties it.
        layout.AddItem(NewItem(kLayoutNews));
        EXPECT_FALSE(layout.LoadFile(UserFile("x.lyt")));
        EXPECT_EQ(layout.GetSize(), 0);
        EXPECT_EQ(ShownMessages(), c.messages);
        // A damaged file is kept aside at once; any other stays where it is.
        const bool aside = c.messages == damaged;
        EXPECT_EQ(ReadBytes(UserFile(aside ? "x.lyt.err" : "x.lyt")), c.bytes);
        EXPECT_EQ(Exists(UserFile("x.lyt")), !aside);
    }
    CLayout layout;
    EXPECT_FALSE(layout.LoadFile(UserFile("missing.lyt")));
    EXPECT_FALSE(layout.LoadFile());
    ASSERT_EQ(std::string(good.end() - 32, good.end()), MD5Buffer(good.data(), static_cast<int>(good.size()) - 32));
}

// These files fail while their contents are read. The layout already holds a good file's windows,
// so the test also shows that a failed reload leaves none of them, nor the old client size and
// stock sync.
TEST_F(LayoutTest, DamagedStreamGivesTheMessageAndAnEmptyLayout)
{
    // Version 258 is read without a digest, which Plain leaves off, so the cut reaches the item
    // reader. Three bytes less leave one byte of the last column integer.
    const std::string list = CLayoutBytes().Head(258, 1).Item(280, 0).Int(1).Int(7).Int(80).Plain();
    // Counts have to be held against the bytes that are left: 0x1000000 columns of 8 bytes would
    // need 128 MB, and 1000 items of at least 32 bytes 32,000 bytes. The contents end where the
    // digest begins, so in the last case the digest's first bytes must not be taken for the
    // height.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside an item", list.substr(0, list.size() - 3)},
        {"column count beyond the file", CLayoutBytes().Head(512, 1).Item(280, 0).Int(0x1000000).Int(0).Signed()},
        {"negative column count", CLayoutBytes().Head(512, 1).Item(280, 4).Int(-1).Signed()},
        {"item count beyond the file", CLayoutBytes().Head(512, 1000).Item(280, 3).Int(1000).Int(800).Signed()},
        {"negative item count", CLayoutBytes().Head(512, -1).Int(1000).Int(800).Signed()},
        {"item version 281", CLayoutBytes().Head(512, 1).Item(281, 3).Int(1000).Int(800).Signed()},
        {"item version 257", CLayoutBytes().Head(512, 1).Item(257, 3).Int(1000).Int(800).Signed()},
        {"string longer than the file",
         CLayoutBytes().Head(512, 1).Item(280, 2).Field("TW2330", 22).Bytes("\xFF\x00\xF0").Signed()},
        {"client size cut off by the digest", CLayoutBytes().Head(512, 1).Item(280, 3).Int(1000).Signed()},
    };
    const size_t stks = StkCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        const std::string path = UserFile("good.lyt");
        PutFile(path, WindowsBytes({{false, 1}, {false, 3}}));
        CLayout layout;
        ASSERT_TRUE(layout.LoadFile(path));
        // The damaged bytes go under the path just loaded, because LoadFile without an argument
        // reads that path again.
        PutFile(path, c.bytes);
        EXPECT_FALSE(layout.LoadFile());
        EXPECT_EQ(layout.GetSize(), 0);
        EXPECT_EQ(layout.m_nClientWidth, 0);
        EXPECT_EQ(layout.m_bStkSync, FALSE);
        const std::vector<std::string> messages = ShownMessages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind from position 0 tests for a prefix; the reason that follows it is left open.
        EXPECT_EQ(messages[0].rfind("操作" + path + "檔案出錯: ", 0), 0u) << messages[0];
        // A load that breaks off must not leave new securities in the store.
        EXPECT_EQ(StkCount(), stks);
        // Set aside once: a later load finds no file and says nothing more.
        EXPECT_EQ(ReadBytes(path + ".err"), c.bytes);
        EXPECT_FALSE(Exists(path));
        EXPECT_FALSE(layout.LoadFile());
        EXPECT_EQ(ShownMessages().size(), 1u);
        std::filesystem::remove(path + ".err");
    }
}

// A chart whose security cannot be found is dropped, and a maximised state is handed on just from
// the first window, to the first one that stays. In the first case the result is 3 and 1: the kept
// second window takes the first one's 3, and the third window's 3 goes with it. In the last case
// the first window is kept, so the lost second one passes nothing on.
TEST_F(LayoutTest, WindowsThatLostTheirSecurity)
{
    const struct {
        const char* name;
        std::vector<std::pair<bool, int>> windows;  // lost, show command
        std::vector<UINT> kept;
    } cases[] = {
        {"maximised first passes on", {{true, 3}, {false, 1}, {true, 3}, {false, 1}}, {3, 1}},
        {"past a second lost one", {{true, 3}, {true, 1}, {false, 1}}, {3}},
        {"normal first", {{true, 1}, {false, 1}}, {1}},
        {"maximised second keeps to itself", {{false, 1}, {true, 3}, {false, 1}}, {1, 1}},
    };
    const size_t stks = StkCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        PutFile(UserFile("mine.lyt"), WindowsBytes(c.windows));
        CLayout layout;
        ASSERT_TRUE(layout.LoadFile(UserFile("mine.lyt")));
        EXPECT_EQ(ShowCommands(layout), c.kept);
        // A first load records the loss in m_bMissingStock and shows no message; the reload is
        // what tells the user.
        EXPECT_TRUE(layout.m_bMissingStock);
        EXPECT_TRUE(ShownMessages().empty());
        EXPECT_EQ(StkCount(), stks);
    }
}

TEST_F(LayoutTest, AReloadStillMissingASecurityTellsTheUserExceptForTheDefault)
{
    // Two charts are lost and one news window stays, so the reload of mine.lyt must give the
    // message twice, once per lost chart, and leave one item.
    const std::string bytes = WindowsBytes({{true, 1}, {false, 1}, {true, 1}});
    PutFile(UserFile("mine.lyt"), bytes);
    PutFile(UserFile(kDefaultLayoutFile), bytes);
    CLayout mine, last;
    ASSERT_TRUE(mine.LoadFile(UserFile("mine.lyt")));
    ASSERT_TRUE(last.LoadFile(UserFile(kDefaultLayoutFile)));
    EXPECT_EQ(last.m_strKeyCode, kDefaultLayoutKeyCode);
    EXPECT_TRUE(ShownMessages().empty());
    ASSERT_TRUE(last.LoadFile());
    EXPECT_TRUE(ShownMessages().empty());
    ASSERT_TRUE(mine.LoadFile());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>(2, kMissingStkMessage));
    EXPECT_EQ(mine.GetSize(), 1);
}

// Edges are multiplied by new size over old and cut to whole numbers, separately for width and
// height, once that size differs by more than 30. From 1000 to 1031 a right edge of 333 gives
// 343.3, so 343, while 1030 moves nothing.
TEST_F(LayoutTest, FitToClient)
{
    // Left and top edges of 100 stay put where 101 and 150 are scaled: at width 500, 101 becomes
    // 50 and 100 remains 100. The maximised item keeps its rectangle in all the cases.
    const RECT plain{100, 100, 600, 500}, edge{101, 150, 333, 777}, maximised{200, 200, 300, 300};
    const struct {
        int width, height;
        BOOL fitted;
        RECT plain, edge;
    } cases[] = {
        {1030, 830, TRUE, plain, edge},
        {1031, 800, TRUE, {100, 100, 618, 500}, {104, 150, 343, 777}},
        {970, 769, TRUE, {100, 100, 600, 480}, {101, 144, 333, 746}},
        {500, 400, TRUE, {100, 100, 300, 250}, {50, 75, 166, 388}},
        {0, 0, FALSE, plain, edge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        CLayout layout;
        layout.m_nClientWidth = 1000;
        layout.m_nClientHeight = 800;
        const RECT rects[] = {plain, edge, maximised};
        for (int i = 0; i < 3; ++i) {
            layout.AddItem(NewItem(kLayoutNews, i == 2 ? 3 : 1));
            layout.GetItem(i)->m_wp.rcNormalPosition = rects[i];
        }
        EXPECT_EQ(layout.FitToClient(c.width, c.height), c.fitted);
        EXPECT_EQ(CRect(layout.GetItem(0)->m_wp.rcNormalPosition), CRect(c.plain));
        EXPECT_EQ(CRect(layout.GetItem(1)->m_wp.rcNormalPosition), CRect(c.edge));
        EXPECT_EQ(CRect(layout.GetItem(2)->m_wp.rcNormalPosition), CRect(maximised));
        // The new client size is taken over even when the change was too small to move anything,
        // as at 1030x830; a refused 0x0 keeps the old one.
        EXPECT_EQ(layout.m_nClientWidth, c.fitted ? c.width : 1000);
        EXPECT_EQ(layout.m_nClientHeight, c.fitted ? c.height : 800);
    }
    // Without a stored client size there is nothing to scale from, so the call is refused.
    CLayout unsized;
    unsized.AddItem(NewItem(kLayoutNews));
    EXPECT_FALSE(unsized.FitToClient(1200, 900));
    EXPECT_FALSE(unsized.FitToClient());  // no main window
}

// A save overwrites a file that can be loaded, but first sets aside one that cannot, so a newer
// program's layout is kept as .err. Loading differs: it leaves the newer file in place.
TEST_F(LayoutTest, SavingOverFiles)
{
    const std::string newer = CLayoutBytes().Head(513, 0).Int(1000).Int(800).Signed();
    // No hexadecimal digest contains an x, so this one cannot match by chance.
    const std::string damaged = newer.substr(0, newer.size() - 1) + "x";
    const std::string good = WindowsBytes({{false, 1}});
    // The last case has a correct digest, yet its head announces five items and none follow. To
    // notice that, a save has to try reading the old file, not just compare its digest.
    const struct {
        const char* name;
        std::string existing;  // empty: none
        bool setAside;
    } cases[] = {
        {"no file", "", false},
        {"a layout", good, false},
        {"a newer layout", newer, true},
        {"a damaged layout", damaged, true},
        {"a right digest over a damaged body", CLayoutBytes().Head(512, 5).Signed(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A .err file from the round before would pass for a new one. The folder is made again
        // before the save, since saving into a folder that does not exist fails, as the end of
        // this test shows.
        std::filesystem::remove_all(Paths().UserDir);
        const std::string path = UserFile("keep.lyt");
        if (!c.existing.empty()) PutFile(path, c.existing);
        CLayout layout;
        layout.AddItem(NewItem(kLayoutNews));
        std::filesystem::create_directories(Paths().UserDir);
        ASSERT_TRUE(layout.SaveFile(path));
        EXPECT_TRUE(CLayout().LoadFile(path));
        EXPECT_EQ(Exists(path + ".err"), c.setAside);
        if (c.setAside) {
            EXPECT_EQ(ReadBytes(path + ".err"), c.existing);
        }
    }
    GetRecordingUiSink().Clear();
    const std::string nowhere = Path("missing/x.lyt");
    EXPECT_FALSE(CLayout().SaveFile(nowhere));
    const std::vector<std::string> messages = ShownMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("寫", 0), 0u);
    EXPECT_NE(messages[0].find(nowhere), std::string::npos);
}

}  // namespace
