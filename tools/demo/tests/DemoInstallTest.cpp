/*
 * Makes a demo installation in a temporary folder and reads it back through the program's own
 * loaders, or byte by byte where a file's exact layout matters. The fixture writes a stand-alone
 * driver file, runs CDemoInstall on it and offers path, file and day-table readers; MakeDemo is
 * the usual first step, since nothing can be read before it. Expected securities come from the
 * simulated market's own lists, so the tests follow those lists when they grow. Tests share no
 * folder, but some program state is static or process-wide and is put back by hand.
 */
#include "DemoInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "SimSecurities.h"
#include "alerts/Alert.h"
#include "app/AppContext.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FormulaTree.h"
#include "formulas/editor/TranFmlDlg.h"
#include "formulas/FormulaType.h"
#include "foundation/FileHelpers.h"
#include "foundation/TimeHelpers.h"
#include "foundation/WholeFile.h"
#include "foundation/tests/TestFolder.h"
#include "DriverOptions.h"
#include "SimMarket.h"
#include "BaseObject/FinanceLoader.h"
#include "history/CompanyData.h"
#include "history/HisFileSet.h"
#include "history/HisStorageKinds.h"
#include "history/OldTickFile.h"
#include "history/Timestamp.h"
#include "quotedriver/DriverProtocol.h"
#include "storage/Storage.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"
#include "history/StkTickData.h"
#include "net/InfoMine.h"
#include "options/OptionRatesFile.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/ui/ListCtrl.h"
#include "quotelist/QuoteColumnTable.h"
#include "res/FormulaDialogRes.h"
#include "quotelist/SpListColumnManager.h"

namespace {

// Days since 1970 of a yyyymmdd name.
long DayNumber(const std::string& name)
{
    // For 20240301 the fields become year 124, month 2 and day 1, since tm counts years from 1900
    // and months from 0.
    const int value = std::stoi(name);
    std::tm tm{};
    tm.tm_year = value / 10000 - 1900;
    tm.tm_mon = value / 100 % 100 - 1;
    tm.tm_mday = value % 100;
    // Noon keeps the division on the named date for time zones up to half a day from UTC; local
    // midnight in Taipei would still be the day before in UTC.
    tm.tm_hour = 12;
    return static_cast<long>(std::mktime(&tm) / (24 * 60 * 60));
}

// Holds one test's folder and the steps the tests have in common. gtest builds a new fixture for
// each test, so a demo made in one is not there in the next.
class DemoInstallTest : public ::testing::Test {
protected:
    // The body runs before m_dir is destroyed, so the application folder is reset while the
    // temporary folder still exists, and the next test does not start with this one's.
    ~DemoInstallTest() override { SetAppDir(""); }
    std::string Path(const std::string& relative) const { return m_dir / relative; }
    // The ASSERT makes this a void function, and its failure leaves only this function, not the
    // test that called it.
    void PutDriver(const std::string& bytes) { ASSERT_TRUE(WriteWholeFile(m_dir / "driver.bin", bytes)); }
    // Builds a fresh context and installer for each call, as the demo program does, so a second
    // call on the same folder stands for a second start. The result goes back to the caller
    // instead of being asserted, because one test expects a failure.
    bool Make(std::string& error, bool& before)
    {
        CAppContext context;
        CDemoInstall demo(Path("demo"), Path("driver.bin"));
        const bool made = demo.Make(error);
        before = demo.WasMadeBefore();
        return made;
    }
    // A demo folder made on a fresh folder.
    void MakeDemo()
    {
        PutDriver("driver");
        std::string error;
        bool before = true;
        ASSERT_TRUE(Make(error, before)) << error;
    }
    // The day bars the demo stored for a security, from its market's day table (opened once).
    std::vector<stg::struKLINE> StoredDayBars(std::map<std::string, HisStorageMap>& tables, const tagSIM_SECURITY& security) const
    {
        // Indexing creates an empty map for a market met the first time; empty therefore means not
        // opened yet. The maps belong to the caller, so the table stays open for the market's next
        // security.
        HisStorageMap& map = tables[security.market];
        if (map.empty() && !OpenMarketStorage(map, security.market, Path("demo/DATA/") + security.market, DRV_FILE_DAY))
            ADD_FAILURE() << "no day table of " << security.market;
        // The function returns a value, so it cannot use ASSERT; it records a failure and goes on,
        // and the emptiness test keeps GetHisStorage from being asked for a table of an unopened
        // market.
        stg::ByteString bytes;
        if (map.empty() || !GetHisStorage(map, DRV_FILE_DAY)->ReadRange(security.code, bytes, 0, stg::kAllKeys))
            ADD_FAILURE() << "no day bars of " << security.code;
        // The stored bytes are the records laid end to end, so the division gives their number; a
        // remainder shorter than a record is not copied.
        std::vector<stg::struKLINE> bars(bytes.size() / sizeof(stg::struKLINE));
        if (!bars.empty()) std::memcpy(bars.data(), bytes.data(), bars.size() * sizeof(stg::struKLINE));
        return bars;
    }
    // The result of the read is not reported; a caller that depends on the file tests the text, as
    // the first test does with its list of files.
    std::string Read(const std::string& relative) const
    {
        std::string bytes;
        ReadWholeFile(Path(relative), bytes);
        return bytes;
    }

