// "Draw.DRW" and "DrawParam.DPR": byte layouts written and read back, older records, the load
// rules, the backups, damaged files and failed saves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "DrawingTestSupport.h"
#include "foundation/FileMessages.h"
#include "foundation/tests/FixedClock.h"

namespace {

// Pins down the two drawing files by building their bytes by hand and comparing them with what the
// store writes, or by feeding such bytes to a load and checking which lists and drawings survive.
// Saved lists are read back through a second store, so that nothing can pass on what the first
// still holds in memory. The hand-made records must follow the serializers field by field. The
// tests of failed saves block the temporary file or the backup with folders and check the message,
// the modified flag and the bytes left on disk.
constexpr int kDay = 8;
constexpr int kTick = 2;
constexpr COLORREF kRed = 0x0000FF;
constexpr time32_t kMonday = 1718582400;  // 2024-06-17 08:00 in Taipei

LOGFONT FontOf(const char* face, LONG height)
{
    // Zeroed first because ExpectSameDrawing compares the whole struct with memcmp, and because
    // strncpy below stops one byte short of the face name's end, which must stay the terminator.
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    std::strncpy(lf.lfFaceName, face, sizeof(lf.lfFaceName) - 1);
    return lf;
}

// A kind-14 text with its font and a kind-6 golden section, as the chart would add them.
void FillFixtureList(CChartDrawObjects& list)
{
    auto text = std::make_unique<CDrawObject>(DRAW_TEXT);
    text->m_crColor = kRed;
    text->m_nPenStyle = 2;
    text->m_nPenWidth = 3;
    text->m_bHasFont = 1;
    text->m_lfFont = FontOf("Arial", -16);
    text->m_strText = "突破";
    text->m_fPos[0] = 10.0f, text->m_tTime[0] = kMonday, text->m_fPrice[0] = 600.5f;
    text->m_fPos[1] = 14.0f, text->m_tTime[1] = kMonday + 4 * 86400, text->m_fPrice[1] = 590.0f;
    list.Add(std::move(text));
    // Only colour, first switch and anchors are set here. The 13 ratios, the second switch at 0
    // and the 13 flags at 1 that FixtureFileBytes expects come with the kind.
    auto golden = std::make_unique<CDrawObject>(DRAW_GOLDEN_A);
    golden->m_crColor = kRed;
    golden->m_nIntParam[0] = 1;
    golden->m_fPos[0] = 3.0f, golden->m_tTime[0] = kMonday - 7 * 86400, golden->m_fPrice[0] = 550.0f;
    golden->m_fPos[1] = 3.0f, golden->m_tTime[1] = kMonday - 7 * 86400, golden->m_fPrice[1] = 10.0f;
    list.Add(std::move(golden));
}

// Spells out what FillFixtureList builds, in literal values and without the serializer, so that a
// write error and a matching read error cannot cancel out. A change to one of the two functions
// needs the same change in the other.
std::string FixtureFileBytes()
{
    CDrawFileBytes w;
    w.Head(1).List("TW2330", kDay, "K", 2);
    // The text: version, kind, colour, pen, the font flag and the 60 font bytes.
    w.U32(261).I32(14).U32(kRed).I32(2).I32(3).I32(1);
    // Five 32-bit fields, three style bytes and the character set, four zero bytes written as one
    // int, and the face name: 20 + 4 + 4 + 32 = 60 bytes.
    w.I32(-16).I32(0).I32(0).I32(0).I32(FW_BOLD).U8(0).U8(0).U8(0).U8(CHINESEBIG5_CHARSET).U32(0).Field("Arial", 32);
    w.Tail({{10.0f, kMonday, 600.5f}, {14.0f, kMonday + 4 * 86400, 590.0f}}, "突破", {}, {0, 0}, 0);
    // The golden section: no font fields, its 13 ratios and 15 ints (two switches, 13 flags).
    std::vector<int> ints(15, 1);
    ints[1] = 0;
    w.Drawing(6, {{3.0f, kMonday - 7 * 86400, 550.0f}, {3.0f, kMonday - 7 * 86400, 10.0f}}, "",
              {0.191f, 0.382f, 0.5f, 0.618f, 0.809f, 1.191f, 1.382f, 1.5f, 1.618f, 1.809f, 2, 2.382f, 2.618f}, ints, kRed);
    return w.Text();
}

// The order of the arguments matters: a is the drawing as built, b the one read back. A failed
// ASSERT leaves only this helper, so the calling test goes on with its next drawing.
void ExpectSameDrawing(const CDrawObject& a, const CDrawObject& b)
{
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_EQ(a.m_crColor, b.m_crColor);
    EXPECT_EQ(a.m_nPenStyle, b.m_nPenStyle);
    EXPECT_EQ(a.m_nPenWidth, b.m_nPenWidth);
    EXPECT_EQ(a.m_bHasFont, b.m_bHasFont);
    EXPECT_EQ(std::memcmp(&a.m_lfFont, &b.m_lfFont, sizeof(LOGFONT)), 0);
    ASSERT_EQ(a.m_nPoints, b.m_nPoints);
    for (int i = 0; i < a.m_nPoints; ++i) {
        EXPECT_EQ(a.m_fPos[i], b.m_fPos[i]);
        EXPECT_EQ(a.m_tTime[i], b.m_tTime[i]);
        EXPECT_EQ(a.m_fPrice[i], b.m_fPrice[i]);
        // Checked on b alone, to see that reading left the price fixed. The fixture's prices are
        // all non-zero, which this needs.
        EXPECT_EQ(b.m_bFreePrice[i], 0);
    }
    EXPECT_EQ(a.m_strText, b.m_strText);
    ASSERT_EQ(a.m_nParams, b.m_nParams);
    // This form of std::equal takes the second range's length on trust, so the counts have to be
    // asserted equal first; the same goes for the ints below.
    EXPECT_TRUE(std::equal(a.m_fParams, a.m_fParams + a.m_nParams, b.m_fParams));
    ASSERT_EQ(a.m_nIntParams, b.m_nIntParams);
    EXPECT_TRUE(std::equal(a.m_nIntParam, a.m_nIntParam + a.m_nIntParams, b.m_nIntParam));
    EXPECT_EQ(a.m_nCycles, b.m_nCycles);
}

}  // namespace

