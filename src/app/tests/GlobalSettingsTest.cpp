/*
 * Exercises how the program's settings are started, checked and saved, against a registry store
 * kept in the test's own folder. A test first writes the values an earlier run would have left,
 * then calls InitGlobalSettings, and finally looks at both the store and the shared settings
 * object, because a start loads values and also writes back repaired ones. The stored build number
 * decides which upgrade steps run, so tests about other matters store the current build first. A
 * second run is imitated by ResetSettingsObjects followed by another InitGlobalSettings. The range
 * checks are also tried directly on separate settings objects, without the store.
 */
#include "app/GlobalSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "InstallationTest.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStartup.h"
#include "foundation/BCGPRegImpl.h"
#include "platform/sys/RegistryStore.h"

namespace {

// A "ChartPrint" value laid out by hand: the footer, six integers at 256, the ratio at 280 and
// four integers at 284.
std::vector<BYTE> PrintBlock(const std::string& footer, std::array<std::int32_t, 6> head, float ratio,
                             std::array<std::int32_t, 4> tail)
{
    // The parts fill the record without gaps: 256 bytes of footer, 24 of integers, 4 for the ratio
    // and 16 for the last integers make 300. Starting from zeros pads a short footer, which
    // matters because whole records are compared byte for byte.
    std::vector<BYTE> block(300, 0);
    std::memcpy(block.data(), footer.data(), std::min<size_t>(footer.size(), 256));
    std::memcpy(block.data() + 256, head.data(), sizeof head);
    std::memcpy(block.data() + 280, &ratio, sizeof ratio);
    std::memcpy(block.data() + 284, tail.data(), sizeof tail);
    return block;
}

// Adds an open settings store to the installation folder, with helpers that read values back and
// helpers that plant values before a start.
class GlobalSettingsTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        // The base step sets the application folder and clears the recorded messages, so it comes
        // before anything of the settings is touched.
        CInstallationTest::SetUp();
        ASSERT_TRUE(OpenSettingsStore(m_dir.Path(), m_store));
    }

    // The readers use EXPECT because gtest's ASSERT macros work only in functions returning void.
    // After a failed read the test therefore runs on, and callers assert the block's size before
    // they rely on its offsets.
    std::vector<BYTE> Block(const char* key, const char* name)
    {
        std::vector<BYTE> data;
        EXPECT_TRUE(m_store.ReadBinary(key, name, data)) << name;
        return data;
    }
    // Copies the value out instead of casting a pointer, so the offset needs no alignment. An
    // offset too near the end gives T's zero value, so a short block fails a comparison instead of
    // being read past its end.
    template <typename T>
    static T At(const std::vector<BYTE>& block, size_t offset)
    {
        T value{};
        if (offset + sizeof(T) <= block.size())
            std::memcpy(&value, block.data() + offset, sizeof(T));
        return value;
    }
    std::string Text(const char* key, const char* name)
    {
        std::string value;
        EXPECT_TRUE(m_store.ReadString(key, name, value)) << name;
        return value;
    }
    DWORD Number(const char* key, const char* name)
    {
        DWORD value = 0;
        EXPECT_TRUE(m_store.ReadDWORD(key, name, value)) << name;
        return value;
    }
    // Makes the store look as if the given build had run before. It has to be called ahead of
    // InitGlobalSettings, which reads this value to choose its upgrade steps. An ASSERT failing in
    // here leaves just this helper, and the calling test goes on.
    void StoreBuild(const char* build)
    {
        ASSERT_TRUE(m_store.CreateKey(kSystemKey));
        ASSERT_TRUE(m_store.WriteString(kSystemKey, "Build", build));
    }
    // The size is in bytes, so callers pass sizeof of the whole array and can plant blocks that
    // are deliberately too short or too long.
    void StoreBlock(const char* name, const void* data, size_t size)
    {
        ASSERT_TRUE(m_store.CreateKey(kSettingsKey));
        ASSERT_TRUE(m_store.WriteBinary(kSettingsKey, name, static_cast<const BYTE*>(data), size));
    }

    CRegistryStore m_store;
};