    CTestFolder m_dir;
};

// Runs the installer twice on one folder, with a changed setting and a changed driver in between,
// to tell what a later start keeps from what it replaces.
TEST_F(DemoInstallTest, TheFirstRunMakesTheInstallationAndLaterRunsOnlyRefreshTheDriver)
{
    PutDriver("driver one");
    std::string error;
    bool before = true;
    ASSERT_TRUE(Make(error, before)) << error;
    EXPECT_FALSE(before);
    for (const char* file : {"System/cfg/mkt_TW.xml", "System/cfg/mkt_TO.xml", "System/cfg/mkt_TF.xml",
                             "System/cfg/mkt_OP.xml", "System/SysFml.fal", "System/Option.ini", "User/default.lyt",
                             "User/registry.lwr"})
        EXPECT_FALSE(Read(std::string("demo/") + file).empty()) << file;
    // The driver's contracts of "OP" are options.
    EXPECT_NE(Read("demo/System/cfg/mkt_OP.xml").find("commo=\"1\" sector=\"1\" group=\"1\">\n<class regex=\".+\" id=\"1\" "
                                                    "name=\"選擇權\" type=\"選擇權\""),
              std::string::npos);
    // The driver is stored under a fixed name, whatever the source file was called.
    EXPECT_EQ(Read("demo/System/ZVSTKDRV.EXE"), "driver one");
    {
        // The block ends the library's life before the second run works on the same folder.
        CFormulaTree library;
        library.SetFolders(Path("demo/System/"), Path("demo/User/"));
        library.LoadFormulaFiles();
        // Formulas are looked up by name and type together, so a MACD of another type would not
        // satisfy this.
        for (const char* name : {"MA", "VOL", "MACD", "KDJ", "RSI", "OBV", "SAR"})
            EXPECT_NE(library.FindFormula(name, FML_INDICATOR), nullptr) << name;
        EXPECT_NE(library.FindFormula("收紅", FML_EXPLORATION), nullptr) << "for a formula alert";
        EXPECT_NE(library.FindFormula("MACROSS", FML_TRADESYSTEM), nullptr) << "for the trading-system windows";
    }

    // The user's changes stay; a changed driver comes in, an unchanged one is left alone.
    ASSERT_TRUE(WriteWholeFile(Path("demo/System/Option.ini"), "[System]\r\nAppName=mine\r\n"));
    PutDriver("driver two");
    // The order matters: both changes are on disk before this run, so the two checks below show
    // that the same run took the new driver and spared the settings.
    ASSERT_TRUE(Make(error, before)) << error;
    EXPECT_TRUE(before);
    EXPECT_EQ(Read("demo/System/ZVSTKDRV.EXE"), "driver two");
    EXPECT_EQ(Read("demo/System/Option.ini"), "[System]\r\nAppName=mine\r\n");
}

TEST_F(DemoInstallTest, VolumesAndMacdAreDrawnAsSticks)
{
    // A fatal failure inside MakeDemo returns only from MakeDemo; this macro ends the test as
    // well, so the checks do not run on a half-made folder.
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    CFormulaTree library;
    library.SetFolders(Path("demo/System/"), Path("demo/User/"));
    library.LoadFormulaFiles();
    // Line styles count from the style word STICK (2): COLORSTICK 3, VOLSTICK 4; 1 is a line.
    const struct {
        // Each row names a formula, one of its result lines and the style that line must have.
        // Plain lines of the same formulas are listed too, so that a style given to the whole
        // formula would fail.
        const char* formula;
        const char* line;
        int style;
    } styles[] = {
        {"VOL", "VOLUMES", 4}, {"VOL", "MAVOL1", 1}, {"MACD", "MACD", 3}, {"MACD", "DIF", 1},
    };
    for (const auto& s : styles) {
        const CFormula* formula = library.FindFormula(s.formula, FML_INDICATOR);
        ASSERT_NE(formula, nullptr);
        // Results are matched by name, so their order within the formula is free.
        const auto line = std::find_if(formula->m_aResults.begin(), formula->m_aResults.end(),
                                       [&](const auto& item) { return item->m_strName == s.line; });
        // Must be fatal: the next line dereferences the iterator.
        ASSERT_NE(line, formula->m_aResults.end()) << s.line;
        EXPECT_EQ((*line)->m_nLineStyle, s.style) << s.formula << " " << s.line;
    }
}

// The quote list of the demo's layout shows every column of the basic set, the moving ones
// (last price, change, volumes) standing after the day's reference prices.
TEST_F(DemoInstallTest, TheLayoutsQuoteListShowsTheBasicColumns)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    CSpListColumnManager columns;
    AddQuoteColumns(columns);
    // Adds up the widths of the default columns, looked up by id in the program's own column
    // table, so a widened column raises the demand on the layout by itself.
    int needed = 0;
    for (const int id : GetDefaultColumnOrder(0))
        needed += columns.GetColumn(columns.FindColumn(id)).width;
    // Allowance in pixels for what the window takes from the columns: columns of 900 in total need
    // a window at least 940 wide.
    constexpr int kFrameAndScrollBar = 40;
    CLayout layout;
    ASSERT_TRUE(layout.LoadFile(Path("demo/User/default.lyt")));
    const CLayoutItem* list = layout.GetItem(0);
    ASSERT_NE(list, nullptr);
    // Fixes that the layout's first item is the quote list, as the rectangle below would otherwise
    // measure another window.
    ASSERT_EQ(list->m_nKind, kLayoutQuoteList);
    // The normal position is the restored one, so the width holds for the window when it is not
    // maximized.
    const RECT& place = list->m_wp.rcNormalPosition;
    EXPECT_GE(place.right - place.left, needed + kFrameAndScrollBar);
}