TEST_F(DrawStoreTest, ATextAndARatioDrawingWriteTheLayoutByteForByteAndReadBackEqual)
{
    CChartDrawObjects* list = m_drawings.Add(m_tsmc, kDay, "K");
    FillFixtureList(*list);
    // Raised by hand so that the 0 after Save shows that Save cleared it.
    m_drawings.m_bModified = 1;
    ASSERT_TRUE(m_drawings.Save());
    EXPECT_EQ(m_drawings.m_bModified, 0);
    EXPECT_EQ(ReadBytes(DrawPath()), FixtureFileBytes());

    auto loaded = NewStore();
    ASSERT_TRUE(loaded->Load(TRUE));
    ASSERT_EQ(loaded->GetListCount(), 1);
    const CChartDrawObjects& back = *loaded->GetList(0);
    EXPECT_EQ(back.m_stk, m_tsmc);
    EXPECT_EQ(back.m_nPeriod, kDay);
    EXPECT_EQ(back.m_strName, "K");
    ASSERT_EQ(back.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ExpectSameDrawing(*list->GetAt(i), *back.GetAt(i));
        // The file names the security once, in the list record; each drawing has to receive it
        // from its list.
        EXPECT_EQ(back.GetAt(i)->m_stk, m_tsmc);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DrawStoreTest, OlderListAndDrawingRecordsReadFieldByField)
{
    CDrawFileBytes w;
    w.Head(3);
    // Version 256: the key as two strings; a version-256 line, which has no parameters.
    w.U32(256).Str("TW").Str("2330").I32(kDay).Str("K").I32(1);
    w.U32(256).I32(4).U32(kRed);
    w.Anchors({{1, kMonday, 500}, {5, kMonday + 86400, 0}}).Str("");
    // Version 257: a 12-byte key; a version-258 golden section B with pen but no ratios, and a
    // version-259 time ruler with its ratios but no enabled flag.
    w.U32(257).Field("TW2330", 12).I32(kDay).Str("MACD").I32(2);
    w.U32(258).I32(7).U32(kRed).I32(1).I32(2);
    // The closing 0 is the ratio count. With no ratios of its own the drawing must fall back on
    // its kind's table.
    w.Anchors({{1, kMonday, 500}, {5, kMonday, 510}}).Str("").I32(0);
    w.U32(259).I32(40).U32(kRed).I32(0).I32(1);
    w.Anchors({{1, kMonday, 500}, {5, kMonday, 510}}).Str("");
    // Two ratios, then two ints that are both 0. The ints cover the switches only, so the load has
    // to add the flags of the two ratios.
    w.I32(2).F32(1.5f).F32(3.0f).I32(2).I32(0).I32(0);
    // The current list record of a security whose market holds none yet.
    w.List("TO6488", kDay, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});
    WriteBytes(DrawPath(), w.Text());

    ASSERT_TRUE(m_drawings.Load(TRUE));
    ASSERT_EQ(m_drawings.GetListCount(), 3);
    const CChartDrawObjects& first = *m_drawings.GetList(0);
    EXPECT_EQ(first.GetKeyLabel(), "TW2330");
    EXPECT_EQ(first.m_stk, m_tsmc);
    const CDrawObject& line = *first.GetAt(0);
    EXPECT_EQ(line.m_nParams, 4);
    EXPECT_EQ(line.m_bFreePrice[0], 0);
    EXPECT_EQ(line.m_bFreePrice[1], 1);  // a price of 0 was never fixed

    const CChartDrawObjects& second = *m_drawings.GetList(1);
    EXPECT_EQ(second.GetKeyLabel(), "TW2330");
    EXPECT_EQ(second.m_strName, "MACD");
    const CDrawObject& golden = *second.GetAt(0);
    EXPECT_EQ(golden.m_nPenStyle, 1);
    EXPECT_EQ(golden.m_nPenWidth, 2);
    ASSERT_EQ(golden.m_nParams, 15);  // the kind's table, every ratio enabled
    EXPECT_FLOAT_EQ(golden.m_fParams[14], 29.029f);
    // Two switches and one flag per ratio: 2 + 15 = 17, with the flags at indexes 2 to 16.
    EXPECT_EQ(golden.m_nIntParams, 17);
    EXPECT_EQ(std::count(golden.m_nIntParam + 2, golden.m_nIntParam + 17, 1), 15);
    const CDrawObject& ruler = *second.GetAt(1);
    EXPECT_EQ(ruler.m_nParams, 2);  // its own ratios stay, none enabled
    // Two ints from the record plus one flag for each of its two ratios: 2 + 2 = 4.
    EXPECT_EQ(ruler.m_nIntParams, 4);
    EXPECT_EQ(ruler.m_nIntParam[2] + ruler.m_nIntParam[3], 0);

    EXPECT_EQ(m_drawings.GetList(2)->GetKeyLabel(), "TO6488");
    EXPECT_EQ(m_drawings.GetList(2)->m_stk, nullptr);
}