// Nothing is planted here, so whatever the store holds after the start was written by
// InitGlobalSettings itself.
TEST_F(GlobalSettingsTest, AFirstStartWritesEveryDefault)
{
    InitGlobalSettings(m_dir.Path(), m_store);
    // The earlier build is remembered apart from the stored one: it stays empty on a first start
    // although "Build" has been written by the time it is checked below.
    EXPECT_EQ(Settings().PreviousBuild, "");

    EXPECT_EQ(Text(kSystemKey, "AppPath"), m_dir.Path());
    EXPECT_EQ(Number(kSystemKey, "ProductID"), 61u);
    EXPECT_EQ(Text(kSystemKey, "Product"), CGlobalSettings::kProduct);
    EXPECT_EQ(Text(kSystemKey, "Version"), "5.2");
    EXPECT_EQ(Text(kSystemKey, "Build"), "230612");
    EXPECT_EQ(Number(kSystemKey, "AutoStkDrv"), 1u);
    EXPECT_EQ(Number(kSystemKey, "QueryStkDrv"), 1u);
    EXPECT_EQ(Number(kSystemKey, "DataSysType"), 0u);
    EXPECT_EQ(Text(kSystemKey, "DataSysPath"), m_dir.Path());
    EXPECT_EQ(Text(kSystemKey, "SplitMinsByHourParams"), "");
    EXPECT_TRUE(m_store.KeyExists(kMarketsKey));

    EXPECT_EQ(Number(kSettingsKey, "NumCharts"), 3u);
    EXPECT_EQ(Text(kSettingsKey, "Charts"), "MA;VOL;KDJ;RSI;MACD;ARBR;DMI;CCI;OBV");
    // From offset 16 the block holds rows of nine floats, 36 bytes each, the first row for two
    // panes. Row 7 is thus for nine panes, and its ninth float lies at 16 + 252 + 32 = 300. Eight
    // rows end at 16 + 288 = 304, where integers follow again.
    const std::vector<BYTE> splitter = Block(kSettingsKey, "SplitterPos");
    ASSERT_EQ(splitter.size(), 328u);
    EXPECT_EQ(At<std::int32_t>(splitter, 0), 200);
    EXPECT_EQ(At<std::int32_t>(splitter, 8), 1);
    EXPECT_EQ(At<float>(splitter, 16), 1.0f);        // two panes: main 1.0, indicator 0.3, then 1.0
    EXPECT_EQ(At<float>(splitter, 20), 0.3f);
    EXPECT_EQ(At<float>(splitter, 24), 1.0f);
    EXPECT_EQ(At<float>(splitter, 16 + 36 * 7 + 32), 0.15f);  // nine panes
    EXPECT_EQ(At<std::int32_t>(splitter, 304), 100);
    EXPECT_EQ(At<std::int32_t>(splitter, 312), 200);
    const std::vector<BYTE> multiDay = Block(kSettingsKey, "MultiDayOption");
    ASSERT_EQ(multiDay.size(), 112u);
    EXPECT_EQ(At<std::int32_t>(multiDay, 8), 2);
    EXPECT_EQ(At<std::int32_t>(multiDay, 32), 45);
    EXPECT_EQ(Block(kSettingsKey, "ChartAxisOption").size(), 20u);
    // 280 bytes are 70 floats, so slot 69 is the last one. The second block has 240 bytes, or 60
    // slots.
    const std::vector<BYTE> options = Block(kSettingsKey, "OptionValues");
    ASSERT_EQ(options.size(), 280u);
    EXPECT_FLOAT_EQ(At<float>(options, 4 * 1), 0.1425f);
    EXPECT_FLOAT_EQ(At<float>(options, 4 * 69), 100.0f);
    const std::vector<BYTE> options2 = Block(kSettingsKey, "OptionValues2");
    ASSERT_EQ(options2.size(), 240u);
    EXPECT_FLOAT_EQ(At<float>(options2, 4 * 42), 250.0f);
    // These slots hold 1 after a first start. With the current build already stored, a stored 0 in
    // slot 46 is left alone, as TheCurrentBuildClearsNothing checks.
    for (int slot : {46, 47, 48})
        EXPECT_FLOAT_EQ(At<float>(options2, 4 * slot), 1.0f) << slot;
    EXPECT_EQ(Block(kSettingsKey, "ChartPrint"), PrintBlock({}, {15, 10, 10, 10, 0, 3}, 1.333f, {0, 1, 1, 0}));

    EXPECT_EQ(Settings().MultiDayOption.nMultiSeconds, 30);  // 0 is out of range
    EXPECT_EQ(Markets().Infos.back().strCode, "UI");
    // The start also creates the data folders of the markets, down to their subfolders.
    EXPECT_TRUE(std::filesystem::is_directory(Path("DATA/TD/F10")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("DATA/UI/NOTE")));
}