// Each block of the markets' configurations lists securities of the simulated market, and no
// two share a name: the quote list's tabs show the name of the block chosen.
TEST_F(DemoInstallTest, EveryMarketBlockHasSecuritiesAndANameOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    // Declared outside the market loop, so a name used in two different markets counts as a
    // duplicate too.
    std::set<std::string> names;
    for (const char* market : GetSimMarkets()) {
        MKTCFG_V6 config;
        ASSERT_TRUE(config.Load(Read(std::string("demo/System/cfg/mkt_") + market + ".xml"))) << market;
        // One counter for each block of this market, at the same index as the block.
        std::vector<int> members(config.m_blocks.size(), 0);
        for (const tagSIM_SECURITY& s : GetSimSecurities()) {
            if (std::string(s.market) != market)
                continue;
            // The class is found from the code and the class text together; the first part of the
            // binding is used as the block's index.
            const ClassBinding binding = config.FindClass(s.code, s.classText);
            // Stops the test on a security without a class: a negative index turned into size_t
            // would reach far outside the counters.
            ASSERT_GE(binding.first, 0) << market << " " << s.code;
            ++members[static_cast<std::size_t>(binding.first)];
        }
        for (std::size_t i = 0; i < config.m_blocks.size(); ++i) {
            EXPECT_GT(members[i], 0) << market << " " << config.m_blocks[i].m_name;
            // The set's insert reports false when the name is already there, which marks the
            // second block of that name.
            EXPECT_TRUE(names.insert(config.m_blocks[i].m_name).second) << config.m_blocks[i].m_name;
        }
    }
}