TEST_F(DrawStoreTest, ANewerFileIsRefusedWithItsMessageAndAClearingLoadLeavesTheStoreEmpty)
{
    m_drawings.Add(m_tsmc, kDay, "K")->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
    CDrawFileBytes w;
    // The list and its segment are well formed, so the file version 513 is the only reason left to
    // refuse the file.
    w.Head(1, 513).List("TW2330", kDay, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});
    WriteBytes(DrawPath(), w.Text());

    EXPECT_FALSE(m_drawings.Load(TRUE));
    // Zero covers both sides: the list added above went with the clear, which comes before the
    // version is looked at, and the file's own list was not taken.
    EXPECT_EQ(m_drawings.GetListCount(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{FileVersionErrorText("畫線")});
}

TEST_F(DrawStoreTest, LoadDropsEmptyOutdatedIntradayVanishedAndRepeatedListsAndKeepsPendingOnes)
{
    const time32_t yesterday = kMonday - 86400;
    // Makes Monday 09:00 the current time, so that the intraday rule does not depend on the day
    // the test runs. It stays in force for the second load below, which must still count the
    // period-1 list as today's.
    CFixedClock clock(kMonday + 3600);
    CDrawFileBytes w;
    w.Head(8);
    // Differs from the next list only in its period: the same anchor of yesterday drops a tick
    // list and leaves a daily one.
    w.List("TW2330", kTick, "K", 1).Drawing(3, {{0, yesterday, 1}, {1, kMonday, 2}});   // dropped
    w.List("TW2330", kDay, "K", 1).Drawing(3, {{0, yesterday, 1}, {1, kMonday, 2}});    // kept
    w.List("TW2330", 1, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});         // today: kept
    w.List("TW2330", kDay, "RSI", 0);                                                    // empty
    // The TW market has securities loaded but not this one, so its list is dropped. The TO market
    // has none loaded, so the lists of its securities have to wait.
    w.List("TW9999", kDay, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});       // vanished
    w.List("TO6488", kDay, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});       // pending
    // Neither TO list has a security yet. Comparing lists by security alone would take this one
    // for a repeat of TO6488; their keys tell them apart.
    w.List("TO3105", kDay, "K", 1).Drawing(3, {{0, kMonday, 3}, {1, kMonday, 4}});       // pending
    w.List("TW2330", kDay, "K", 1).Drawing(3, {{0, kMonday, 5}, {1, kMonday, 6}});       // repeated
    WriteBytes(DrawPath(), w.Text());

    ASSERT_TRUE(m_drawings.Load(TRUE));
    std::vector<std::pair<std::string, int>> kept;
    for (int i = 0; i < m_drawings.GetListCount(); ++i)
        kept.emplace_back(m_drawings.GetList(i)->GetKeyLabel(), m_drawings.GetList(i)->m_nPeriod);
    const std::vector<std::pair<std::string, int>> expected{{"TW2330", kDay}, {"TW2330", 1}, {"TO6488", kDay}, {"TO3105", kDay}};
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(m_drawings.m_bModified, 1);  // the vanished security's list is gone

    // The pending lists survive a save by their keys.
    ASSERT_TRUE(m_drawings.Save());
    auto again = NewStore();
    ASSERT_TRUE(again->Load(TRUE));
    ASSERT_EQ(again->GetListCount(), 4);
    EXPECT_EQ(again->GetList(2)->GetKeyLabel(), "TO6488");
    EXPECT_EQ(again->GetList(3)->GetKeyLabel(), "TO3105");
}