// A block shorter than expected is used as far as it goes: 25 floats cover slots 0 to 24, and the
// slots after them keep their defaults. The start then writes all 70 slots back.
TEST_F(GlobalSettingsTest, AShortOptionBlockKeepsItsSlotsAndIsRewrittenWhole)
{
    StoreBuild("230612");
    // Each slot holds its own number plus one, so values read from a shifted position would show:
    // slot 13 must give 14 and slot 24, the last one stored, 25.
    float stored[25];
    for (int i = 0; i < 25; ++i)
        stored[i] = static_cast<float>(i + 1);
    StoreBlock("OptionValues", stored, sizeof stored);
    InitGlobalSettings(m_dir.Path(), m_store);
    const std::vector<BYTE> block = Block(kSettingsKey, "OptionValues");
    ASSERT_EQ(block.size(), 280u);
    EXPECT_FLOAT_EQ(At<float>(block, 4 * 13), 14.0f);
    EXPECT_FLOAT_EQ(At<float>(block, 4 * 24), 25.0f);
    EXPECT_FLOAT_EQ(At<float>(block, 4 * 29), 20.0f);  // the default beyond the stored bytes
    EXPECT_FLOAT_EQ(Settings().OptionValues[13], 14.0f);
    EXPECT_FLOAT_EQ(Settings().OptionValues[40], 130.0f);
}

// Build 71100 is older than the upgrade steps checked here. As text it would sort after "120510",
// so comparing builds as strings would make the refresh check below fail.
TEST_F(GlobalSettingsTest, AnOldBuildResetsMarketKeysAndRewritesTheDefinitions)
{
    StoreBuild("71100");
    // The workspace gets both a subkey and a value of its own, because the reset has to remove
    // both kinds of content.
    const std::string workspace = kWorkspaceKey;
    ASSERT_TRUE(m_store.CreateKey(workspace + "\\Pane"));
    ASSERT_TRUE(m_store.WriteDWORD(workspace, "Skin", 2));
    // Two market keys are planted to show that the reset is selective: TW has to go while TD
    // stays.
    for (const char* code : {"TW", "TD"})
        ASSERT_TRUE(m_store.CreateKey(std::string(kMarketsKey) + "\\" + code));
    // 700 lies below the ceiling of 1000 that the next test shows for this slot, so the range
    // check does not explain the 250 expected below. It has to come from the upgrade step.
    float refresh[kOptionSlots2] = {};
    refresh[42] = 700;
    StoreBlock("OptionValues2", refresh, sizeof refresh);

    InitGlobalSettings(m_dir.Path(), m_store);
    EXPECT_EQ(Settings().PreviousBuild, "71100");
    EXPECT_FALSE(m_store.KeyExists(std::string(kMarketsKey) + "\\TW"));
    EXPECT_TRUE(m_store.KeyExists(std::string(kMarketsKey) + "\\TD"));
    EXPECT_EQ(Text(kMarketsKey, "Markets"), "$$");  // rewritten: no main market in this folder
    std::vector<std::string> left;
    ASSERT_TRUE(m_store.EnumSubKeys(workspace, left));
    EXPECT_TRUE(left.empty());
    ASSERT_TRUE(m_store.EnumValues(workspace, left));
    EXPECT_TRUE(left.empty());
    EXPECT_FLOAT_EQ(Settings().OptionValues2[42], 250.0f);  // older than 120510
}

