// Exports and imports of bars, extended day data and daily tables: the exchange files byte for
// byte against hand-made ones, the text lines, the text parser and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "BaseObject/SessionTime.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "foundation/TextHelpers.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisExchangeProgress.h"
#include "history/HisMarketFiles.h"
#include "history/HisTextFormat.h"
#include "history/HisTextParser.h"
#include "history/HisTextReport.h"
#include "history/tests/ClassBinding.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RuntimeDir.h"
#include "platform/sys/SyncApi.h"

namespace {

// The kinds of data as the store and the exchange functions number them. The codes at the head of
// the files are other numbers: day bars are kind 8 here and -30 in a file.
constexpr int kDay = 8, kMin5 = 4, kMin1 = 3, kExt = 20, kInstitutional = 22;

// Seconds of a wall-clock date and time as the stored files hold them (local time read as UTC).
time32_t Wall(int year, int month, int day, int hour = 0, int minute = 0)
{
    // timegm counts years from 1900 and months from 0, and it ignores the machine's time zone, so
    // the expected bytes are the same everywhere. Ranges and parsed lines below use MakeTime
    // instead; stored bars are compared with Wall.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return static_cast<time32_t>(timegm(&tm));
}

// High and low lie one above and one below the two prices, so Bar(t, 10.5, 11) has high 12 and low
// 9.5, the figures the text lines below expect. The braces zero every other member, which matters
// where bars are compared as raw bytes.
tagHISDATA Bar(time32_t t, float open, float close)
{
    tagHISDATA bar{};
    bar.time = t;
    bar.fOpen = open;
    bar.fHigh = std::max(open, close) + 1;
    bar.fLow = std::min(open, close) - 1;
    bar.fClose = close;
    bar.fVolume = 1000;
    bar.fAmount = 2000;
    return bar;
}

// Separators are 0 blank, 1 tab, 2 comma, 3 semicolon; dates are 0 y/m/d, 1 m/d/y, 2 d/m/y, 3
// yyyymmdd, as the line tables below show. Two ints and three bools follow each other, so swapped
// arguments still compile.
tagTXTDATA_FORMAT Format(int separator, int date, bool one, bool name, bool label)
{
    tagTXTDATA_FORMAT f;
    f.nSeparator = separator;
    f.nDateFormat = date;
    f.bMultiStk = one;
    f.bStkName = name;
    f.bMarketLabel = label;
    return f;
}

std::string BarBytes(const std::vector<tagHISDATA>& bars)
{
    return std::string(reinterpret_cast<const char*>(bars.data()), bars.size() * sizeof(tagHISDATA));
}

// An installation whose market "TW" has its block files open, with the index 1000 and the
// stocks 1101 and 2330 (2330 named 台積電).
struct CExchangeWorld {
    // The store is built on the install, so the install has to be declared first; members are
    // destroyed in reverse, the store before its folder. The import functions take no store: the
    // tests that make a second world expect the data in the one made last.
    CTempInstall install;
    CTestStore store{install};
    std::shared_ptr<CHisMarketFiles> files;

    CExchangeWorld()
    {
        // The folder has to be there before the block files are opened in it.
        std::filesystem::create_directories(install.DataFolder() + "TW");
        files = std::make_shared<CHisMarketFiles>(TW(), install.DataFolder() + "TW");
        TW().SetHisFiles(files);
        for (int file = 0; file < 8; ++file) files->Files().Open(file);
        for (const char* code : {"1000", "1101", "2330"}) store->AddStk(&TW(), code, code, {});
        Stk("TW2330")->SetName("台積電");
    }
    // Takes the files away from the market while the market still exists; the members are
    // destroyed only after this body.
    ~CExchangeWorld() { TW().SetHisFiles(nullptr); }

    CStkMarket& TW() { return store.Market("TW"); }
    StkHandle Stk(const std::string& label) { return store->FindStkById(label); }
    StkArray All() { return {Stk("TW1000"), Stk("TW1101"), Stk("TW2330")}; }
    std::string Path(const std::string& name) const { return install.Path() + "/" + name; }
    int Save(const std::string& label, const std::vector<tagHISDATA>& bars, int kind = kDay)
    {
        // HIS_SAVE_REPLACE replaces the span the bars cover, and the result is the number of bars
        // saved, which the tests assert before they go on.
        return SaveHisData(*Stk(label), bars.data(), static_cast<int>(bars.size()), kind, HIS_SAVE_REPLACE,
                           sizeof(tagHISDATA), 0, 0, 0);
    }
    std::vector<tagHISDATA> Stored(const std::string& label, int kind = kDay)
    {
        std::unique_ptr<CStkHisData> bars;
        const int n = LoadHisBars(*Stk(label), bars, kind, 0);
        // With no bars, or an error, the result is an empty list and the pointer is not touched.
        return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA>();
    }
};

class HisExchangeTest : public ::testing::Test {
protected:
    HisExchangeTest()
    {
        // Bar options, text formats and the stop flag belong to the process and outlive a test, so
        // each test starts from known values. The messages are cleared last, after the world is
        // made, so that a test sees its own messages only.
        SetHisBarOptions({});
        SetTxtDataFormats({}, {});
        SetHisExchangeStop(false);
        m_world = std::make_unique<CExchangeWorld>();
        GetRecordingUiSink().Clear();
    }
    ~HisExchangeTest() override
    {
        // The world goes first, then the shared settings are put back for whatever runs next in
        // the process.
        m_world.reset();
        SetTxtDataFormats({}, {});
        SetHisExchangeStop(false);
    }
    CExchangeWorld& W() { return *m_world; }
    // Day bars of 1101 (two) and 2330 (three); 1000 has none.
    void SaveDayBars()
    {
        ASSERT_EQ(W().Save("TW1101", m_cement), 2);
        ASSERT_EQ(W().Save("TW2330", m_tsmc), 3);
    }