// The market radar runs from the first start on the stock blocks of both stock markets.
TEST_F(DemoInstallTest, TheMarketRadarWatchesTheStockBlocks)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    const std::string options = Read("demo/System/Option.ini");
    const std::size_t section = options.find("[Radar]");
    ASSERT_NE(section, std::string::npos);
    // The search starts at the section's heading, so the same key in an earlier section does not
    // count.
    EXPECT_NE(options.find("AutoRun=1", section), std::string::npos);
    // The key must come before the next heading. When this is the last section, find returns npos,
    // the largest value, and the comparison still holds.
    EXPECT_LT(options.find("AutoRun=1", section), options.find("[", section + 1));
    // Type, version, two blocks of 80 bytes, no last hit and no hits.
    std::string expected("\xE9\xFF\xFF\xFF\x03\x01\x00\x00\x02\x00\x00\x00", 12);
    for (const char* name : {"上市股票", "上櫃股票"}) {
        // Four characters of two bytes each in code page 950 give 8 bytes, and the resize fills
        // the field with 72 zeros.
        std::string field = Utf8ToCp950(name);
        field.resize(80, '\0');
        expected += field;
    }
    expected += std::string(8, '\0');
    // Compares the whole file, 12 + 2 * 80 + 8 = 180 bytes, so a shifted field or a surplus byte
    // fails as well.
    EXPECT_EQ(Read("demo/User/Radar.RDR"), expected);
}

// Three price alerts wait in the alert set, each at its stock's opening price from both sides.
TEST_F(DemoInstallTest, TheAlertSetHoldsAPriceAlertForEachOfThreeStocks)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    CAlert alerts;
    ASSERT_EQ(alerts.Load(Path("demo/User/"), {}), 1);
    // The name and the one price a row expects; the price is checked against both of the
    // condition's limits.
    struct tagALERT {
        const char* name;
        float price;
    };
    const tagALERT expected[] = {{"台積電價格預警", 1000}, {"聯發科價格預警", 1300}, {"鴻海價格預警", 180}};
    // Must be fatal, because the loop dereferences conditions 0 to 2.
    ASSERT_EQ(alerts.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const CAlertCondition& condition = *alerts.GetCondition(i);
        EXPECT_EQ(condition.m_strName, expected[i].name);
        EXPECT_EQ(condition.m_nKind, ALERT_PRICE);
        // Exact comparison of floats works here: these whole prices have no rounding in a float.
        EXPECT_EQ(condition.m_fValues[0], expected[i].price) << condition.m_strName;
        EXPECT_EQ(condition.m_fValues[1], expected[i].price) << condition.m_strName;
        // Equality and not a bit test: a further flag set on the alert would fail too.
        EXPECT_EQ(condition.GetFlags(), static_cast<UINT>(ALERT_FLAG_SOUND | ALERT_FLAG_POPUP | ALERT_FLAG_LOG));
    }
}

// The custom-index market has an index to show: a user index over four stocks.
TEST_F(DemoInstallTest, TheBlockFolderHoldsAUserIndexOverFourStocks)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    // The file is searched as raw bytes, so the Chinese name is converted to code page 950 first;
    // the member codes are ASCII and the same in both encodings. A member is its market followed
    // by its code, as TW and 2330.
    const std::string bytes = Read("demo/StkBlock/AA01.CBK");
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.find(Utf8ToCp950("電子權值")), std::string::npos);
    for (const char* member : {"TW2303", "TW2317", "TW2330", "TW2454"}) EXPECT_NE(bytes.find(member), std::string::npos) << member;
}

// The index analysis opens on the TAIEX over the listed stocks: one definition, weighted by the
// floating lots, with the file's default settings.
TEST_F(DemoInstallTest, TheIndexAnalysisFileHoldsTheTaiexOverTheListedStocks)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    const std::string bytes = Read("demo/User/IDXANA.IAD");
    std::string expected;
    // Appends the four bytes of an int as they lie in memory, so the expected text has the byte
    // order of the machine the test runs on.
    const auto int32 = [&expected](int v) { expected.append(reinterpret_cast<const char*>(&v), 4); };
    for (const int v : {-28, 0x200, 0, 30, 1000, 1, 0}) int32(v);
    // The code's 8 characters and 10 zeros make a field of 18 bytes.
    expected += std::string("TW1A0001") + std::string(10, '\0');
    const std::string block = Utf8ToCp950("上市股票");
    // The block name has no padding but a length byte before it: 8 for these four two-byte
    // characters. The whole file is then 28 + 18 + 1 + 8 = 55 bytes.
    expected += static_cast<char>(block.size()) + block;
    EXPECT_EQ(bytes, expected);
}