// The counterpart of the previous test: with the build already current, the workspace survives and
// stored options are changed by the range checks alone.
TEST_F(GlobalSettingsTest, TheCurrentBuildClearsNothing)
{
    StoreBuild("230612");
    ASSERT_TRUE(m_store.CreateKey(kWorkspaceKey));
    ASSERT_TRUE(m_store.WriteDWORD(kWorkspaceKey, "Skin", 2));
    float refresh[kOptionSlots2] = {};
    // Too large a value in this slot is cut to the limit and does not fall back to the default:
    // 5000 becomes 1000, not 250.
    refresh[42] = 5000;
    StoreBlock("OptionValues2", refresh, sizeof refresh);
    InitGlobalSettings(m_dir.Path(), m_store);
    EXPECT_EQ(Number(kWorkspaceKey, "Skin"), 2u);
    EXPECT_FLOAT_EQ(Settings().OptionValues2[42], 1000.0f);
    EXPECT_FLOAT_EQ(Settings().OptionValues2[46], 0.0f);  // no upgrade step for this build
}

TEST_F(GlobalSettingsTest, StoredValuesOutOfRangeAreReplaced)
{
    StoreBuild("230612");
    ASSERT_TRUE(m_store.CreateKey(kSettingsKey));
    ASSERT_TRUE(m_store.WriteDWORD(kSettingsKey, "NumCharts", 12));
    // Every cell holds a valid 3 except two neighbours, one above the range and one at 0. Both
    // must become 8 while cell 3 stays, which shows that cells are repaired one by one.
    // SavedSettingsLoadBack stores 14 and keeps it, so 15 is the first value too large.
    std::int32_t periods[kPeriodCells];
    for (int i = 0; i < kPeriodCells; ++i)
        periods[i] = 3;
    periods[4] = 15;
    periods[5] = 0;
    StoreBlock("BrowsePeriod", periods, sizeof periods);
    // Unlike a short OptionValues block, a period block of the wrong size is dropped whole: cell 0
    // gives the default 8, not the stored 3.
    StoreBlock("StkInfoPeriod", periods, 96);  // wrong size: the defaults
    InitGlobalSettings(m_dir.Path(), m_store);
    EXPECT_EQ(Settings().NumCharts, 3);
    EXPECT_EQ(Settings().BrowsePeriod[3], 3);
    EXPECT_EQ(Settings().BrowsePeriod[4], 8);
    EXPECT_EQ(Settings().BrowsePeriod[5], 8);
    EXPECT_EQ(Settings().StkInfoPeriod[0], 8);
    EXPECT_EQ(Settings().StkInfoPeriod[3], 11);
    EXPECT_EQ(Settings().StkInfoPeriod[8], 1);

    // With the value deleted, a new object has to supply its own defaults: 1 to 14 in the first
    // fourteen cells and 8 in the rest. It is loaded directly, without InitGlobalSettings, so the
    // shared settings object takes no part.
    CBCGPRegImpl registry(m_store);
    CGlobalSettings loaded;
    ASSERT_TRUE(m_store.DeleteValue(kSettingsKey, "BrowsePeriod"));
    loaded.LoadSettings(registry);
    for (int i = 0; i < kPeriodCells; ++i)
        EXPECT_EQ(loaded.BrowsePeriod[i], i < 14 ? i + 1 : 8) << i;
}