TEST_F(DrawStoreTest, AListOfTemporaryDrawingsIsWrittenEmptyAndGoneAtTheNextLoad)
{
    CChartDrawObjects* list = m_drawings.Add(m_tsmc, kDay, "K");
    // With m_bSaved at 0 the drawing is left out of the file, and out of the list's drawing count
    // as well.
    list->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT))->m_bSaved = 0;
    ASSERT_TRUE(m_drawings.Save());
    CDrawFileBytes w;
    w.Head(1).List("TW2330", kDay, "K", 0);
    EXPECT_EQ(ReadBytes(DrawPath()), w.Text());
    auto again = NewStore();
    ASSERT_TRUE(again->Load(TRUE));
    // The list record was written with a count of 0, and the load drops empty lists.
    EXPECT_EQ(again->GetListCount(), 0);
}

TEST_F(DrawStoreTest, ThreeSavesKeepTheFileAndTheStatesBeforeTheLastTwoSaves)
{
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        m_drawings.m_nReserved = i;  // each save writes other bytes
        ASSERT_TRUE(m_drawings.Save());
        states.push_back(ReadBytes(DrawPath()));
    }
    // With the saves numbered 0 to 2: save 1 moves state 0 to .BAK, then save 2 moves it on to
    // .BAK1 and puts state 1 in .BAK.
    EXPECT_EQ(ReadBytes(DrawPath() + ".BAK"), states[1]);
    EXPECT_EQ(ReadBytes(DrawPath() + ".BAK1"), states[0]);
    EXPECT_FALSE(std::filesystem::exists(DrawPath() + ".tmp"));
}