// The options board's list is read at start-up, before the driver runs: the first start finds it.
TEST_F(DemoInstallTest, TheDataFolderHoldsTheOptionRatesWithTheBoardsReferences)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    COptionRatesFile file;
    ASSERT_TRUE(file.Parse(Read("demo/DATA/rates.xml"))) << file.GetError();
    // Must be fatal, since the first product is taken by reference below; the reference is good as
    // long as file lives.
    ASSERT_EQ(file.GetBoardProducts().size(), 1u);
    const tagOPTION_BOARD_PRODUCT& txo = file.GetBoardProducts()[0];
    EXPECT_EQ(txo.strProduct, "TXO");
    // The board's two references are the index first and the future second; the product list
    // further down names the future alone as the underlying.
    EXPECT_EQ(txo.aReferences[0], "TW1A0001");
    EXPECT_EQ(txo.aReferences[1], "TFTXF1");
    ASSERT_EQ(file.GetProducts().size(), 1u);
    EXPECT_EQ(file.GetProducts()[0].strUnderlying, "TFTXF1");
}

// The formula browser opens on the installation's formula folder, which holds formulas to import.
TEST_F(DemoInstallTest, TheFormulaBrowserListsAFileOfFormulas)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    // Both folders are static and outlive a dialog. Cleared here, they make the browser choose its
    // starting folder itself instead of taking one left by another test.
    CTranFmlDlg::SourceFolder().clear();
    CTranFmlDlg::TargetFolder().clear();
    // Opened modeless, so the test goes on and can read the lists; a modal dialog would wait for a
    // user.
    CTranFmlDlg browser;
    ASSERT_TRUE(browser.CreateModeless(TRUE));
    ASSERT_EQ(browser.GetEntries().size(), 1u);
    auto& formulas = *static_cast<CListCtrl*>(browser.GetDlgItem(IDC_TRAN_FORMULAS));
    std::vector<std::string> names;
    for (int i = 0; i < formulas.GetItemCount(); ++i)
        names.push_back(formulas.GetItemText(i, 0));
    // Vectors compare in order, so this fixes the sequence shown as well as the four names.
    EXPECT_EQ(names, (std::vector<std::string> {"BIAS", "BOLL", "CCI", "WR"}));
    browser.DestroyModeless();
    // Cleared again so that a later test does not inherit a path into this test's folder, which is
    // gone by then.
    CTranFmlDlg::SourceFolder().clear();
    CTranFmlDlg::TargetFolder().clear();
}

// Finds the recorded files by extension in each market's data folder, then opens them with the
// reader of history recall, so both the naming and the content are covered.
TEST_F(DemoInstallTest, HistoryRecallHasTwoRecordedDaysOfEveryMarket)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    const int today = TimeToDateInt(Time32Now(), 1);
    for (const char* market : {"TW", "TO", "TF"}) {
        SCOPED_TRACE(market);
        std::vector<std::string> days;
        for (const auto& item : std::filesystem::directory_iterator(Path("demo/DATA/") + market))
            if (item.path().extension() == ".QRT") days.push_back(item.path().stem().string());
        ASSERT_EQ(days.size(), 2u);
        for (const std::string& day : days) {
            // The file name is the date, and yyyymmdd numbers sort as dates do, so a plain
            // comparison shows that the day is past.
            EXPECT_LT(std::stoi(day), today);
            COldTickFile file;
            std::string reason;
            ASSERT_TRUE(file.Open(Path("demo/DATA/") + market + "/" + day + ".QRT", &reason)) << reason;
            const auto slots = file.GetSlots();
            ASSERT_FALSE(slots.empty());
            CStkTickData ticks(0);
            // The largest possible time sets no upper limit on the ticks read. The failure must be
            // fatal, as ticks[0] is used next.
            ASSERT_GT(file.ReadTicks(slots.front().first, ticks, std::numeric_limits<time32_t>::max(), &reason), 100) << reason;
            // The ticks lie in their day, in time order.
            EXPECT_EQ(TimeToDateInt(ticks[0].time, 1), std::stoi(day));
            // The tick record is packed: compare copies of its times.
            for (int i = 1; i < ticks.GetCount(); ++i) {
                // gtest takes its operands by reference, which a packed field cannot properly
                // give. Equal times are allowed, since several ticks may fall in one second.
                const time32_t before = ticks[i - 1].time, after = ticks[i].time;
                ASSERT_LE(before, after);
            }
        }
    }
}

