/*
 * Checks how CMarketSettings builds the market list from the main markets' configuration files,
 * userMarket.xml and the registry, and how it saves and resets it. A test prepares those sources
 * in a temporary installation, calls Load, and looks at the tables in Markets(). The rows start
 * with the main markets whose configuration file exists, go on with the codes listed in
 * userMarket.xml, and end with the custom index market, which MarketCount leaves out. A test that
 * loads twice refills the tables with InitMarketTables in between.
 */
#include "app/MarketSettings.h"

#include <initializer_list>
#include <vector>

#include "InstallationTest.h"
#include "app/MarketTables.h"
#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/XMLRegistry.h"
#include "platform/base/PathMap.h"
#include "platform/sys/RegistryStore.h"

namespace {

// In the order in which the loaded rows are expected, so TW is row 0 and ID row 5 when the six
// files exist.
constexpr const char* kAllMainMarkets[] = {"TW", "TO", "TF", "OP", "WH", "ID"};

class MarketSettingsTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        CInstallationTest::SetUp();
        Paths().BuildInstallPaths(m_dir.Path());
        ASSERT_TRUE(m_store.Open(Path("User")));
        InitMarketTables(Markets());
        InitMarketCodeList(Markets());
    }

    // An empty Market element is enough for the market to be listed; its sessions then stay at 0.
    void WriteConfigFiles(std::initializer_list<const char*> codes)
    {
        for (const char* code : codes)
            PutFile(Path("System/cfg/mkt_") + code + ".xml", "<Market/>");
    }
    void WriteAllConfigFiles()
    {
        for (const char* code : kAllMainMarkets)
            PutFile(Path("System/cfg/mkt_") + code + ".xml", "<Market/>");
    }

    // Changes userMarket.xml (the default document when it does not exist yet).
    template <typename Edit>
    void EditUserMarkets(Edit edit)
    {
        CXMLRegistry xml;
        const std::string path = Paths().UserDir + CMarketSettings::kUserMarketFile;
        xml.LoadFile(path.c_str());
        edit(xml);
        ASSERT_TRUE(xml.Save(path.c_str()));
    }
    static void SetMarketList(CXMLRegistry& xml, const std::string& list)
    {
        ASSERT_TRUE(OpenSettingsKey(xml, kMarketsKey, true));
        xml.WriteString("Markets", list.c_str());
    }
    // Writes just the values given, so a test can leave some out and see how loading fills them
    // in.
    static void WriteMarketValues(CXMLRegistry& xml, const std::string& code,
                                  std::initializer_list<std::pair<const char*, const char*>> values)
    {
        ASSERT_TRUE(OpenSettingsKey(xml, std::string(kMarketsKey) + "\\" + code, true));
        for (const auto& [name, value] : values)
            xml.WriteString(name, value);
    }

    // The CMarketSettings object lasts for one load; the results stay in Markets() and Paths().
    void Load()
    {
        CMarketSettings markets(Paths(), Markets(), m_registry);
        markets.LoadMarkets();
    }
    std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (const tagMARKET_INFO& info : Markets().Infos)
            codes.push_back(info.strCode);
        return codes;
    }
    // A value of a market element in the saved userMarket.xml.
    bool SavedValue(const std::string& code, const char* name, std::string& value)
    {
        CXMLRegistry xml;
        xml.LoadFile((Paths().UserDir + CMarketSettings::kUserMarketFile).c_str());
        return OpenSettingsKey(xml, std::string(kMarketsKey) + "\\" + code, false) && xml.ReadString(name, value);
    }

    // m_registry works on m_store, so m_store must be declared first: members are built in this
    // order and destroyed in reverse.
    CRegistryStore m_store;
    CBCGPRegImpl m_registry{m_store};
};

using CodeList = std::vector<std::string>;