// Checks ValidateSettings alone. A row names the option block, the slot, the value put in and the
// value expected afterwards. Rows that expect their own input back show that valid values are left
// as they are.
TEST_F(GlobalSettingsTest, ValidationTable)
{
    struct Case { int block; int slot; float stored; float expected; };
    // Every ordered comparison with NaN is false, so a test for "below the minimum or above the
    // maximum" would let it pass. The NaN rows require it to be replaced like any other bad value.
    const float nan = std::nanf("");
    // Limits and replacements differ from slot to slot: -0.5 stays in slot 17 of the first block,
    // while -1.5 becomes 0 in slot 15. An accepted value keeps its fraction, as 300.9 does in slot
    // 54, where 0.5 is refused and gives 3.
    const Case cases[] = {
        {1, 0, 0, 3},      {1, 0, 5, 5},       {2, 33, 601, 60}, {2, 33, nan, 60}, {2, 21, -1, 960},
        {2, 3, 51, 10},    {2, 24, 0, 1},      {2, 43, -2, 20},  {2, 10, 7, 0},    {1, 69, 4, 100},
        {1, 69, 200, 200}, {1, 45, 6, 3},      {1, 14, 31, 5},   {1, 34, 2, 20},   {1, 17, -0.5f, -0.5f},
        {1, 15, -1.5f, 0}, {1, 54, 300.9f, 300.9f}, {1, 54, 0.5f, 3}, {1, 38, 1.9f, 3}, {1, 40, 19, 130},
        {1, 56, 31, 10},   {1, 61, 0.0005f, 1}, {1, 61, 10, 10}, {1, 25, 0, 1},    {1, 65, 0, 1},
        {1, 54, nan, 3},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps the other slots at their defaults, so no row depends on
        // the one before it.
        CGlobalSettings settings;
        float* slots = c.block == 1 ? settings.OptionValues : settings.OptionValues2;
        slots[c.slot] = c.stored;
        settings.ValidateSettings();
        EXPECT_FLOAT_EQ(slots[c.slot], c.expected) << "block " << c.block << " slot " << c.slot;
    }
    CGlobalSettings settings;
    settings.MultiDayOption.nMultiMinutes = 601;
    settings.MultiDayOption.nMinuteUnit = 2;
    settings.MultiDayOption.nMultiSeconds = 4;
    // Each position has limits of its own. The 2, the 1 in the middle and the 6 are reset to 0,
    // while the 4 and the second 1 stay. The same number 1 is thus refused at index 2 and accepted
    // at index 3.
    settings.ChartAxisOption = {{2, 4, 1, 1, 6}};
    settings.ValidateSettings();
    EXPECT_EQ(settings.MultiDayOption.nMultiMinutes, 45);
    EXPECT_EQ(settings.MultiDayOption.nMinuteUnit, 0);
    EXPECT_EQ(settings.MultiDayOption.nMultiSeconds, 30);
    const std::int32_t axis[5] = {0, 4, 0, 1, 0};
    EXPECT_EQ(std::memcmp(settings.ChartAxisOption.nValues, axis, sizeof axis), 0);

    // The strips' scroll-bar share: 0.125 until loaded; a loaded share outside 0.005..0.5 is replaced.
    EXPECT_FLOAT_EQ(CGlobalSettings().DXRScrollBar, 0.125f);
    // Both limits belong to the range, so 0.005 and 0.5 are kept. The replacement 0.06733 differs
    // from the initial 0.125, so a repaired value can be told from one that was never loaded. The
    // first entry names std::pair because the element type is deduced from it.
    for (auto [stored, expected] : {std::pair{0.7f, 0.06733f}, {0.004f, 0.06733f}, {0.005f, 0.005f}, {0.5f, 0.5f}, {nan, 0.06733f}}) {
        settings.DXRScrollBar = stored;
        settings.ValidateSettings();
        EXPECT_FLOAT_EQ(settings.DXRScrollBar, expected) << stored;
    }
}