// Screening and back-tests read the day tables before any chart has asked the driver.
TEST_F(DemoInstallTest, EverySecurityHasAYearOfDayBarsBeforeTheDayPlayed)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    // The key of today at time 0, which the bars of earlier days all lie below.
    const LONGLONG today = MakeTimestamp(TimeToDateInt(Time32Now(), 1), 0);
    // Built here from the default seed to list the securities; the bars themselves are read from
    // the demo's files.
    const CSimMarket market(kDefaultSimSeed);
    std::map<std::string, HisStorageMap> tables;
    for (int sec = 0; sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        SCOPED_TRACE(security.code);
        const std::vector<stg::struKLINE> bars = StoredDayBars(tables, security);
        // A year of trading days, weekends and holidays left out.
        EXPECT_GT(bars.size(), 200u);
        // Fifty-two weeks of five weekdays make 260, so a table with weekend bars in it, near 365,
        // fails.
        EXPECT_LT(bars.size(), 262u);
        LONGLONG before = 0;
        for (const stg::struKLINE& bar : bars) {
            // The record is packed: compare copies of its fields.
            const LONGLONG key = bar.key;
            const LONG open = bar.open, high = bar.high, low = bar.low, close = bar.close;
            // Strictly rising keys rule out a day stored twice as well as days out of order; the
            // start at 0 also demands a positive first key.
            ASSERT_GT(key, before);
            ASSERT_LT(key, today);
            ASSERT_LE(low, std::min(open, close));
            ASSERT_GE(high, std::max(open, close));
            before = key;
        }
    }
}

// A security's day volumes differ across its year, and the days that moved most traded most.
TEST_F(DemoInstallTest, DayVolumesDifferAcrossTheYearWithTheDaysMove)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    const CSimMarket market(kDefaultSimSeed);
    std::map<std::string, HisStorageMap> tables;
    for (int sec = 0; sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        SCOPED_TRACE(security.code);
        std::vector<std::pair<double, double>> days;  // |move| against the close before, volume
        // Zero means no close yet: the first bar only sets it and yields no pair, so 245 bars give
        // 244 moves. It also keeps zero out of the division.
        LONG before = 0;
        for (const stg::struKLINE& bar : StoredDayBars(tables, security)) {
            const LONG close = bar.close;
            const LONGLONG volume = bar.volume;
            // The logarithm gives a rise and the fall that undoes it the same size: 100 to 102 and
            // 102 to 100 are both about 0.0198.
            if (before > 0) days.emplace_back(std::abs(std::log(static_cast<double>(close) / before)), static_cast<double>(volume));
            before = close;
        }
        // Must be fatal, as the mean and the quarters below need days to work on.
        ASSERT_GT(days.size(), 200u);
        double sum = 0, squares = 0;
        for (const auto& day : days) {
            sum += day.second;
            squares += day.second * day.second;
        }
        const double mean = sum / static_cast<double>(days.size());
        // Mean of the squares less the square of the mean: volumes 80 and 120 have mean 100 and
        // 10400 - 10000 = 400, a deviation of 20.
        const double deviation = std::sqrt(squares / static_cast<double>(days.size()) - mean * mean);
        // Divided by the mean, the spread is free of the security's size, so one limit serves
        // heavily and thinly traded ones. The 80 and 120 above give exactly 0.2, which is not
        // enough.
        EXPECT_GT(deviation / mean, 0.2) << "volumes vary from day to day";
        // Pairs sort by their first member, so the days now run from the smallest move to the
        // largest.
        std::sort(days.begin(), days.end());
        // With 244 days a quarter is 61: calm takes places 0 to 60 and busy places 243 down to
        // 183. Both add the same number of days, so their sums compare as averages would.
        const std::size_t quarter = days.size() / 4;
        double calm = 0, busy = 0;
        for (std::size_t i = 0; i < quarter; ++i) {
            calm += days[i].second;
            busy += days[days.size() - 1 - i].second;
        }
        EXPECT_GT(busy, calm * 1.3) << "the quarter of largest moves against the quarter of smallest";
    }
}

