/*
 * Checks how CSystemOptions loads, corrects and saves the option file. Most tests write a small
 * CP950 file, load it, compare fields, save, and then look either at the raw bytes or at a second
 * CSystemOptions loaded from the same path. The fixture gives each test its own file path and
 * secrets store. Passwords take a separate path through COptionSecrets, so Load and Save both need
 * that object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "OptionTestSupport.h"
#include "app/IniFile.h"
#include "formulas/EncryptXOR.h"
#include "foundation/NumberText.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "settings/OptionSecrets.h"
#include "settings/SystemOptions.h"

namespace {

// LANWISP_TEST_DATA must be defined by the build as a string naming the test data folder.
const std::string kFixture = std::string(LANWISP_TEST_DATA) + "/Option.ini";

// Fixture with one option file, one secrets store and one options object, all resting on m_bed.
class SystemOptions : public ::testing::Test {
protected:
    // Loads the text (CP950 on disk) as the option file.
    CSystemOptions::LoadResult LoadText(const std::string& utf8)
    {
        // Goes through a real file, so the code page conversion on loading is tested along with
        // the parsing.
        WriteBytes(m_path, Utf8ToCp950(utf8));
        return m_options.Load(m_path, m_secrets);
    }
    // The saved text of one key; "(none)" when the file lacks it.
    std::string SavedValue(const std::string& section, const std::string& key)
    {
        // Parses the file anew, so the answer reflects what is on disk and not what m_options
        // holds.
        CIniFile ini(m_path);
        ini.ReadFile();
        // The lookup comes first to tell a missing key from one saved with an empty value; tests
        // below rely on that difference.
        return ini.FindValue(ini.FindKey(section), key) < 0 ? "(none)" : ini.GetValue(section, key);
    }

    // m_bed must stay the first member: m_secrets and m_path are initialised from it in
    // declaration order.
    COptionTestBed m_bed;
    COptionSecrets m_secrets{m_bed.Store()};
    std::string m_path = m_bed.Path("Option.ini");
    CSystemOptions m_options;
};

TEST_F(SystemOptions, AFileOfKnownAndUnknownSectionsLoadsAndSavesByteIdentical)
{
    // Works on a copy, so saving never touches the shared fixture file.
    const std::string original = ReadBytes(kFixture);
    WriteBytes(m_path, original);
    ASSERT_EQ(m_options.Load(m_path, m_secrets), CSystemOptions::LoadResult::Loaded);

    EXPECT_EQ(m_options.System.strAppTitle, "Lanwisp v5.2 專業版");
    EXPECT_EQ(m_options.System.nVisualLook, 2);
    EXPECT_EQ(m_options.ExtSplit.nSplitType[0], 2);
    EXPECT_EQ(m_options.ExtSplit.tSplitTime[1], 1615737600);
    EXPECT_EQ(m_options.TxtImport.strFileExt, "CSV");
    EXPECT_EQ(m_options.ScrollMsg.strSubTypeNews, "台股新聞");
    EXPECT_EQ(m_options.HotFocus.strStkBlocks, "上市股票;上櫃股票;");
    EXPECT_EQ(m_options.Other.tTradeTestStart, 1700000000);
    EXPECT_EQ(m_options.EMail.strAccount, "trader01");
    // Guards the index 8 used next; a shorter list ends the test here instead of reading past its
    // end.
    ASSERT_GT(m_options.IndiTmpl.arrPeriodTemplates.size(), 8u);
    EXPECT_EQ(m_options.IndiTmpl.arrPeriodTemplates[8], "日線模板");
    EXPECT_FLOAT_EQ(m_options.MarketRadar.fParams[0], 0.6f);
    EXPECT_EQ(m_options.OrderPlugin.nLog, 1);
    EXPECT_EQ(m_options.TradePlugins.nDay, 0);
    EXPECT_EQ(m_options.TradePlugins.nCompany, 2);

    ASSERT_TRUE(m_options.Save(m_secrets));
    // Comparing whole files also covers sections the options do not know, the order of keys and
    // the line ends.
    EXPECT_EQ(ReadBytes(m_path), original);
}

// One row of the correction table: the stored text, how to read the field after loading, and the
// texts expected in memory and after saving. A null szSaved skips the check of the saved text.
struct tagCORRECTION {
    const char* szSection;
    const char* szKey;
    const char* szStored;  // null: the key is absent
    std::function<std::string(const CSystemOptions&)> read;
    const char* szRead;
    const char* szSaved;
};

// Lets numeric fields share the table's text comparison. The split times pass through int too; the
// largest used there, 1600000000, still fits.
std::string Text(int value)
{
    return std::to_string(value);
}

TEST_F(SystemOptions, LoadingCorrectsWhatTheOwnersRefuseAndSavesTheCorrectedValue)
{
    // Longer than the field's room, so 259 of the 300 characters remain. It must outlive the
    // table, which keeps only its c_str pointer.
    const std::string longName(300, 'x');
    // Several rows sit on both sides of a limit: ScrollElapse 30 becomes 200 while 50 stays,
    // Turnover_Days 9 becomes 100 while 10 stays. Lists are corrected entry by entry: "0;5" gives
    // 24;5 and then 24 for the entries not stored. In Hot_Focus a refused entry becomes 30, which
    // is not always its default: 9 in third place gives 30, but a missing third entry gives 46.
    // SplitTime2 shows that an accepted value keeps its stored spelling, since 1.6e9 is saved as
    // it was.
    const tagCORRECTION cases[] = {
        {"ScrollMsg", "ScrollElapse", "30", [](auto& o) { return Text(o.ScrollMsg.nScrollElapse); }, "200", "200"},
        {"ScrollMsg", "ScrollElapse", "50", [](auto& o) { return Text(o.ScrollMsg.nScrollElapse); }, "50", "50"},
        {"ScrollMsg", "ScrollElapse", nullptr, [](auto& o) { return Text(o.ScrollMsg.nScrollElapse); }, "200", "200"},
        {"ScrollMsg", "FileName", longName.c_str(), [](auto& o) { return Text(int(o.ScrollMsg.strFileName.size())); },
         "259", nullptr},
        {"InfoMine", "ShowType", "0", [](auto& o) { return Text(o.InfoMine.nShowType); }, "65535", "65535"},
        {"InfoMine", "ShowType", "-1", [](auto& o) { return Text(o.InfoMine.nShowType); }, "-1", "-1"},
        {"InfoMine", "ShowOption", "0", [](auto& o) { return Text(o.InfoMine.nShowOption); }, "51", "51"},
        {"CalcMcParam", "Turnover_Days", "9", [](auto& o) { return Text(o.CalcMc.nTurnoverDays); }, "100", "100"},
        {"CalcMcParam", "Turnover_Days", "10", [](auto& o) { return Text(o.CalcMc.nTurnoverDays); }, "10", "10"},
        {"CalcMcParam", "CounterClockwise", "0;5",
         [](auto& o) { return FormatIntList(o.CalcMc.nCounterClockwise, 16); },
         "24;5;24;24;24;24;24;24;24;24;24;24;24;24;24;24;", "24;5;24;24;24;24;24;24;24;24;24;24;24;24;24;24;"},
        {"Hot_Focus", "Params", "5;58;9;200",
         [](auto& o) { return FormatIntList(o.HotFocus.nParams, 4); }, "30;58;30;200;", "30;58;30;200;"},
        {"Hot_Focus", "Params", "12",
         [](auto& o) { return FormatIntList(o.HotFocus.nParams, 4); }, "12;58;46;50;", "12;58;46;50;"},
        {"SaveChart", "Width", nullptr, [](auto& o) { return Text(o.SaveChart.nWidth); }, "640", "640"},
        {"SaveChart", "Height", nullptr, [](auto& o) { return Text(o.SaveChart.nHeight); }, "480", "480"},
        {"SaveChart", "FileType", nullptr, [](auto& o) { return Text(o.SaveChart.nFileType); }, "1", "1"},
        {"ExtSplit", "ExtSplitType", "2", [](auto& o) { return Text(o.ExtSplit.nExtSplitType); }, "0", "0"},
        {"ExtSplit", "SplitType1", "-1", [](auto& o) { return Text(o.ExtSplit.nSplitType[0]); }, "1", "1"},
        {"ExtSplit", "SplitType3", "3", [](auto& o) { return Text(o.ExtSplit.nSplitType[2]); }, "0", "0"},
        {"ExtSplit", "SplitTime2", "1.6e9", [](auto& o) { return Text(o.ExtSplit.tSplitTime[1]); }, "1600000000",
         "1.6e9"},
        {"ExtSplit", "SplitTime3", "abc", [](auto& o) { return Text(o.ExtSplit.tSplitTime[2]); }, "0", "0"},
        {"Display", "SideWidth", "20", [](auto& o) { return Text(o.Display.nSideWidth); }, "200", "200"},
        {"System", "AppName", "", [](auto& o) { return o.System.strAppTitle; }, "Lanwisp v5.2", "Lanwisp v5.2"},
    };
    for (const tagCORRECTION& c : cases) {
        SCOPED_TRACE(std::string(c.szSection) + "." + c.szKey + "=" + (c.szStored ? c.szStored : "(none)"));
        // For an absent key the section still gets an unrelated one, so the case tests a missing
        // key and not a missing section.
        const std::string pair = c.szStored ? std::string(c.szKey) + "=" + c.szStored + "\r\n" : "Other=1\r\n";
        LoadText("[" + std::string(c.szSection) + "]\r\n" + pair + "\r\n");
        EXPECT_EQ(c.read(m_options), c.szRead);
        ASSERT_TRUE(m_options.Save(m_secrets));
        if (c.szSaved) {
            EXPECT_EQ(SavedValue(c.szSection, c.szKey), c.szSaved);
        }
    }
}

TEST_F(SystemOptions, AFileThatCannotBeParsedIsSetAsideAndTheDefaultsAreUsed)
{
    // The first text needs its explicit length, because the zero bytes would otherwise end it: 21
    // characters of text plus 5 zeros, the literal's own terminator included, make 26. The others
    // are a line without "=", an unclosed section header, an empty file and a file cut off in the
    // middle of a key.
    const std::string damaged[] = {
        std::string("[System]\r\nAppName=x\r\n\0\0\0\0", 26),
        "[System]\r\nAppName=x\r\nthis line is no pair\r\n",
        "[ScrollMsg\r\nScrollElapse=120\r\n",
        "",
        "[System]\r\nAppName=x\r\n[ScrollMsg]\r\nScrollEl",
    };
    // Occupies the first name a damaged file would get, so the numbered names must be used and
    // this one left as it is.
    WriteBytes(m_path + ".err", "an older damaged file");
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        GetRecordingUiSink().Clear();
        // Replaces the good file that the previous pass saved.
        WriteBytes(m_path, bytes);
        EXPECT_EQ(m_options.Load(m_path, m_secrets), CSystemOptions::LoadResult::Damaged);
        EXPECT_EQ(COptionTestBed::Messages().size(), 1u);
        // The damaged file has been moved away, so the save below creates a new one and cannot
        // overwrite the evidence.
        EXPECT_FALSE(std::filesystem::exists(m_path));
        EXPECT_EQ(m_options.System.strAppTitle, "Lanwisp v5.2");
        EXPECT_EQ(m_options.ScrollMsg.nScrollElapse, 200);

        ASSERT_TRUE(m_options.Save(m_secrets));
        EXPECT_EQ(SavedValue("System", "AppName"), "Lanwisp v5.2");
    }
    EXPECT_EQ(ReadBytes(m_path + ".err"), "an older damaged file");
    // Numbers start at 1: damaged[0] is expected in Option.ini.1.err and damaged[4] in
    // Option.ini.5.err.
    for (size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(ReadBytes(m_path + "." + std::to_string(i + 1) + ".err"), damaged[i]);
}

TEST_F(SystemOptions, AMissingFileGivesTheDefaultsAndSavingMakesIt)
{
    // Set to something other than the default first, so the check below proves that Load resets
    // fields even when there is no file.
    m_options.ExtSplit.nExtSplitType = 1;
    EXPECT_EQ(m_options.Load(m_path, m_secrets), CSystemOptions::LoadResult::Missing);
    EXPECT_EQ(m_options.ExtSplit.nExtSplitType, 0);
    EXPECT_EQ(m_options.WatchRadar.nParams[2], 300);
    // Unlike a damaged file, a missing one is an ordinary first start and is not reported.
    EXPECT_TRUE(COptionTestBed::Messages().empty());
    ASSERT_TRUE(m_options.Save(m_secrets));
    // rfind with position 0 tests only the beginning of the text, so it means "starts with".
    EXPECT_EQ(ReadBytes(m_path).rfind("[System]\r\nAppName=Lanwisp v5.2\r\n", 0), 0u);
}

TEST_F(SystemOptions, TheAdjustmentSettingsRoundTripBesideTheOtherSections)
{
    LoadText("[Other]\r\nCorrStkBlks=abc;\r\n\r\n");
    m_options.ExtSplit = {1, {2, 0, 1}, {1577894400, 1615737600, 1680278400}};
    ASSERT_TRUE(m_options.Save(m_secrets));
    // A section added by saving goes behind the existing ones and leaves their text as it was.
    EXPECT_EQ(ReadBytes(m_path).rfind("[Other]\r\nCorrStkBlks=abc;\r\n", 0), 0u);
    EXPECT_EQ(SavedValue("ExtSplit", "SplitTime3"), "1680278400");

    CSystemOptions reloaded;
    ASSERT_EQ(reloaded.Load(m_path, m_secrets), CSystemOptions::LoadResult::Loaded);
    EXPECT_EQ(reloaded.ExtSplit.nExtSplitType, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reloaded.ExtSplit.nSplitType[i], m_options.ExtSplit.nSplitType[i]);
        EXPECT_EQ(reloaded.ExtSplit.tSplitTime[i], m_options.ExtSplit.tSplitTime[i]);
    }
    EXPECT_EQ(reloaded.Other.strCorrStkBlks, "abc;");
}

// The older program's form: the CP950 bytes XOR-ed with the scrambler's default key, in hex.
std::string LegacyEncoded(const std::string& password)
{
    const std::string bytes = Utf8ToCp950(password);
    const std::vector<BYTE> scrambled =
        CEncryptXOR().Encrypt(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    std::string hex;
    // The high half comes first, so the byte 0x35 becomes "35".
    for (BYTE b : scrambled)
        hex += {HexDigit(b >> 4), HexDigit(b)};
    return hex;
}

TEST_F(SystemOptions, ALegacyPasswordLeavesTheFileAtTheNextSaveAndStaysForTheMailer)
{
    // Mixes Chinese and ASCII characters, so the password survives only if the code page
    // conversion is right in both directions.
    const std::string encoded = LegacyEncoded("秘密pass");
    // The second password is not hex, so it must be taken as plain text instead of being decoded.
    LoadText("[E-Mail]\r\nAccount=trader01\r\nPassword=" + encoded + "\r\n\r\n[SMS]\r\nPassword=abc!\r\n\r\n");
    EXPECT_EQ(m_options.EMail.strPassword, "秘密pass");
    EXPECT_EQ(m_options.Sms.strPassword, "abc!");

    ASSERT_TRUE(m_options.Save(m_secrets));
    // The key itself stays with an empty value; had it been removed, SavedValue would return
    // "(none)".
    EXPECT_EQ(SavedValue("E-Mail", "Password"), "");
    EXPECT_EQ(SavedValue("SMS", "Password"), "");
    // Searches the whole file, so a password left under another key or section would be found as
    // well.
    EXPECT_EQ(ReadBytes(m_path).find(encoded), std::string::npos);
    EXPECT_EQ(ReadBytes(m_path).find("abc!"), std::string::npos);

    // A second store opened on the same folder shows that the passwords reached the disk. The
    // empty values now in the option file must not replace them on loading.
    CRegistryStore reopened;
    ASSERT_TRUE(reopened.Open(std::filesystem::path(m_path).parent_path().string()));
    COptionSecrets secrets(reopened);
    CSystemOptions next;
    next.Load(m_path, secrets);
    EXPECT_EQ(next.EMail.strPassword, "秘密pass");
    EXPECT_EQ(next.Sms.strPassword, "abc!");
    EXPECT_EQ(next.EMail.strAccount, "trader01");
}

TEST_F(SystemOptions, ARadarSectionIsReadOnlyWhenItHoldsSevenValues)
{
    // [Radar] holds six values and is ignored as a whole; [Radar1] holds eight, though Popup is
    // missing, and is read.
    LoadText("[Radar]\r\nAutoRun=1\r\nPopup=0\r\nShowStkLabel=1\r\nOption=3\r\nPriceChangeType=1\r\nBigVolType=1\r\n\r\n"
             "[Radar1]\r\nAutoRun=1\r\nShowStkLabel=1\r\nOption=0\r\nPriceChangeType=1\r\nBigVolType=1\r\n"
             "BigMmpType=1\r\nfParams=0.5;2;0.2;0.3;1;1;0.5;7\r\niParams=1;2\r\n\r\n");
    // The stored AutoRun=1, Popup=0 and Option=3 must not show through; these are the defaults.
    EXPECT_EQ(m_options.MarketRadar.bAutoRun, 0);
    EXPECT_EQ(m_options.MarketRadar.bPopup, 1);
    EXPECT_EQ(m_options.MarketRadar.nOption, 0xFFFF);

    const tagRADAR_OPTIONS& watch = m_options.WatchRadar;
    EXPECT_EQ(watch.bAutoRun, 1);
    EXPECT_EQ(watch.bPopup, 0);  // absent in a section that is read
    // The stored Option=0 is replaced, as an empty selection is not accepted.
    EXPECT_EQ(watch.nOption, 0xFFFF);
    EXPECT_EQ(watch.nBigMmpType, 1);
    // The seventh value, 0.5, is refused and becomes 5, while the same 0.5 is accepted in first
    // place. The ninth and tenth are not stored and get 5.
    EXPECT_EQ(FormatFloatListText(watch.fParams, tagRADAR_OPTIONS::kFloatParams), "0.5;2;0.2;0.3;1;1;5;7;5;5;");
    // Only the first two values are stored; the remaining six are defaults.
    EXPECT_EQ(FormatIntList(watch.nParams, tagRADAR_OPTIONS::kIntParams), "1;2;300;500;100;50;1;1;");
}

TEST_F(SystemOptions, TextsWithLineBreaksAreSavedOnOneLine)
{
    LoadText("[MCI]\r\nFileName=a\r\n\r\n");
    // Written raw, the part after the line break would open a second [System] section. Each of the
    // two break characters becomes a blank, hence the two blanks expected below.
    m_options.Mci.strFileName = "music\r\n[System]";
    m_options.ScrollMsg.strSubTypeNews = "新聞\n";
    ASSERT_TRUE(m_options.Save(m_secrets));
    CSystemOptions reloaded;
    reloaded.Load(m_path, m_secrets);
    EXPECT_EQ(reloaded.Mci.strFileName, "music  [System]");
    // The break at the end also turns into a blank, which is lost when the value is read back.
    EXPECT_EQ(reloaded.ScrollMsg.strSubTypeNews, "新聞");
    EXPECT_EQ(reloaded.System.strAppTitle, "Lanwisp v5.2");
}

// The text-message gateway is a later key of [SMS]: absent, it stays absent; set, it comes back.
TEST_F(SystemOptions, TheTextMessageGatewayIsKeptOnlyOnceSet)
{
    LoadText("[SMS]\r\nPhoneNumber=0912000111\r\n\r\n");
    EXPECT_EQ(m_options.Sms.strGateway, "");
    ASSERT_TRUE(m_options.Save(m_secrets));
    // An empty gateway must not even leave an empty key behind.
    EXPECT_EQ(SavedValue("SMS", "Gateway"), "(none)");
    m_options.Sms.strGateway = "sms.example.com:8443";
    ASSERT_TRUE(m_options.Save(m_secrets));
    CSystemOptions reloaded;
    reloaded.Load(m_path, m_secrets);
    EXPECT_EQ(reloaded.Sms.strGateway, "sms.example.com:8443");
    EXPECT_EQ(reloaded.Sms.strPhoneNumber, "0912000111");
}

// A title longer than its room is cut; a cut that ends on a blank reads back without it, so
// saving what was read writes the same bytes every time.
TEST_F(SystemOptions, ATextCutOnABlankSavesTheSameBytesEveryTime)
{
    // "La" and 93 blanks fill the first 95 characters, so the cut falls among the blanks and the
    // trailing ones vanish on reading.
    LoadText("[System]\r\nAppName=La" + std::string(93, ' ') + "nwisp v5.2\r\n\r\n");
    EXPECT_EQ(m_options.System.strAppTitle, "La");
    ASSERT_TRUE(m_options.Save(m_secrets));
    std::string first;
    ASSERT_TRUE(ReadWholeFile(m_path, first));
    CSystemOptions reloaded;
    ASSERT_EQ(reloaded.Load(m_path, m_secrets), CSystemOptions::LoadResult::Loaded);
    EXPECT_EQ(reloaded.System.strAppTitle, "La");
    ASSERT_TRUE(reloaded.Save(m_secrets));
    std::string second;
    ASSERT_TRUE(ReadWholeFile(m_path, second));
    // The second save starts from the trimmed title; a difference here would mean the file changes
    // on each load and save.
    EXPECT_EQ(second, first);
}

}  // namespace