// Saves changed settings, imitates a restart and expects the same values again. The values have to
// be ones the range checks accept, or the second start would replace them and the comparison would
// fail.
TEST_F(GlobalSettingsTest, SavedSettingsLoadBack)
{
    InitGlobalSettings(m_dir.Path(), m_store);
    CGlobalSettings& s = Settings();
    s.NumCharts = 5;
    s.Charts = "MA;VOL";
    s.OptionValues[11] = 30;
    s.OptionValues2[40] = 500;
    s.AutoStkDrv = 0;
    s.ChartPrint.nReserved = 7;
    s.DefaultStkBlk = "自選股";
    s.DefaultStkSort = 14;
    s.DefaultStkSortAsc = 1;
    // The empty middle name is deliberate: position in the list carries meaning, so an empty entry
    // must come back as an entry and not be skipped.
    s.MarketDefaultStkBlks = {"上市", "", "上櫃"};
    s.SysDefaultStkBlks = {"a"};
    s.DrawTypeCount[79] = 4;
    s.BrowsePeriod[0] = 14;
    s.LatestDownload = 20240105;
    s.DXRScrollBar = 0.25f;
    SaveGlobalSettings(m_store);
    // Each block name is followed by a semicolon, so three entries give three of them and the last
    // one does not open a fourth entry. StatusBarStks has its semicolon between the entries
    // instead, so two empty ones leave a single ";".
    EXPECT_EQ(Text(kSettingsKey, "MarketDefaultStkBlks"), "上市;;上櫃;");
    EXPECT_EQ(Text(kSettingsKey, "StatusBarStks"), ";");

    // The reset assigns new contents to the same object, so the reference s stays valid and what
    // it shows afterwards was loaded from the store.
    ResetSettingsObjects();
    InitGlobalSettings(m_dir.Path(), m_store);
    EXPECT_EQ(s.NumCharts, 5);
    EXPECT_EQ(s.Charts, "MA;VOL");
    EXPECT_FLOAT_EQ(s.OptionValues[11], 30.0f);
    EXPECT_FLOAT_EQ(s.OptionValues2[40], 500.0f);
    EXPECT_EQ(s.AutoStkDrv, 0);
    EXPECT_EQ(s.ChartPrint.nReserved, 7);
    EXPECT_EQ(s.DefaultStkBlk, "自選股");
    EXPECT_EQ(s.DefaultStkSort, 14);
    EXPECT_EQ(s.DefaultStkSortAsc, 1);
    EXPECT_EQ(s.MarketDefaultStkBlks, (std::vector<std::string>{"上市", "", "上櫃"}));
    EXPECT_EQ(s.SysDefaultStkBlks, (std::vector<std::string>{"a"}));
    EXPECT_EQ(s.DrawTypeCount[79], 4);
    EXPECT_EQ(s.BrowsePeriod[0], 14);
    EXPECT_EQ(s.LatestDownload, 20240105);
    EXPECT_FLOAT_EQ(s.DXRScrollBar, 0.25f);
    EXPECT_EQ(s.StatusBarStks[0], "");
}

// With no system list stored, the market list is used in its place. The test before this one shows
// that a saved system list is kept even when it differs from the market list.
TEST_F(GlobalSettingsTest, SysDefaultBlocksFallBackOnTheMarketList)
{
    StoreBuild("230612");
    ASSERT_TRUE(m_store.CreateKey(kSettingsKey));
    ASSERT_TRUE(m_store.WriteString(kSettingsKey, "MarketDefaultStkBlks", "x;y;"));
    ASSERT_TRUE(m_store.WriteString(kSettingsKey, "StatusBarStks", "TW0001;TO2330"));
    InitGlobalSettings(m_dir.Path(), m_store);
    EXPECT_EQ(Settings().SysDefaultStkBlks, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Settings().StatusBarStks[1], "TO2330");
}

}  // namespace