// Walks the news tree as it lies on disk: a folder for each day, in it one for each source, in
// that the text files.
TEST_F(DemoInstallTest, TheNewsFolderHoldsTwoDaysOfTwoSources)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    std::vector<std::string> days;
    for (const auto& day : std::filesystem::directory_iterator(Path("demo/News"))) {
        days.push_back(day.path().filename().string());
        std::vector<std::string> sources;
        for (const auto& source : std::filesystem::directory_iterator(day.path())) {
            sources.push_back(source.path().filename().string());
            for (const auto& file : std::filesystem::directory_iterator(source.path())) {
                std::string bytes;
                ASSERT_TRUE(ReadWholeFile(file.path().string(), bytes));
                EXPECT_FALSE(bytes.empty());
                // Code page 950 text, as the news files of the feed are.
                EXPECT_EQ(Utf8ToCp950(Cp950ToUtf8(bytes)), bytes) << file.path();
                // Plain ASCII would pass the round trip above unchanged; a difference from its
                // UTF-8 form proves that the text holds Chinese characters.
                EXPECT_NE(bytes, Cp950ToUtf8(bytes)) << file.path();
            }
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(sources.begin(), sources.end());
        EXPECT_EQ(sources, (std::vector<std::string>{"上市", "券商"})) << day.path();
    }
    // Names of the form yyyymmdd sort as text in date order, which makes days[1] the later day.
    std::sort(days.begin(), days.end());
    ASSERT_EQ(days.size(), 2u);
    const int played = std::stoi(days[1]);
    // Day numbers are compared, not the dates as integers: 20240229 and 20240301 are one day apart
    // but differ by 72.
    EXPECT_EQ(DayNumber(days[0]), DayNumber(days[1]) - 1);
    EXPECT_LE(played, TimeToDateInt(Time32Now(), 1));
}

TEST_F(DemoInstallTest, TheInformationFolderHoldsItemsOfTwoStocksOnWeekdaysBeforeTheDayPlayed)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    const std::map<std::string, int> counts = {{"TW2330", 3}, {"TW2317", 2}};
    for (const auto& [label, count] : counts) {
        // A new reader for each stock, so that entries of the first cannot be counted for the
        // second.
        CInfoMine mine;
        mine.SetRoots(Path("demo/StkInfo").c_str(), nullptr);
        ASSERT_TRUE(mine.Open(label, MINE_INFO)) << label;
        // Must be fatal: the loop runs to the expected count, not to the one found.
        ASSERT_EQ(mine.GetCount(), count) << label;
        for (int i = 0; i < count; ++i) {
            const time32_t t = mine.GetEntry(i).rec.tInfo;
            std::tm local{};
            ASSERT_TRUE(LocalTime32(t, &local));
            // tm_wday counts from Sunday, so 0 and 6 are the two weekend days.
            EXPECT_NE(local.tm_wday, 0) << label << " " << i;
            EXPECT_NE(local.tm_wday, 6) << label << " " << i;
            // Hour and minute joined in one number: 10:30 becomes 1030.
            EXPECT_EQ(local.tm_hour * 100 + local.tm_min, 1030) << label << " " << i;
            EXPECT_LT(t, Time32Now());
            EXPECT_GT(t, Time32Now() - 20 * 86400) << "days just before the one played";
            EXPECT_EQ(static_cast<int>(mine.GetEntry(i).nKind), MINE_INFO);
            // Loads the item's text, which GetText then returns; the order of the two calls
            // matters.
            ASSERT_TRUE(mine.ReadTextAt(i));
            EXPECT_FALSE(mine.GetText().empty());
        }
    }
}