TEST_F(MarketSettingsTest, SixConfigFilesAndTheDefaultDocument)
{
    WriteAllConfigFiles();
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TW", "TO", "TF", "OP", "WH", "ID", "TD", "UI"}));
    // Eight rows give 7, because the last one, UI, is not counted.
    EXPECT_EQ(Markets().MarketCount, 7);
    EXPECT_EQ(Markets().MainMarketCodes, "TW;TO;TF;OP;WH;ID");
    EXPECT_EQ(Markets().MainMarketCodeArray.size(), 6u);
    EXPECT_TRUE(Exists(Path("User/userMarket.xml")));

    const tagMARKET_INFO& tw = Markets().Infos[0];
    EXPECT_EQ(tw.nSessionCount, 0);  // the configuration file gives them
    EXPECT_EQ(tw.strDayDataPath, Paths().DataDir + "TW");
    EXPECT_EQ(tw.strF10TxtPath, "");

    const tagMARKET_INFO& td = Markets().Infos[6];
    EXPECT_EQ(td.strName, "我的自定義市場");
    EXPECT_EQ(td.nSessionCount, 6);
    EXPECT_EQ(td.nOpenTime[0], 900);
    EXPECT_EQ(td.nCloseTime[0], 1330);
    EXPECT_EQ(td.nBidCallNum, 5);
    EXPECT_EQ(td.strF10TxtPath, Paths().DataDir + "TD\\F10");
    EXPECT_EQ(td.strF10TxtName3, "資料庫3");

    const tagMARKET_INFO& ui = Markets().Infos[7];
    EXPECT_EQ(ui.strTypeMask, kCustomIndexTypeMask);
    EXPECT_EQ(ui.nSessionCount, 2);
    EXPECT_EQ(ui.nBidCallNum, 3);  // 0 is taken as 3
    EXPECT_EQ(ui.nLabelLen, 4);
    EXPECT_EQ(ui.strMainIndex, "II01");
}

TEST_F(MarketSettingsTest, AMissingConfigFileLeavesItsMarketOut)
{
    WriteConfigFiles({"TW", "TO", "TF", "WH", "ID"});
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TW", "TO", "TF", "WH", "ID", "TD", "UI"}));
    // WH moves up to row 3 when OP is left out, and its data path follows the code, not the row.
    EXPECT_EQ(Markets().Infos[3].strDayDataPath, Paths().DataDir + "WH");
    EXPECT_EQ(Markets().MarketCount, 6);
}

TEST_F(MarketSettingsTest, AListedBuiltinMarketIsCreatedFromItsDefinition)
{
    // No configuration files are written here, so the list in userMarket.xml alone decides the
    // rows, and SH stands at row 0.
    EditUserMarkets([](CXMLRegistry& xml) { SetMarketList(xml, "SH;UI"); });
    Load();
    EXPECT_EQ(Codes(), (CodeList{"SH", "UI"}));
    const tagMARKET_INFO& sh = Markets().Infos[0];
    EXPECT_EQ(sh.strName, "上海證交所");
    EXPECT_EQ(sh.nSessionCount, 2);
    EXPECT_EQ(sh.nOpenTime[0], 930);
    EXPECT_EQ(sh.nCloseTime[1], 1500);
    EXPECT_EQ(sh.strMainIndex, "1A0001");
    EXPECT_EQ(sh.nBidCallNum, 5);
    std::string value;
    // The built-in definition is also written to userMarket.xml, with as many sessions as the
    // market has: two for SH, so there is no OpenTime3.
    ASSERT_TRUE(SavedValue("SH", "OpenTime2", value));
    EXPECT_EQ(value, "1300");
    EXPECT_FALSE(SavedValue("SH", "OpenTime3", value));
    ASSERT_TRUE(SavedValue("SH", "TimeZone", value));
    EXPECT_EQ(value, "8");
}