TEST_F(DrawStoreTest, DamagedFilesAreRefusedWithTheFileMessageKeepingNothingOfThem)
{
    struct tagCASE {
        const char* name;
        std::string drawing;  // the record after the list head
    };
    std::vector<tagCASE> cases;
    {
        CDrawFileBytes w;
        w.U32(261).I32(3).U32(kRed).I32(0).I32(1).I32(12);
        for (int i = 0; i < 12; ++i)
            w.F32(0).I32(kMonday).F32(1);
        cases.push_back({"twelve anchors", w.Text()});
    }
    {
        CDrawFileBytes w;
        w.U32(261).I32(3).U32(kRed).I32(0).I32(1);
        w.Anchors({{0, kMonday, 1}});
        // The length in its widest form here: 0xFF announces a 16-bit length, 0xFFFF in its place
        // announces a 32-bit one, and only three bytes of text stand behind it.
        w.U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).Bytes("abc");
        cases.push_back({"a string longer than the file", w.Text()});
    }
    {
        CDrawFileBytes w;
        w.U32(261).I32(6).U32(kRed).I32(0).I32(1);
        w.Anchors({{0, kMonday, 1}}).Str("").I32(21);
        cases.push_back({"21 floats", w.Text()});
    }
    {
        CDrawFileBytes w;
        w.U32(261).I32(6).U32(kRed).I32(0).I32(1);
        // The float count of 0 is valid, so the reader gets as far as the int count of -1.
        w.Anchors({{0, kMonday, 1}}).Str("").I32(0).I32(-1);
        cases.push_back({"a negative int count", w.Text()});
    }
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        CDrawFileBytes w;
        // A sound list goes ahead of the damaged one. A load that adopted lists as it read them
        // would leave this one in the store and fail the count below.
        w.Head(2).List("TW2330", kDay, "K", 1).Drawing(3, {{0, kMonday, 1}, {1, kMonday, 2}});
        w.List("TW2330", kDay, "MA", 1).Bytes(c.drawing);
        WriteBytes(DrawPath(), w.Text());

        // Without clear the lists in memory stay; nothing of the file is kept.
        CStkDrawObjects store;
        store.SetFolder(m_dir.Path() + "/");
        store.SetStkData(&m_data);
        // The name KD occurs nowhere in the file, so the list found after the load can only be
        // this one.
        store.Add(m_tsmc, kDay, "KD")->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
        EXPECT_FALSE(store.Load(FALSE));
        ASSERT_EQ(store.GetListCount(), 1);
        EXPECT_EQ(store.GetList(0)->m_strName, "KD");
        // One message per case, which holds only because the sink is cleared at the top of the
        // loop.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(DrawPath()), std::string::npos);

        // The next save sets the damaged file aside.
        store.m_bModified = 1;
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadBytes(DrawPath() + ".err"), w.Text());
        // Removed so that the next case cannot pass on the file this one set aside.
        std::filesystem::remove(DrawPath() + ".err");
    }
}

TEST_F(DrawStoreTest, ASaveThatCannotWriteReturnsFalseAndKeepsTheModifiedFlag)
{
    m_drawings.Add(m_tsmc, kDay, "K")->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
    m_drawings.m_bModified = 1;
    m_drawings.m_bParamsModified = 1;
    // A folder in the temporary file's place stops the writers, whoever runs the test.
    std::filesystem::create_directory(DrawPath() + ".tmp");
    std::filesystem::create_directory(ParamPath() + ".tmp");
    EXPECT_FALSE(m_drawings.Save());
    EXPECT_FALSE(m_drawings.SaveParams());
    EXPECT_EQ(m_drawings.m_bModified, 1);
    EXPECT_EQ(m_drawings.m_bParamsModified, 1);
    // One message from each of the two failed saves.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(DrawPath()));
}