// Reads the last record of both tables for each stock and checks it against the simulated
// security, so the profile, the report and the quotes agree with one another.
TEST_F(DemoInstallTest, EveryStockHasACompanyRecordAndAFinanceReport)
{
    ASSERT_NO_FATAL_FAILURE(MakeDemo());
    std::map<std::string, HisStorageMap> tables;
    std::map<std::string, std::unique_ptr<stg::CTSStorage>> reports;
    int stocks = 0;
    for (const tagSIM_SECURITY& security : GetSimSecurities()) {
        if (security.kind != SIM_STOCK) continue;
        SCOPED_TRACE(security.code);
        ++stocks;
        const std::string folder = Path("demo/DATA/") + security.market;
        HisStorageMap& map = tables[security.market];
        // An empty map marks a market not met before. Both of its tables are opened in this one
        // step, so reports has an entry wherever the map is filled.
        if (map.empty()) {
            ASSERT_TRUE(OpenMarketStorage(map, security.market, folder, kKindStkBasic));
            reports[security.market] = std::make_unique<stg::CTSStorage>();
            ASSERT_TRUE(reports[security.market]->Open(folder + "/" + kFinanceTableFile, security.market,
                                                       kFinanceTableKind, 0, false, true));
        }
        stg::ByteString bytes;
        ASSERT_TRUE(GetHisStorage(map, kKindStkBasic)->ReadLast(security.code, bytes, 1));
        // The size must be right before the memcpy, which copies a whole record whatever the
        // string holds.
        ASSERT_EQ(bytes.size(), sizeof(tagCOMPANY_DATA));
        tagCOMPANY_DATA company;
        std::memcpy(&company, bytes.data(), sizeof company);
        EXPECT_EQ(ReadCp950Field(company.szCode), security.code);
        EXPECT_EQ(ReadCp950Field(company.szShortName), security.name);
        // Listed stocks "0" "01", over-the-counter ones "1" "20": both kinds have a profile.
        const bool listed = std::string(security.market) == "TW";
        EXPECT_EQ(ReadCp950Field(company.szMarketFlag), listed ? "0" : "1");
        EXPECT_EQ(ReadCp950Field(company.szTypeCode), listed ? "01" : "20");
        // The business text names another stock of the demo, for the text view to mark.
        const std::string business = ReadCp950Field(company.szBusiness);
        const std::size_t peer = business.find("同業：");
        ASSERT_NE(peer, std::string::npos) << business;
        // find gives a byte position, so the marker's length in bytes is added to it; the rest of
        // the text must be the name and the closing full stop, nothing more.
        const std::string peerName = business.substr(peer + std::string("同業：").size());
        EXPECT_TRUE(std::any_of(GetSimSecurities().begin(), GetSimSecurities().end(),
                                [&](const tagSIM_SECURITY& other) {
                                    // Wrapping one side in std::string compares the codes by
                                    // content; a stock naming itself as its peer does not count.
                                    return other.code != std::string(security.code) &&
                                           peerName == std::string(other.name) + "。";
                                }))
            << business;

        // A read appends to what the string holds.
        stg::ByteString stored;
        ASSERT_TRUE(reports[security.market]->ReadLast(security.code, stored, 1));
        ASSERT_EQ(stored.size(), sizeof(stg::struFINANCE));
        stg::struFINANCE report;
        std::memcpy(&report, stored.data(), sizeof report);
        // Copies out of the packed record, since the checks take references. The report's values
        // are known by index: 33 is the earnings, 19 the capital.
        const LONGLONG key = report.key, eps = report.value[33], capital = report.value[19];
        EXPECT_LT(key, MakeTimestamp(TimeToDateInt(Time32Now(), 1), 0));
        // The earnings give a price-earnings ratio of 15 at the base price (in hundredths).
        EXPECT_NEAR(static_cast<double>(eps), security.nBasePrice / 15.0, 1.0);
        EXPECT_GT(capital, 0);
        // The floating lots the sector figures and the index weights read: the whole capital,
        // 0.2 % of it trading on a usual day.
        EXPECT_EQ(report.value[0], capital * 100 / 1000);
        // 0.2 % is one part in 500. A capital of 1,000,000 gives 100,000 lots by the check above,
        // which fits a daily volume of 200.
        EXPECT_EQ(report.value[0], security.nDailyVolume * 500);
    }
    // Shows that the loop did check stocks; a list without any would otherwise pass.
    EXPECT_GT(stocks, 30);
}

TEST_F(DemoInstallTest, ADriverLargerThanASettingsFileIsCopiedWhole)
{
    // A debug or sanitizer build of the driver passes the 64 MB a settings file may have.
    std::string driver((65u << 20), 'd');
    // The ending differs from the filler, so a copy that lost its last bytes cannot pass for a
    // whole one.
    driver += "end";
    PutDriver(driver);
    std::string error;
    bool before = true;
    ASSERT_TRUE(Make(error, before)) << error;
    std::string copied;
    ASSERT_TRUE(ReadWholeFile(Path("demo/System/ZVSTKDRV.EXE"), copied, driver.size()));
    // Compares inside EXPECT_TRUE so that a failure prints the two sizes and not 65 MB of text.
    EXPECT_TRUE(copied == driver) << copied.size() << " bytes copied of " << driver.size();
}

TEST_F(DemoInstallTest, AMissingDriverIsAClearError)
{
    // No PutDriver comes first, so the path handed to the installer names a file that does not
    // exist.
    std::string error;
    bool before = false;
    EXPECT_FALSE(Make(error, before));
    EXPECT_NE(error.find("driver"), std::string::npos) << error;
}

}  // namespace