TEST_F(MarketSettingsTest, TheListEndsAtTheEndMark)
{
    // The codes after $$ are not read, so UI is lost as well, and the last row left takes over its
    // part. With TD as that single row, MarketCount is 0.
    EditUserMarkets([](CXMLRegistry& xml) { SetMarketList(xml, "TD;$$;SH;UI"); });
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TD"}));
    EXPECT_EQ(Markets().MarketCount, 0);
    EXPECT_EQ(Markets().Infos[0].strTypeMask, kCustomIndexTypeMask);  // TD is the custom index market now
}

TEST_F(MarketSettingsTest, OtherMarketCountMustStayBelowTheMarketCount)
{
    WriteAllConfigFiles();
    // Seven markets are counted here: 10 is not below 7 and is taken as 0, while 3 is kept.
    for (const int stored : {10, 3}) {
        ASSERT_TRUE(OpenSettingsKey(m_registry, kMarketsKey, true));
        m_registry.WriteInt("NumOtherMarkets", stored);
        InitMarketTables(Markets());
        Load();
        EXPECT_EQ(Markets().NumOtherMarkets, stored == 10 ? 0 : 3);
    }
}

TEST_F(MarketSettingsTest, ALowerCaseCodeIsLookedUpAsWrittenAndStoredInUpperCase)
{
    EditUserMarkets([](CXMLRegistry& xml) {
        SetMarketList(xml, "td;UI");
        // Without the TD key a lookup in upper case would find nothing, so the name read below
        // proves that the key td was used.
        ASSERT_TRUE(xml.DeleteKey((std::string(kMarketsKey) + "\\TD").c_str(), FALSE));
        WriteMarketValues(xml, "td", {{"Name", "小寫"}, {"TimeZone", "8"}, {"OpenTime1", "900"}, {"CloseTime1", "1000"},
                                      {"LabelLen", "6"}, {"NameLen", "18"}, {"ShortName", "td"}, {"SubType", "x,1"},
                                      {"TypeMask", "******,0"}, {"BidCallNum", "1"}});
    });
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TD", "UI"}));
    EXPECT_EQ(Markets().Infos[0].strName, "小寫");
    EXPECT_EQ(Markets().Infos[0].nSessionCount, 1);
    EXPECT_EQ(Markets().Infos[0].strDayDataPath, Paths().DataDir + "TD");
}

TEST_F(MarketSettingsTest, AnIncompleteMarketKeyIsCompletedNotDropped)
{
    // Two ways to complete a key: XX has no built-in definition and gets general defaults such as
    // a label length of 6, while HK takes its main index and sessions from its definition. In
    // both, the values already in the file win.
    EditUserMarkets([](CXMLRegistry& xml) {
        SetMarketList(xml, "XX;HK;UI");
        WriteMarketValues(xml, "XX", {{"Name", "自訂"}, {"OpenTime1", "800"}, {"CloseTime1", "1200"}});
        WriteMarketValues(xml, "HK", {{"Name", "我的港股"}});
    });
    Load();
    ASSERT_EQ(Codes(), (CodeList{"XX", "HK", "UI"}));
    const tagMARKET_INFO& xx = Markets().Infos[0];
    EXPECT_EQ(xx.strName, "自訂");
    EXPECT_EQ(xx.nOpenTime[0], 800);
    EXPECT_EQ(xx.nCloseTime[0], 1200);
    EXPECT_EQ(xx.nLabelLen, 6);
    const tagMARKET_INFO& hk = Markets().Infos[1];
    EXPECT_EQ(hk.strName, "我的港股");
    EXPECT_EQ(hk.strMainIndex, "HSI");
    EXPECT_EQ(hk.nSessionCount, 2);
    EXPECT_EQ(hk.nCloseTime[1], 1600);
    std::string value;
    ASSERT_TRUE(SavedValue("XX", "LabelLen", value));  // the defaults were written
    EXPECT_EQ(value, "6");
    ASSERT_TRUE(SavedValue("XX", "ShortName", value));
    EXPECT_EQ(value, "未");
    ASSERT_TRUE(SavedValue("HK", "TypeMask", value));
    EXPECT_EQ(value.substr(0, 9), "@@@****,0");
}