    std::unique_ptr<CExchangeWorld> m_world;
    // Two bars here and three below make the 5 that a full export returns. They share 2 and 3
    // January and only 2330 has 4 January, which lets a date range split them.
    const std::vector<tagHISDATA> m_cement = {Bar(Wall(2008, 1, 2), 20, 21), Bar(Wall(2008, 1, 3), 21, 22)};
    const std::vector<tagHISDATA> m_tsmc = {Bar(Wall(2008, 1, 2), 10.5f, 11), Bar(Wall(2008, 1, 3), 11, 12),
                                            Bar(Wall(2008, 1, 4), 12, 13)};
};

// One security's part of a bar file: 18 bytes of label, 12 of name, a 4-byte count, then 32 bytes
// a bar. The name must come in code page 950, where 台積電 takes 6 bytes instead of the 9 of UTF-8.
std::string BlockBytes(const std::string& label, const std::string& cp950Name, const std::vector<tagHISDATA>& bars)
{
    std::string bytes;
    PutText(bytes, label, 18);
    PutText(bytes, cp950Name, 12);
    Put<int>(bytes, static_cast<int>(bars.size()));
    return bytes + BarBytes(bars);
}

// The 12 bytes before the first block: code, version and number of blocks, 4 bytes each. The tests
// below reach the number of blocks at offset 8.
std::string BarHead(int code, UINT version, int blocks)
{
    std::string bytes;
    Put<int>(bytes, code);
    Put<UINT>(bytes, version);
    Put<int>(bytes, blocks);
    return bytes;
}

TEST_F(HisExchangeTest, BarFileHasTheLayoutAndReadsBackByteForByte)
{
    SaveDayBars();
    EXPECT_EQ(ExportHisDataFile(W().All(), kDay, W().Path("day.qda"), 0, 0), 5);
    const std::string written = ReadBytes(W().Path("day.qda"));
    // Three securities were given but the head says 2, because 1000 has no bars and gets no block.
    EXPECT_EQ(written, BarHead(-30, 512, 2) + BlockBytes("TW1101", "1101", m_cement) +
                           BlockBytes("TW2330", Utf8ToCp950("台積電"), m_tsmc));

    // Into another installation, overwriting, and out again.
    CExchangeWorld other;
    // A bar with other prices lies on a day the file covers, so the byte comparison below fails if
    // the import keeps the stored one.
    ASSERT_EQ(other.Save("TW2330", {Bar(Wall(2008, 1, 3), 1, 1)}), 1);
    EXPECT_EQ(ImportHisDataFile(W().Path("day.qda"), 0, 0, 0, true), 5);
    EXPECT_EQ(BarBytes(other.Stored("TW2330")), BarBytes(m_tsmc));
    EXPECT_EQ(ExportHisDataFile(other.All(), kDay, other.Path("again.qda"), 0, 0), 5);
    EXPECT_EQ(ReadBytes(other.Path("again.qda")), written);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(HisExchangeTest, RangesAndTheStopFlag)
{
    // Every export in this test writes the same path, so each read of the file also shows that
    // nothing of the run before is left.
    SaveDayBars();
    // The last two days: 1101's last bar and 2330's two last ones.
    const time32_t from = MakeTime(20080103, 0);
    EXPECT_EQ(ExportHisDataFile(W().All(), kDay, W().Path("d.qda"), from, MakeTime(20080110, 0)), 3);
    // Days after every bar leave every security out.
    EXPECT_EQ(ExportHisDataFile(W().All(), kDay, W().Path("d.qda"), MakeTime(20080201, 0), MakeTime(20080210, 0)), 0);
    // A run that finds no bars still leaves a complete file of 12 bytes, with 0 blocks.
    EXPECT_EQ(ReadBytes(W().Path("d.qda")), BarHead(-30, 512, 0));
    // A raised stop flag ends the run after the security under way, the count still right.
    SetHisExchangeStop(true);
    EXPECT_EQ(ExportHisDataFile({W().Stk("TW1101"), W().Stk("TW2330")}, kDay, W().Path("d.qda"), 0, 0), 2);
    // Two securities were asked for and one was written, so the head must carry the number of
    // blocks finished, not the number requested.
    EXPECT_EQ(Get<int>(ReadBytes(W().Path("d.qda")), 8), 1);
}

TEST_F(HisExchangeTest, TextLines)
{
    const StkHandle tsmc = W().Stk("TW2330");
    const StkHandle index = W().Stk("TW1000");
    // The day bar has time 0 and the other one 09:05:00, written as 90500. A minute line shows the
    // time as a field of its own after the date; a day line has no such field.
    const tagHISDATA day = Bar(MakeTime(20080102, 0), 10.5f, 11);
    const tagHISDATA fiveMinutes = Bar(MakeTime(20080102, 90500), 10.5f, 11);
    // Code and name appear only where several securities share a file: the semicolon case asks for
    // name and market label too, yet its line starts with the date. The index shows prices with
    // three decimals against two for a stock, while volume and amount have two in both.
    const struct {
        const char* name;
        tagTXTDATA_FORMAT format;
        int kind;
        bool index;
        const char* line;
    } cases[] = {
        {"tab, y/m/d, code with market and name", Format(1, 0, true, true, true), kDay, false,
         "TW2330\t台積電\t2008/01/02\t10.50\t12.00\t9.50\t11.00\t1000.00\t2000.00\r\n"},
        {"five minutes, comma, the code alone", Format(2, 0, true, false, false), kMin5, false,
         "2330,2008/01/02,09:05,10.50,12.00,9.50,11.00,1000.00,2000.00\r\n"},
        {"semicolon, m/d/y, per-security file", Format(3, 1, false, true, true), kDay, false,
         "01/02/2008;10.50;12.00;9.50;11.00;1000.00;2000.00\r\n"},
        {"blank, d/m/y, an index with three decimals", Format(0, 2, false, false, false), kDay, true,
         "02/01/2008 10.500 12.000 9.500 11.000 1000.00 2000.00\r\n"},
        {"yyyymmdd, one minute", Format(0, 3, false, false, false), kMin1, false,
         "20080102 09:05 10.50 12.00 9.50 11.00 1000.00 2000.00\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tagHIS_TEXT_LAYOUT layout = MakeHisTextLayout(c.format, c.kind, c.format.bMultiStk);
        // The security passed in matters even for lines without a code, since the number of
        // decimals depends on it.
        EXPECT_EQ(FormatHisTextLine(c.index ? *index : *tsmc, c.kind == kDay ? day : fiveMinutes, layout), c.line);
    }
}

TEST_F(HisExchangeTest, TextExports)
{
    SaveDayBars();
    // A bar without a date (its true time before the second day of 1970) goes to binary files only.
    ASSERT_EQ(W().Save("TW1000", {Bar(90000, 1, 1), Bar(Wall(2008, 1, 2), 5000, 5001)}), 2);
    tagTXTDATA_FORMAT one;
    one.bMultiStk = true;
    // The first argument is the format for imports, the second the one for exports; the import
    // tests below fill the first.
    SetTxtDataFormats({}, one);
    // 6 is one bar of 1000, two of 1101 and three of 2330, while the binary export of 1000 alone
    // counts 2.
    EXPECT_EQ(ExportHisText(W().All(), kDay, W().Path("all.txt"), 0, 0, false, false, 1), 6);
    EXPECT_EQ(ExportHisDataFile({W().Stk("TW1000")}, kDay, W().Path("index.qda"), 0, 0), 2);
    const std::string first = ReadBytes(W().Path("all.txt"));
    // Lines follow the order of the list given, so the index comes first.
    EXPECT_EQ(first.substr(0, first.find("\r\n") + 2), "1000 2008/01/02 5000.000 5002.000 4999.000 5001.000 1000.00 2000.00\r\n");
    // Append adds after the lines there; without it the file starts again.
    EXPECT_EQ(ExportHisText(W().All(), kDay, W().Path("all.txt"), 0, 0, false, true, 1), 6);
    EXPECT_EQ(ReadBytes(W().Path("all.txt")), first + first);
    // With 0 as the last argument the call writes nothing, and the file that was there keeps its
    // content.
    EXPECT_EQ(ExportHisText(W().All(), kDay, W().Path("all.txt"), 0, 0, false, false, 0), 0);
    EXPECT_EQ(ReadBytes(W().Path("all.txt")), first + first);

    // One file per security, named by its label.
    SetTxtDataFormats({}, {});
    const std::string folder = W().Path("texts");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(ExportHisText(W().All(), kDay, folder, 0, 0, false, false, 1), 6);
    EXPECT_EQ(ReadBytes(folder + "/TW1101.TXT"), "2008/01/02 20.00 22.00 19.00 21.00 1000.00 2000.00\r\n"
                                                  "2008/01/03 21.00 23.00 20.00 22.00 1000.00 2000.00\r\n");
}

TEST_F(HisExchangeTest, DayBlocksCreateMissingSecuritiesAndLabelsFindTheirSecurity)
{
    const std::vector<tagHISDATA> bars = {Bar(Wall(2008, 1, 2), 7, 8)};
    // Builds a file with one block of one bar. The label field is 18 bytes from version 512 on and
    // 12 before. A label must not be longer than its field, as the subtraction is unsigned and
    // would wrap round to a huge length.
    auto file = [&](int code, UINT version, const std::string& label, const std::string& name) {
        std::string bytes = BarHead(code, version, 1);
        const size_t width = version >= 512 ? 18 : 12;
        bytes += label + std::string(width - label.size(), '\0');
        PutText(bytes, name, 12);
        Put<int>(bytes, 1);
        return bytes + BarBytes(bars);
    };
    // The label with leading zero bytes is written as two adjacent literals and a length of 6. In
    // one literal the digits after \0 would join the octal escape, and without the length the
    // string would end at its first zero. Only the day file may create a security, and it needs a
    // name to do so; the message tells how many were made.
    const struct {
        const char* name;
        std::string bytes;
        const char* label;  // of the security that takes the bar
        int taken;
        std::vector<std::string> messages;
    } cases[] = {
        {"an unknown code of a day file", file(-30, 512, "TW9999", "ABCDEFGHIJKLMN"), "TW9999", 1, {"匯入 1 個股票"}},
        {"the same in a five-minute file", file(-31, 512, "TW8888", "ABCDEFGHIJKLMN"), nullptr, 0, {}},
        {"no name, no security", file(-30, 512, "TW7777", ""), nullptr, 0, {}},
        {"an unknown market", file(-30, 512, "XX1101", "name"), nullptr, 0, {}},
        {"two zero bytes: the code in any market", file(-30, 512, std::string("\0\0" "1101", 6), "x"), "TW1101", 1, {}},
        {"version 256: 12-byte labels", file(-33, 256, "TW2330", "x"), "TW2330", 1, {}},
        {"another kind", file(-34, 512, "TW2330", "x"), nullptr, 0, {"檔案格式不對"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one world, so each one that takes a bar names a security, or a kind of
        // bars, that no case before it has filled. That keeps the stored size at exactly 1.
        WriteBytes(W().Path("in.qda"), c.bytes);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(ImportHisDataFile(W().Path("in.qda"), 0, 0, 0, true), c.taken);
        EXPECT_EQ(ShownMessages(), c.messages);
        if (!c.label) continue;
        // The kind is picked by the text 256 in the case's name: that file has the code of
        // one-minute bars, the others day bars. Renaming the case would make the check look at the
        // wrong bars.
        const int kind = std::string(c.name).find("256") != std::string::npos ? kMin1 : kDay;
        EXPECT_EQ(W().Stored(c.label, kind).size(), 1u);
    }
    // 11 of the 14 letters come back, one fewer than the 12 bytes of the name field.
    EXPECT_EQ(W().Stk("TW9999")->GetName(), "ABCDEFGHIJK");
    EXPECT_FALSE(W().Stk("TW8888"));
    EXPECT_FALSE(W().Stk("TW7777"));
    EXPECT_TRUE(W().TW().IsFilesChanged());
}

TEST_F(HisExchangeTest, DamagedBarFilesKeepWhatCameBefore)
{
    SaveDayBars();
    ExportHisDataFile(W().All(), kDay, W().Path("day.qda"), 0, 0);
    const std::string whole = ReadBytes(W().Path("day.qda"));
    // A well-formed head and block head with no bars behind them. At 32 bytes a bar this count
    // stands for far more bytes than a 32-bit int can hold, so it has to be checked against the
    // file before it is used as a size.
    std::string huge = BarHead(-30, 512, 2);
    PutText(huge, "TW1101", 18);
    PutText(huge, "", 12);
    Put<int>(huge, 0x7FFFFFFF);
    // The whole file has 240 bytes: 12 of head, 34 + 64 for 1101 and 34 + 96 for 2330. Cutting 10
    // bytes leaves two of 2330's bars complete, yet only the 2 of 1101 count: a block is taken
    // whole or not at all. The second case ends 20 bytes into the next block's head, and the last
    // one lacks the number of blocks.
    const struct {
        const char* name;
        std::string bytes;
        int taken;
    } cases[] = {
        {"cut inside the second block's bars", whole.substr(0, whole.size() - 10), 2},
        {"cut inside the second block's head", whole.substr(0, 12 + 34 + 64 + 20), 2},
        {"a count beyond the file", huge, 0},
        {"a head only", whole.substr(0, 8), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each case, so that bars taken from one damaged file are not there
        // for the next.
        CExchangeWorld fresh;
        WriteBytes(fresh.Path("cut.qda"), c.bytes);
        EXPECT_EQ(ImportHisDataFile(fresh.Path("cut.qda"), 0, 0, 0, false), c.taken);
    }
}

// Unlike Bar it sets each price by itself, since the parser's results need not follow Bar's
// pattern. The doubles are narrowed here, so the comparison is between equal floats.
tagHISDATA Parsed(double open, double high, double low, double close, double volume, double amount,
                  time32_t t)
{
    tagHISDATA bar{};
    bar.time = t;
    bar.fOpen = static_cast<float>(open);
    bar.fHigh = static_cast<float>(high);
    bar.fLow = static_cast<float>(low);
    bar.fClose = static_cast<float>(close);
    bar.fVolume = static_cast<float>(volume);
    bar.fAmount = static_cast<float>(amount);
    return bar;
}

TEST(HisTextParser, Lines)
{
    const time32_t jan2 = MakeTime(20080102, 0);
    const tagHISDATA six = Parsed(10, 11, 9, 10.5, 1000, 2000, jan2);
    // Takes date before separator, the reverse of Format, so the rows below read (date, separator,
    // one).
    auto format = [](int date, int separator, bool one) { return Format(separator, date, one, false, false); };
    // Years below 10 count from 2000 and two-digit years from 10 on from 1900, so 09 is 2009 and
    // 10 is 1910, out of range. Zero open, high and low take the close, missing volume and amount
    // are 0, and low is widened to include the close: 1.5 2 1 .5 gives low 0.5. For day bars a
    // time of day is read but dropped. In minute lines a blank may part date and time although the
    // fields are parted by commas.
    const struct {
        const char* line;
        tagTXTDATA_FORMAT format;
        int kind;
        int ok;
        tagHISDATA bar;
    } cases[] = {
        {"2008/1/2 10 11 9 10.5 1000 2000", format(0, 0, false), kDay, 1, six},
        {"08-01-02 10 11 9 10.5 1000 2000", format(0, 0, false), kDay, 1, six},
        {"10/01/02 10 11 9 10.5 1000 2000", format(0, 0, false), kDay, 0, {}},  // 1910
        {"09/01/02 10 11 9 10.5 1000 2000", format(0, 0, false), kDay, 1, Parsed(10, 11, 9, 10.5, 1000, 2000, MakeTime(20090102, 0))},
        {"091231\t10\t11\t9\t10.5", format(3, 1, false), kDay, 1, Parsed(10, 11, 9, 10.5, 0, 0, MakeTime(20091231, 0))},
        {"100102\t10\t11\t9\t10.5", format(3, 1, false), kDay, 0, {}},
        {"20080132\t10\t11\t9\t10.5", format(3, 1, false), kDay, 0, {}},
        {"2008/1/2x 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2/3 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2 0 0 0 10.5", format(0, 0, false), kDay, 1, Parsed(10.5, 10.5, 10.5, 10.5, 0, 0, jan2)},
        {"2008/Jan/2 10 11 9 10.5 1000 2000", format(0, 0, false), kDay, 1, six},
        {"2008/Mar/2 10 11 9 10.5", format(0, 0, false), kDay, 1, Parsed(10, 11, 9, 10.5, 0, 0, MakeTime(20080302, 0))},
        {"2008/Foo/2 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"1/2/2008,10,11,9,10.5,1000,2000", format(1, 2, false), kDay, 1, six},
        {"2.1.2008;10;11;9;10.5;1000;2000", format(2, 3, false), kDay, 1, six},
        {"20080102\t10\t11\t9\t10.5\t1000\t2000", format(3, 1, false), kDay, 1, six},
        {"080102\t10\t11\t9\t10.5\t1000\t2000", format(3, 1, false), kDay, 1, six},
        {"2330 2008/1/2 09:05 10 11 9 10.5 1000 2000", format(0, 0, true), kMin5, 1,
         Parsed(10, 11, 9, 10.5, 1000, 2000, MakeTime(20080102, 90500))},
        {"2008/1/2 09:05,10,11,9,10.5", format(0, 2, false), kMin1, 1, Parsed(10, 11, 9, 10.5, 0, 0, MakeTime(20080102, 90500))},
        {"2008/1/2 09:05 10 11 9 10.5", format(0, 0, false), kDay, 1, Parsed(10, 11, 9, 10.5, 0, 0, jan2)},
        {"1969/12/31 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"2031/1/2 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"2008/1 10 11 9 10.5", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2 10 11 9 0", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2 1,5 2 1 1,5", format(0, 0, false), kDay, 0, {}},  // not a number where a blank parts the fields
        {"2008/1/2 +1.5 2 1e0 .5 ", format(0, 0, false), kDay, 1, Parsed(1.5, 2, 0.5, 0.5, 0, 0, jan2)},
        {"2008/1/2 1 2 1 1e999", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2 1 2 1 nan", format(0, 0, false), kDay, 0, {}},
        {"2008/1/2 09:65,10,11,9,10.5", format(0, 2, false), kMin1, 0, {}},
        {"2008/1/2 24:00,10,11,9,10.5", format(0, 2, false), kMin1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CHisTextParser parser(c.kind, c.format);
        std::vector<std::string> fields;
        // The line is split with the separator of the case's own format, so a row checks splitting
        // and parsing together.
        SplitString(c.line, fields, TxtSeparator(c.format));
        tagHISDATA bar{};
        // A wrong result ends the whole test here; the trace names the line that did it.
        ASSERT_EQ(parser.ParseHisTextLine(fields, bar), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(bar.time, c.bar.time);
        // As lists the six values fail together, and the message shows them all at once.
        EXPECT_EQ(std::vector<float>({bar.fOpen, bar.fHigh, bar.fLow, bar.fClose, bar.fVolume, bar.fAmount}),
                  std::vector<float>({c.bar.fOpen, c.bar.fHigh, c.bar.fLow, c.bar.fClose, c.bar.fVolume, c.bar.fAmount}));
    }
}

TEST_F(HisExchangeTest, TextImports)
{
    tagTXTDATA_FORMAT one;
    one.bMultiStk = true;
    one.bStkName = true;
    one.bMarketLabel = true;
    // The first line holds column titles and is passed over. Of the four lines after it the last
    // has too few fields, which leaves 3 bars.
    one.nSkipLines = 1;
    SetTxtDataFormats(one, {});
    WriteBytes(W().Path("all.txt"), Utf8ToCp950("代碼 名稱 日期\r\n"
                                                "TW2330 台積電 2008/1/2 10 11 9 10.5 1000 2000\r\n"
                                                "TW2330 台積電 2008/1/3 11 12 10 11.5\r\n"
                                                "TW1101 台泥 2008/1/2 20 21 19 20.5\r\n"
                                                "TW2330 x\r\n"));
    // Another program of the user converting at the same time keeps its file.
    const std::string other = CRuntimeDir::Path() + "/quote.tmp";
    // A file named quote.tmp stands in the runtime folder during the import. The import's own
    // temporary file carries the process id in its name and must be gone afterwards, as checked
    // below.
    WriteBytes(other, "another program's");
    EXPECT_EQ(ImportMultiStkText(kDay, W().Path("all.txt"), 0, 0, 0), 3);
    EXPECT_EQ(ReadBytes(other), "another program's");
    std::filesystem::remove(other);
    EXPECT_EQ(W().Stored("TW2330").size(), 2u);
    EXPECT_EQ(W().Stored("TW2330")[0].time, Wall(2008, 1, 2));
    EXPECT_FALSE(FileExists(CRuntimeDir::Path() + "/quote-" + std::to_string(GetCurrentProcessId()) + ".tmp"));
    GetRecordingUiSink().Clear();
    EXPECT_EQ(ImportMultiStkText(kDay, W().Path("missing.txt"), 0, 0, 0), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"數據有誤，匯入中止"});

    // One file per security; two lines of one time give one bar.
    SetTxtDataFormats({}, {});
    const std::string folder = W().Path("texts");
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "/TW1101.TXT", "2008/1/4 20 21 19 20.5\r\n2008/1/4 30 31 29 30.5\r\n2008/1/5 1 2 1 1.5\r\n");
    // Files exist for 1101 only; the other two securities add nothing and do not stop the run.
    // Three lines with two on 4 January give 2 bars.
    EXPECT_EQ(ImportHisTextFiles(W().All(), kDay, folder, 1, 0, 0, 1), 2);
    const std::vector<tagHISDATA> cement = W().Stored("TW1101");
    // 2 January is still there from the one-file import above, and 4 and 5 January are new. The
    // 20.5 below is the close of the first of the two lines for 4 January, so the earlier line
    // wins.
    ASSERT_EQ(cement.size(), 3u);
    EXPECT_EQ(cement[1].fClose, 20.5f);
    // The same call with 0 as its last argument takes nothing.
    EXPECT_EQ(ImportHisTextFiles(W().All(), kDay, folder, 1, 0, 0, 0), 0);
}

// One table of lines through both text imports, a file per security and the one-file text:
// what is stored is exactly the good lines, and every other line is refused with its reason.
struct TextCase {
    std::string line;
    time32_t stored;     // the good line's day, else 0
    const char* reason;  // the refused line's
};

std::vector<TextCase> TextCases()
{
    // Two lines of extreme length: one without a second field, one with a number of 5000 digits,
    // which the reason quotes shortened by an ellipsis.
    const std::string letters(10000, 'x');
    const std::string digits(5000, '9');
    return {
        {"2008/01/02 10 11 9 10.5 1000 2000", Wall(2008, 1, 2), nullptr},
        {"2026/13/45 10 11 9 10.5", 0, "日期「2026/13/45」不是有效的日期"},
        {"2026/02/30 10 11 9 10.5", 0, "日期「2026/02/30」不是有效的日期"},
        {"2026/02/29 10 11 9 10.5", 0, "日期「2026/02/29」不是有效的日期"},
        {"2024/02/29 10 11 9 10.5", Wall(2024, 2, 29), nullptr},
        {"2008/01/03 10a0 11 9 10.5", 0, "開盤價「10a0」不是數字"},
        {"2008/01/03 10 11x 9 10.5", 0, "最高價「11x」不是數字"},
        {"2008/01/03 10 11 9y 10.5", 0, "最低價「9y」不是數字"},
        {"2008/01/03 10 11 9 abc", 0, "收盤價「abc」不是數字"},
        {"2008/01/03 10 11 9 10.5 1e3z", 0, "成交量「1e3z」不是數字"},
        {"2008/01/03 10 11 9 10.5 1000 2,000", 0, "成交額「2,000」不是數字"},
        {"2008/01/03 10 11 9 10.5 1000 2000", Wall(2008, 1, 3), nullptr},
        {"2008/01/03 20 21 19 20.5", 0, "日期與第12行重複"},
        {"", 0, nullptr},  // no data line
        {letters, 0, "欄位少於5個"},
        {"2008/01/04 " + digits + " 11 9 10.5", 0, "開盤價「999999999999999999999999…」不是數字"},
        {"09/01/05 10 11 9 10.5", Wall(2009, 1, 5), nullptr},
        {"10/01/05 10 11 9 10.5", 0, "年份1910不在1970至2030之間"},
        {"69/01/05 10 11 9 10.5", 0, "年份1969不在1970至2030之間"},
        {"70/01/05 10 11 9 10.5", Wall(1970, 1, 5), nullptr},
        {"199/01/05 10 11 9 10.5", 0, "年份2099不在1970至2030之間"},
        {"200/01/05 10 11 9 10.5", 0, "年份200不在1970至2030之間"},
        {"1969/12/31 10 11 9 10.5", 0, "年份1969不在1970至2030之間"},
        {"2008/01/08 10 11 9 -1", 0, "收盤價不是正數"},
        {"2008/01/07 11 12 10 11.5", Wall(2008, 1, 7), nullptr},
    };
}

// A blank row stays blank even with a prefix. It still takes up a line number, but it must not
// turn into a data line with nothing but a code.
std::string TextOf(const std::vector<TextCase>& cases, const std::string& prefix)
{
    std::string text;
    for (const TextCase& c : cases) text += (c.line.empty() ? "" : prefix + c.line) + "\r\n";
    return text;
}

using Refusals = std::vector<std::pair<int, std::string>>;

// Turns the report into pairs of line and reason that can be compared as one list, order included,
// and checks on the way that each refusal names the expected file.
Refusals RefusalsOf(const tagHIS_TEXT_REPORT& report, const std::string& file)
{
    Refusals refusals;
    for (const tagHIS_TEXT_REFUSAL& r : report.refusals) {
        EXPECT_EQ(r.strFile, file);
        refusals.emplace_back(r.nLine, r.strReason);
    }
    return refusals;
}

TEST_F(HisExchangeTest, TextImportsStoreExactlyTheGoodLinesAndReportTheRest)
{
    const std::vector<TextCase> cases = TextCases();
    std::vector<time32_t> good;
    Refusals refused;
    for (size_t i = 0; i < cases.size(); ++i) {
        // A row goes into one list or the other; the blank one has neither a day nor a reason and
        // enters none.
        if (cases[i].stored) good.push_back(cases[i].stored);
        if (cases[i].reason) refused.emplace_back(static_cast<int>(i + 1), cases[i].reason);
    }
    // The rows are not in order of date, 1970 comes after 2024 for example, while the stored bars
    // come back sorted by time.
    std::sort(good.begin(), good.end());
    tagTXTDATA_FORMAT one;
    one.bMultiStk = true;
    one.bMarketLabel = true;
    for (const bool oneFile : {false, true}) {
        SCOPED_TRACE(oneFile ? "one file" : "a file per security");
        CExchangeWorld world;
        tagHIS_TEXT_REPORT report;
        // Zero-filled results and a new world for both forms, so the second pass cannot succeed on
        // bars stored by the first.
        int taken = 0;
        std::string file;
        if (oneFile) {
            SetTxtDataFormats(one, {});
            file = "all.txt";
            WriteBytes(world.Path(file), TextOf(cases, "TW1101 "));
            taken = ImportMultiStkText(kDay, world.Path(file), 0, 0, 0, &report);
        } else {
            SetTxtDataFormats({}, {});
            file = "TW1101.TXT";
            WriteBytes(world.Path(file), TextOf(cases, ""));
            taken = ImportHisTextFiles({world.Stk("TW1101")}, kDay, world.install.Path(), 0, 0, 0, 1, &report);
        }
        std::vector<time32_t> stored;
        for (const tagHISDATA& bar : world.Stored("TW1101")) stored.push_back(bar.time);
        EXPECT_EQ(stored, good);
        EXPECT_EQ(taken, static_cast<int>(good.size()));
        EXPECT_EQ(RefusalsOf(report, file), refused);
        // 25 rows less the blank one make 24 data lines: 6 are stored and 18 refused. Adding a
        // second blank row would break the - 1.
        EXPECT_EQ(report.nLines, static_cast<int>(cases.size() - 1));
        EXPECT_EQ(report.nRefusedLines, static_cast<int>(refused.size()));
        EXPECT_EQ(report.nRefused, static_cast<int>(refused.size()));
    }
}

// Bars of a security bound to its market's configuration are read from the market's tables:
// an import refuses it, naming it, before anything is written, in either form of text.
TEST_F(HisExchangeTest, TextImportsRefuseASecurityWhoseBarsComeFromTheMarketsTables)
{
    // The binding is made before either import. From here on both forms have to turn 2330 away and
    // still serve 1101.
    BindStkToClass(W().TW(), *W().Stk("TW2330"), STK_KIND_STOCK);
    const std::string refusal = "TW2330 台積電：所屬市場的歷史數據由行情資料庫提供，不能匯入";
    WriteBytes(W().Path("TW2330.TXT"), "2008/01/02 10 11 9 10.5\r\n");
    WriteBytes(W().Path("TW1101.TXT"), "2008/01/02 10 11 9 10.5\r\n");
    tagHIS_TEXT_REPORT report;
    // 1101 gives the 1 bar. The other two are refused for different reasons: 1000 has no file,
    // while 2330 has a perfectly readable one that must not be used.
    EXPECT_EQ(ImportHisTextFiles(W().All(), kDay, W().install.Path(), 0, 0, 0, 1, &report), 1);
    ASSERT_EQ(report.refusals.size(), 2u);
    EXPECT_EQ(report.refusals[0].strFile, "TW1000.TXT");
    EXPECT_EQ(report.refusals[0].strReason, "找不到數據檔案");
    EXPECT_EQ(report.refusals[1].strFile, "TW2330.TXT");
    EXPECT_EQ(report.refusals[1].nLine, 0);
    EXPECT_EQ(report.refusals[1].strReason, refusal);
    EXPECT_EQ(W().Stk("TW2330")->HisPosition(0), 0);  // no entry made in the day file
    EXPECT_EQ(report.nRefusedLines, 0);

    tagTXTDATA_FORMAT one;
    one.bMultiStk = true;
    one.bStkName = true;
    SetTxtDataFormats(one, {});
    WriteBytes(W().Path("all.txt"), Utf8ToCp950("2330 台積電 2008/01/03 10 11 9 10.5\r\n"
                                                "1101 台泥 2008/01/03 20 21 19 20.5\r\n"
                                                "2330 台積電 2008/01/04 10 11 9 10.5\r\n"
                                                "9999 無 2008/01/04 10 11 9 10.5\r\n"));
    // Starts an empty report; the refusals of the first import would otherwise still be in the
    // list compared next.
    report = {};
    EXPECT_EQ(ImportMultiStkText(kDay, W().Path("all.txt"), 0, 0, 0, &report), 1);
    // In the one-file text the same refusal is reported for each line of 2330, with its line
    // number. The good line between them is stored and the unknown code after them still gets its
    // own reason.
    EXPECT_EQ(RefusalsOf(report, "all.txt"), (Refusals{{1, refusal}, {3, refusal}, {4, "找不到股票9999"}}));
    EXPECT_EQ(W().Stk("TW2330")->HisPosition(0), 0);
    // 2 January came from the import by file and 3 January from this one, so the second import
    // added to the first.
    EXPECT_EQ(W().Stored("TW1101").size(), 2u);
}

// "覆蓋方式" hands the bars over to replace the span they cover: the stored days between the
// first and the last imported one go, the days around the span stay.
TEST_F(HisExchangeTest, OverwritingReplacesTheSpanTheTextCovers)
{
    for (const bool oneFile : {false, true}) {
        SCOPED_TRACE(oneFile ? "one file" : "a file per security");
        CExchangeWorld world;
        // Five stored days, 2, 3, 4, 7 and 8 January, all with close 1. The text brings 3 and 7
        // January, so 4 January lies inside the span without a line of its own and has to go.
        ASSERT_EQ(world.Save("TW1101", {Bar(Wall(2008, 1, 2), 1, 1), Bar(Wall(2008, 1, 3), 1, 1), Bar(Wall(2008, 1, 4), 1, 1),
                                        Bar(Wall(2008, 1, 7), 1, 1), Bar(Wall(2008, 1, 8), 1, 1)}),
                  5);
        const std::string lines = "2008/01/03 5 6 4 5.5\r\n2008/01/07 6 7 5 6.5\r\n";
        tagTXTDATA_FORMAT one;
        one.bMultiStk = oneFile;
        SetTxtDataFormats(one, {});
        if (oneFile) {
            WriteBytes(world.Path("all.txt"), "1101 2008/01/03 5 6 4 5.5\r\n1101 2008/01/07 6 7 5 6.5\r\n");
            EXPECT_EQ(ImportMultiStkText(kDay, world.Path("all.txt"), 0, 0, 0), 2);
        } else {
            WriteBytes(world.Path("TW1101.TXT"), lines);
            EXPECT_EQ(ImportHisTextFiles({world.Stk("TW1101")}, kDay, world.install.Path(), 0, 0, 0, 1), 2);
        }
        // Time and close together tell a replaced bar from one that stayed: the outer days keep 1,
        // the imported ones show 5.5 and 6.5.
        std::vector<std::pair<time32_t, float>> stored;
        for (const tagHISDATA& bar : world.Stored("TW1101")) stored.emplace_back(bar.time, bar.fClose);
        EXPECT_EQ(stored, (std::vector<std::pair<time32_t, float>>{
                              {Wall(2008, 1, 2), 1}, {Wall(2008, 1, 3), 5.5f}, {Wall(2008, 1, 7), 6.5f}, {Wall(2008, 1, 8), 1}}));
    }
}

TEST(HisTextFilePath, OnlyNamesInsideTheFolder)
{
    CTempInstall install;
    const std::string folder = install.Path();
    std::filesystem::create_directories(folder + "/sub");
    // The name TW9999 is as valid as TW2330; it is refused because the entry of that name in the
    // folder is a link leading out of it.
    std::filesystem::create_symlink("/tmp", folder + "/TW9999.TXT");
    // Dots are allowed inside a label, as in IFTF.TXF1, but not two in a row; separators of either
    // kind, blanks and an empty label are refused. An extension of six letters is refused too.
    const struct {
        const char* label;
        const char* ext;
        bool taken;
    } cases[] = {
        {"TW2330", "TXT", true}, {"TW1101+", "csv", true}, {"IFTF.TXF1", "TXT", true}, {"../x", "TXT", false},
        {"TW..", "TXT", false},  {"sub/TW1", "TXT", false}, {"a\\b", "TXT", false}, {"TW2330", "TXTXTX", false},
        {"TW2330", "T/X", false}, {"", "TXT", false},       {"TW 1", "TXT", false}, {"TW9999", "TXT", false},
    };
    for (const auto& c : cases) {
        // A refusal is an empty path, so callers must test for that before they open anything.
        // None of the accepted names exists as a file here: existence is not a condition.
        const std::string path = HisTextFilePath(folder, c.label, c.ext);
        EXPECT_EQ(!path.empty(), c.taken) << c.label << "." << c.ext;
        if (c.taken) EXPECT_EQ(path, folder + "\\" + c.label + "." + c.ext);
    }
}

// Extended day data: 13 values a day, of which a file carries the first N.
struct ExtDay {
    time32_t time;
    float value[13];
};

// Values run up from the base, so each position can be told apart: with base 50, value[2] is 52.
ExtDay Ext(time32_t t, float base)
{
    ExtDay day{t, {}};
    for (int i = 0; i < 13; ++i) day.value[i] = base + static_cast<float>(i);
    return day;
}

TEST_F(HisExchangeTest, ExtendedDataFiles)
{
    const std::vector<ExtDay> days = {Ext(Wall(2008, 1, 2), 1), Ext(Wall(2008, 1, 3), 100)};
    ASSERT_EQ(SaveHisData(*W().Stk("TW2330"), days.data(), 2, kExt, HIS_SAVE_REPLACE, 56, 0, 0, 0), 2);
    // The third argument is N, here 2, so each record in the file has 12 bytes: the time and the
    // first two values. The head has one field more than a bar file's, with N before the number of
    // securities.
    EXPECT_EQ(ExportExtDataFile(W().All(), W().Path("ext.qed"), 2, 0, 0), 2);
    std::string expected;
    Put<int>(expected, -34);
    Put<UINT>(expected, 512);
    Put<int>(expected, 2);
    Put<int>(expected, 1);
    PutText(expected, "TW2330", 18);
    Put<int>(expected, 2);
    for (const ExtDay& d : days) {
        Put<time32_t>(expected, d.time);
        Put<float>(expected, d.value[0]);
        Put<float>(expected, d.value[1]);
    }
    EXPECT_EQ(ReadBytes(W().Path("ext.qed")), expected);
    // The stored records have only 13 values, so N = 14 is refused and nothing is exported.
    EXPECT_EQ(ExportExtDataFile(W().All(), W().Path("ext.qed"), 14, 0, 0), 0);

    // Into 1101 after a block of 20,000 records that is passed over; the values after N stay.
    const std::vector<ExtDay> cement = {Ext(Wall(2008, 1, 3), 50)};
    ASSERT_EQ(SaveHisData(*W().Stk("TW1101"), cement.data(), 1, kExt, HIS_SAVE_REPLACE, 56, 0, 0, 0), 1);
    std::string bytes;
    Put<int>(bytes, -34);
    Put<UINT>(bytes, 512);
    Put<int>(bytes, 2);
    Put<int>(bytes, 2);
    PutText(bytes, "TW2330", 18);
    Put<int>(bytes, 20000);
    // 240000 bytes of filler that the import has to skip exactly; one byte too many or too few and
    // the label TW1101 behind it would not be found.
    bytes += std::string(20000 * 12, '\x01');
    PutText(bytes, "TW1101", 18);
    Put<int>(bytes, 1);
    Put<time32_t>(bytes, Wall(2008, 1, 3));
    Put<float>(bytes, 7);
    Put<float>(bytes, 8);
    WriteBytes(W().Path("in.qed"), bytes);
    EXPECT_EQ(ImportExtDataFile(W().Path("in.qed"), 0, 0, 0), 1);
    CHisDataBuf read;
    ASSERT_EQ(LoadDailyTableRecords(*W().Stk("TW1101"), kExt, read, false), 1);
    // The record is copied out of the buffer's bytes. 7 and 8 come from the file, and 52 is the
    // third value saved above, so the import merges into the day's record instead of replacing it.
    ExtDay merged;
    std::memcpy(&merged, read.GetAt(0), sizeof merged);
    EXPECT_EQ(merged.value[0], 7);
    EXPECT_EQ(merged.value[1], 8);
    EXPECT_EQ(merged.value[2], 52);

    // An N the 56-byte records cannot hold is refused.
    std::memcpy(bytes.data() + 8, "\x0E\0\0\0", 4);
    WriteBytes(W().Path("in.qed"), bytes);
    GetRecordingUiSink().Clear();
    EXPECT_EQ(ImportExtDataFile(W().Path("in.qed"), 0, 0, 0), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"檔案格式不對"});
}

// A record of the institutional investors' table (44 bytes).
struct Institutional {
    time32_t time;
    float value[10];
};

TEST_F(HisExchangeTest, DailyTableFiles)
{
    const std::vector<Institutional> records = {{Wall(2008, 1, 2), {1, 2}}, {Wall(2008, 1, 3), {3, 4}}};
    ASSERT_EQ(SaveHisData(*W().Stk("TW2330"), records.data(), 2, kInstitutional, HIS_SAVE_REPLACE, 44, 0, 0, 0), 2);
    EXPECT_EQ(ExportDailyTables(W().All(), kInstitutional, W().Path("gal.dat"), 0, 0), 2);
    std::string expected;
    Put<int>(expected, -51);
    Put<int>(expected, 256);
    Put<int>(expected, 1);  // the securities written, not those given
    // Labels have 12 bytes in this file, not the 18 of the bar files, so a block's head is 28
    // bytes long.
    PutText(expected, "TW2330", 12);
    PutText(expected, Utf8ToCp950("台積電"), 12);
    Put<int>(expected, 2);
    expected.append(reinterpret_cast<const char*>(records.data()), 2 * sizeof(Institutional));
    const std::string written = ReadBytes(W().Path("gal.dat"));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(ExportDailyTables(W().All(), kInstitutional, W().Path("late.dat"), MakeTime(20080201, 0),
                                MakeTime(20080202, 0)),
              0);

    // An unknown label's records are passed over exactly; the next block goes to 1101.
    std::string bytes = written.substr(0, 8);
    Put<int>(bytes, 2);
    // Offset 24 is 12 bytes of head and 12 of label, so the tail holds the name, count and records
    // that both blocks reuse. The explicit length of 12 keeps the zero bytes of the label.
    bytes += std::string("TW9999\0\0\0\0\0\0", 12) + written.substr(24);
    bytes += std::string("TW1101\0\0\0\0\0\0", 12) + written.substr(24);
    WriteBytes(W().Path("in.dat"), bytes);
    // Only the two records of 1101 are counted; those of the unknown label are not.
    EXPECT_EQ(ImportDailyTables(W().Path("in.dat"), 0, 0, 0), 2);
    CHisDataBuf read;
    EXPECT_EQ(LoadDailyTableRecords(*W().Stk("TW1101"), kInstitutional, read, false), 2);

    // Only the four kinds with their versions.
    for (const auto& [code, version] : {std::pair{-49, 256}, std::pair{-51, 257}, std::pair{-50, 256}}) {
        SCOPED_TRACE(code);
        std::string other = bytes;
        // Code and version are the first two ints, so only these 8 bytes differ from the file that
        // was imported just before.
        std::memcpy(other.data(), &code, 4);
        std::memcpy(other.data() + 4, &version, 4);
        WriteBytes(W().Path("other.dat"), other);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(ImportDailyTables(W().Path("other.dat"), 0, 0, 0), 0);
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{"檔案格式不對"});
    }
}

}  // namespace