// Each record is planted, loaded by a start and then saved. The expected form must appear in the
// store after the start, again after the save, and in memory.
TEST_F(GlobalSettingsTest, ChartPrintLoadsWhatItCanAndRewritesTheRest)
{
    // Every field differs from the first-start defaults, so a field that wrongly fell back would
    // show up in the comparison.
    const std::vector<BYTE> sound = PrintBlock("\xad\xb6\xb8\x7d", {20, 5, 8, 30, 1, 8}, 0.333f, {1, 4, 2, 9});
    std::vector<BYTE> unterminated = sound;
    // Filling all 256 bytes leaves no terminating zero. The footer is then emptied, and the fields
    // behind it must still be loaded.
    std::fill(unterminated.begin(), unterminated.begin() + 256, 'A');
    const std::vector<BYTE> repairedFooter = PrintBlock("", {20, 5, 8, 30, 1, 8}, 0.333f, {1, 4, 2, 9});
    struct Case {
        const char* name;
        std::vector<BYTE> stored;
        std::vector<BYTE> loaded;
    };
    // A bad ratio index takes the ratio with it: index 9 with 0.5 becomes index 3 with 1.333,
    // whereas index 1 with ratio 0 keeps the index and gets 2.0. Margins are replaced singly, so
    // 1001, -1 and 201 fall back while the 1000 among them stays. Cutting the record to 299 bytes
    // loses the top byte of the little-endian 9, which is 0 just as in the default, so the result
    // equals the full record.
    const Case cases[] = {
        {"a sound record stays byte for byte", sound, sound},
        {"299 bytes keep the default of the last byte", std::vector<BYTE>(sound.begin(), sound.end() - 1), sound},
        {"301 bytes lose the extra one", [&] { auto b = sound; b.push_back(0x5A); return b; }(), sound},
        {"a footer without its end is dropped", unterminated, repairedFooter},
        {"a ratio index out of the list", PrintBlock("", {15, 10, 10, 10, 0, 9}, 0.5f, {0, 1, 1, 0}),
         PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {0, 1, 1, 0})},
        {"a negative ratio index", PrintBlock("", {15, 10, 10, 10, 0, -1}, 2.0f, {0, 1, 1, 0}),
         PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {0, 1, 1, 0})},
        {"a ratio of 0 takes its index's", PrintBlock("", {15, 10, 10, 10, 0, 1}, 0.0f, {0, 1, 1, 0}),
         PrintBlock("", {15, 10, 10, 10, 0, 1}, 2.0f, {0, 1, 1, 0})},
        {"margins out of their ranges", PrintBlock("", {1001, -1, 1000, 201, 0, 3}, 1.333f, {0, 1, 1, 0}),
         PrintBlock("", {15, 10, 1000, 10, 0, 3}, 1.333f, {0, 1, 1, 0})},
        // The print setup refuses a split count out of 1..20 in its hidden fields, so such a
        // record could never be confirmed again.
        {"split counts out of their range", PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {1, 0, 21, 0}),
         PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {1, 1, 1, 0})},
        {"the largest split counts", PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {0, 20, 20, 0}),
         PrintBlock("", {15, 10, 10, 10, 0, 3}, 1.333f, {0, 20, 20, 0})},
        {"the largest bottom margin", PrintBlock("", {0, 0, 0, 200, 0, 3}, 1.333f, {0, 1, 1, 0}),
         PrintBlock("", {0, 0, 0, 200, 0, 3}, 1.333f, {0, 1, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings objects and the store outlive a single case, so memory is reset and the
        // record overwritten before each start.
        ResetSettingsObjects();
        StoreBuild("230612");
        StoreBlock("ChartPrint", c.stored.data(), c.stored.size());
        InitGlobalSettings(m_dir.Path(), m_store);
        EXPECT_EQ(Block(kSettingsKey, "ChartPrint"), c.loaded);
        SaveGlobalSettings(m_store);
        EXPECT_EQ(Block(kSettingsKey, "ChartPrint"), c.loaded);
        // The structure in memory has the same 300-byte layout as the stored record, so the two
        // can be compared directly.
        EXPECT_EQ(std::memcmp(&Settings().ChartPrint, c.loaded.data(), 300), 0);
    }
}