TEST_F(MarketSettingsTest, AnUnknownCodeWithoutAKeyIsSkipped)
{
    // QQ has neither a key nor a built-in definition, so there is nothing to build a row from. XX
    // in the test above has a key and is kept.
    EditUserMarkets([](CXMLRegistry& xml) { SetMarketList(xml, "QQ;TD;UI"); });
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TD", "UI"}));
}

TEST_F(MarketSettingsTest, AFullListKeepsTheLastRowForTheCustomIndexMarket)
{
    WriteAllConfigFiles();
    std::string list;
    EditUserMarkets([&](CXMLRegistry& xml) {
        // The six main markets fill rows 0 to 5 and Q10 to Q62 rows 6 to 58, so 53 of the 58 codes
        // fit. Q63 to Q67 are dropped to keep row 59 for UI.
        for (int i = 0; i < 58; ++i) {
            const std::string code = "Q" + std::to_string(10 + i);
            list += code + ";";
            WriteMarketValues(xml, code, {{"Name", "n"}, {"ShortName", "s"}, {"TimeZone", "8"}, {"LabelLen", "6"},
                                          {"NameLen", "18"}, {"SubType", "x,1"}, {"TypeMask", "******,0"},
                                          {"BidCallNum", "1"}, {"OpenTime1", "900"}, {"CloseTime1", "1000"}});
        }
        SetMarketList(xml, list + "UI");
    });
    Load();
    ASSERT_EQ(Markets().Infos.size(), static_cast<size_t>(kMaxMarkets));
    EXPECT_EQ(Markets().MarketCount, kMaxMarkets - 1);
    EXPECT_EQ(Markets().Infos[58].strCode, "Q62");
    EXPECT_EQ(Markets().Infos[59].strCode, "UI");
}

TEST_F(MarketSettingsTest, NoMarketAtAllStillGivesACustomIndexMarket)
{
    // An empty list still ends in one row, so code that expects the custom index market at the end
    // finds it.
    EditUserMarkets([](CXMLRegistry& xml) { SetMarketList(xml, ""); });
    Load();
    ASSERT_EQ(Codes(), (CodeList{"UI"}));
    EXPECT_EQ(Markets().MarketCount, 0);
    EXPECT_EQ(Markets().Infos[0].strTypeMask, kCustomIndexTypeMask);
}

TEST_F(MarketSettingsTest, AnXmlFileWithoutVersionIsReplacedByTheDefault)
{
    EditUserMarkets([](CXMLRegistry& xml) {
        SetMarketList(xml, "SH;UI");
        // SetMarketList has just opened the markets key, so the version is deleted there. The
        // user's list goes with the replaced file: SH is gone and the default TD is back.
        ASSERT_TRUE(xml.DeleteValue("user_xml_ver"));
    });
    Load();
    EXPECT_EQ(Codes(), (CodeList{"TD", "UI"}));
}

TEST_F(MarketSettingsTest, NewsPathOfTheRegistryReplacesTheNewsFolder)
{
    ASSERT_TRUE(OpenSettingsKey(m_registry, kMarketsKey, true));
    m_registry.WriteString("NewsPath", "D:\\news");
    Load();
    // The closing backslash is added on loading, so a file name can be appended to the folder
    // directly.
    EXPECT_EQ(Paths().NewsDir, "D:\\news\\");
}