// The backup must be made before the file is replaced. A ".BAK" that cannot be written (here a
// folder that cannot move aside either, since a read-only file stops no one running as root):
// the message, FALSE, and the old file as it was.
TEST_F(DrawStoreTest, ABackupThatCannotBeMadeStopsTheSaveAndKeepsTheOldFile)
{
    m_drawings.Add(m_tsmc, kDay, "K")->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
    ASSERT_TRUE(m_drawings.Save());
    const std::string old = ReadBytes(DrawPath());
    std::filesystem::remove(DrawPath() + ".BAK");
    // The inner folder keeps both names non-empty, so .BAK can neither be removed as an empty
    // folder nor be renamed over .BAK1.
    std::filesystem::create_directories(DrawPath() + ".BAK/in");
    std::filesystem::create_directories(DrawPath() + ".BAK1/in");
    // Makes the new contents differ from the saved ones; otherwise the comparison with the old
    // bytes would also hold after a replacement.
    m_drawings.Add(m_tsmc, kDay, "MA")->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
    m_drawings.m_bModified = 1;
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(m_drawings.Save());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "畫線保存失敗!");
    EXPECT_EQ(ReadBytes(DrawPath()), old);
    EXPECT_EQ(m_drawings.m_bModified, 1);
    EXPECT_FALSE(std::filesystem::exists(DrawPath() + ".tmp"));

    // Once the backup can be made again the save goes through.
    std::filesystem::remove_all(DrawPath() + ".BAK");
    std::filesystem::remove_all(DrawPath() + ".BAK1");
    EXPECT_TRUE(m_drawings.Save());
    // The failed attempt left the first file in place, so that is the state the successful save
    // backs up.
    EXPECT_EQ(ReadBytes(DrawPath() + ".BAK"), old);
}

TEST_F(DrawStoreTest, DefaultsWriteTheirLayoutWithoutBackupAndAFileOfHundredGivesEighty)
{
    CDrawObject line(DRAW_LINE);
    line.m_crColor = kRed;
    line.m_nPenStyle = 1;
    line.m_nPenWidth = 2;
    // Parameter 0 of a line carries its alert. It is saved as 1 with the defaults, yet the line
    // created from them below must have 0.
    line.m_fParams[0] = 1;
    CDrawObject cycles(DRAW_EQUAL_CYCLES);
    cycles.m_nCycles = 5;
    cycles.m_crColor = 0x00FF00;
    m_drawings.SetDefaultParams(line);
    m_drawings.SetDefaultParams(cycles);
    EXPECT_EQ(m_drawings.m_bParamsModified, 1);
    ASSERT_TRUE(m_drawings.SaveParams());
    // The second save is the one that replaces an existing file, and so the one that could leave a
    // .BAK.
    ASSERT_TRUE(m_drawings.SaveParams());
    EXPECT_EQ(m_drawings.m_bParamsModified, 0);
    ByteWriter w;
    w.I32(-14).U32(512).I32(2);
    // Unlike in a drawing record, the pen's style and width come before the colour. Then follow
    // four floats, two ints and the cycle count, each group behind its own count.
    w.U32(258).I32(4).I32(1).I32(2).U32(kRed).I32(4).F32(1).F32(0).F32(0).F32(0).I32(2).I32(0).I32(0).I32(0);
    // No floats, two ints at 0, and the cycle count 5 as the last field.
    w.U32(258).I32(12).I32(0).I32(1).U32(0x00FF00).I32(0).I32(2).I32(0).I32(0).I32(5);
    EXPECT_EQ(ReadBytes(ParamPath()), std::string(w.Data().begin(), w.Data().end()));
    EXPECT_FALSE(std::filesystem::exists(ParamPath() + ".BAK"));

    // A new line takes the default but never its alert.
    const std::unique_ptr<CDrawObject> made = m_drawings.CreateDrawObject(DRAW_LINE);
    EXPECT_EQ(made->m_crColor, kRed);
    EXPECT_EQ(made->m_nPenWidth, 2);
    EXPECT_EQ(made->m_nParams, 4);
    EXPECT_EQ(made->m_fParams[0], 0);

    ByteWriter many;
    many.I32(-14).U32(512).I32(100);
    // Kinds run from 1 to 65 and then start again, so the first 80 records hold kinds 1 to 15
    // twice. The size expected below counts those repeats too.
    for (int i = 0; i < 100; ++i)
        many.U32(257).I32(i % 65 + 1).I32(0).I32(1).U32(kRed).I32(0).I32(0);
    WriteBytes(ParamPath(), std::string(many.Data().begin(), many.Data().end()));
    ASSERT_TRUE(m_drawings.LoadParams());
    // Exactly the record limit: the two defaults set earlier in this test are replaced, not added
    // to, which would give 82.
    EXPECT_EQ(m_drawings.m_arrParams.size(), 80u);
}