TEST_F(MarketSettingsTest, SplitByHourFlagsFromTheParameterTextOrTheOldMarketKeys)
{
    WriteAllConfigFiles();
    // There is no parameter text yet, so the flag comes from the market's old key, and loading
    // writes it as text: code, then 1 or 0, here TF1.
    ASSERT_TRUE(OpenSettingsKey(m_registry, std::string(kMarketsKey) + "\\TF", true));
    m_registry.WriteInt("SplitMinsByHour", 1);
    Load();
    std::string params;
    ASSERT_TRUE(OpenSettingsKey(m_registry, kSystemKey, false));
    ASSERT_TRUE(m_registry.ReadString("SplitMinsByHourParams", params));
    EXPECT_EQ(params, "TF1");
    EXPECT_EQ(Markets().Infos[2].nSplitMinsByHour, 1);

    // This goes to the system key, which is still the one open from the read above. The text now
    // wins over the old key: TF0 clears the flag although the TF key still holds 1. XX1 names a
    // market that is not listed, and TOOO has no digit and leaves TO at 0.
    m_registry.WriteString("SplitMinsByHourParams", "TW1;TF0;XX1;TOOO;WH1");
    InitMarketTables(Markets());
    Load();
    EXPECT_EQ(Markets().Infos[0].nSplitMinsByHour, 1);
    EXPECT_EQ(Markets().Infos[1].nSplitMinsByHour, 0);
    EXPECT_EQ(Markets().Infos[2].nSplitMinsByHour, 0);
    EXPECT_EQ(Markets().Infos[4].nSplitMinsByHour, 1);
}

TEST_F(MarketSettingsTest, SavedDefinitionsLoadBack)
{
    WriteAllConfigFiles();
    Load();
    // TD is row 6, after the six main markets. It goes from six sessions to one, so saving has to
    // remove the old OpenTime2 and later values, or the next load would count them again.
    Markets().Infos[6].strName = "改名";
    Markets().Infos[6].nSessionCount = 1;
    Markets().Infos[6].nCloseTime[0] = 1100;
    Markets().Infos[2].nSplitMinsByHour = 1;
    Markets().NumOtherMarkets = 1;
    // A new object can do the saving because the definitions are taken from Markets(), not from
    // the object that loaded them.
    CMarketSettings(Paths(), Markets(), m_registry).SaveMarketDefinitions();

    std::string text;
    ASSERT_TRUE(OpenSettingsKey(m_registry, kMarketsKey, false));
    ASSERT_TRUE(m_registry.ReadString("Markets", text));
    // The registry gets just the main markets, closed by the end mark, while the split flags also
    // cover TD.
    EXPECT_EQ(text, "TW;TO;TF;OP;WH;ID;$$");
    ASSERT_TRUE(OpenSettingsKey(m_registry, kSystemKey, false));
    ASSERT_TRUE(m_registry.ReadString("SplitMinsByHourParams", text));
    EXPECT_EQ(text, "TW0;TO0;TF1;OP0;WH0;ID0;TD0");
    EXPECT_FALSE(SavedValue("TD", "OpenTime2", text));
    EXPECT_FALSE(SavedValue("UI", "SplitMinsByHour", text));  // the custom index market is not written

    InitMarketTables(Markets());
    Load();
    EXPECT_EQ(Markets().Infos[6].strName, "改名");
    EXPECT_EQ(Markets().Infos[6].nSessionCount, 1);
    EXPECT_EQ(Markets().Infos[6].nCloseTime[0], 1100);
    EXPECT_EQ(Markets().Infos[2].nSplitMinsByHour, 1);
    EXPECT_EQ(Markets().NumOtherMarkets, 1);
}

TEST_F(MarketSettingsTest, ResettingMainMarketKeysKeepsTheOthers)
{
    // SF counts as a main market here although the loading tests do not use it, and the key sf is
    // removed in spite of its lower case. TD and XY are not main markets and stay.
    for (const char* code : {"TW", "sf", "TD", "XY"})
        ASSERT_TRUE(m_store.CreateKey(std::string(kMarketsKey) + "\\" + code));
    CMarketSettings(Paths(), Markets(), m_registry).ResetMainMarketKeys();
    std::vector<std::string> left;
    ASSERT_TRUE(m_store.EnumSubKeys(kMarketsKey, left));
    EXPECT_EQ(left, (std::vector<std::string>{"TD", "XY"}));
}

}  // namespace
