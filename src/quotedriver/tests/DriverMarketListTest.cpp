// The market definitions the quote server changes: a market's authoritative security list
// (code 771) and the market upgrade script (code 1032).
#include <gtest/gtest.h>

#include <fstream>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "DriverDataTestSupport.h"
#include "app/SettingsKeys.h"
#include "platform/sys/RegistryStore.h"

namespace {

// Takes the characters only, without a terminating zero, so the handler has to go by the length of
// the data.
std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// Sets up a market of six securities and a block on display that holds three of them, so that a
// list can be checked for its effect on the market, the store and the block together.
class DriverMarketList : public CDriverDataTest {
protected:
    DriverMarketList() : m_shown("自選股", 1000)
    {
        for (const char* code : {"1102", "2002", "2303"}) (*m_store)->AddStk(&Market(), code, code, {});
        for (const char* code : {"2330", "1101", "2002"}) m_shown.AddStk(Stk(code), true);
        // The broadcast callback is global and captures this fixture. The earlier one is kept so
        // that the destructor can put it back before the fixture is gone.
        m_previous = SetStkReloadBroadcast([this](const tagSTK_RELOAD& notice) { m_reloads.push_back(notice.kind); });
    }
    ~DriverMarketList() override { SetStkReloadBroadcast(m_previous); }
    void SetUp() override
    {
        CDriverDataTest::SetUp();
        m_host.m_pShownBlock = &m_shown;
        m_host.m_strInstallDir = m_install.Path();
        GetStkDrv().SetEntries(m_entries.Entries());
    }
    // Keeps the order of the securities, so the comparisons in the tests check order as well as
    // content.
    std::vector<std::string> Codes(const StkArray& stks) const
    {
        std::vector<std::string> codes;
        for (const StkHandle& stk : stks) codes.push_back(stk->GetCode());
        return codes;
    }

    CStkBlock m_shown;
    StkReloadBroadcast m_previous;
    std::vector<EStkReload> m_reloads;
    CRecordingEntries m_entries;
};

TEST_F(DriverMarketList, AListRemovesEveryUnlistedSecurityOfItsMarketAndNeverEmptiesIt)
{
    const std::vector<std::string> all = {"1101", "1102", "2002", "2303", "2317", "2330"};
    // The cases share one market, so the one that really removes securities has to come last. A
    // list that matches nothing in the market, such as 9999 and 8888, is ignored, since applying
    // it would leave the market empty. Item names match in either case, unknown codes beside known
    // ones are skipped, and the Market element may be nested.
    const struct {
        const char* what;
        std::string xml;
        std::vector<std::string> kept;
    } cases[] = {
        {"not XML", "<Market nam=\"TW\"><item>2330", all},
        {"no Market element", "<List nam=\"TW\"><item>2330</item></List>", all},
        {"an unknown market", "<Market nam=\"XX\"><item>2330</item></Market>", all},
        {"no items", "<Market nam=\"TW\"></Market>", all},
        {"only unknown codes", "<Market nam=\"TW\"><item>9999</item><item>8888</item></Market>", all},
        {"every security listed",
         "<Market nam=\"TW\"><Item>1101</Item><Item>1102</Item><Item>2002</Item><Item>2303</Item><Item>2317</Item>"
         "<Item>2330</Item></Market>",
         all},
        {"two listed", "<r><Market nam=\"TW\"><item>2330</item><x/><item>2317</item><item>9999</item></Market></r>",
         {"2317", "2330"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dispatch(DRV_CODE_MARKET_LIST, 1, Bytes(c.xml));
        EXPECT_EQ(Codes(Market().GetStks()), c.kept);
        // A reload is announced only if something was removed. The notices add up over the cases,
        // so the count stays 0 until the last case makes it 1.
        EXPECT_EQ(m_reloads.size(), c.kept.size() == all.size() ? 0u : 1u);
    }
    EXPECT_EQ(m_reloads, (std::vector<EStkReload> {EStkReload::listReload}));
    // The block on display loses 1101 and 2002 as well, so no window goes on showing a removed
    // security.
    EXPECT_EQ(Codes(m_shown.GetStks()), (std::vector<std::string> {"2330"}));
    EXPECT_EQ((*m_store)->FindStkById("TW1101"), nullptr);
    EXPECT_EQ((*m_store)->GetAllStks().size(), 2u);
}

// Adds what the upgrade decision depends on: an installed build of 230612 in the registry, a user
// who answers yes, and a script file in the data folder.
class DriverMarketUpgrade : public DriverMarketList {
protected:
    void SetUp() override
    {
        DriverMarketList::SetUp();
        CRegistryStore& registry = CRegistryStore::CurrentUser();
        ASSERT_TRUE(registry.CreateKey(kSystemKey));
        ASSERT_TRUE(registry.WriteString(kSystemKey, "Build", "230612"));
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        // With no main window reported, an accepted import in these cases has nothing to close;
        // closing is tested separately with its own host.
        m_host.m_bHasMainWnd = false;
    }
    void TearDown() override
    {
        // The registry value and the message box answer outlive the fixture, so both are put back
        // for the tests that follow.
        CRegistryStore::CurrentUser().DeleteValue(kSystemKey, "Build");
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        DriverMarketList::TearDown();
    }
    std::string ScriptPath() const { return m_install.Path() + "\\data\\Markets.reg"; }
    void WriteScript(const std::string& text) const
    {
        // Binary mode keeps the \r\n line ends exactly as the test wrote them.
        std::filesystem::create_directories(m_install.DataFolder());
        std::ofstream(m_install.DataFolder() + "Markets.reg", std::ios::binary) << text;
    }
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> texts;
        // The low four bits of the type hold the button set and the higher ones the icon and other
        // flags. A yes/no box with a question icon is 0x24, and 0x24 & 0xF gives 4, which is
        // MB_YESNO.
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox && (call.type & 0xF) == MB_YESNO) texts.push_back(call.text);
        return texts;
    }
};

TEST_F(DriverMarketUpgrade, ANewerBuildIsImportedOnceTheUserAgrees)
{
    const std::string header = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\\Markets]\r\n";
    // Against the installed 230612, 230613 is newer and an equal build is not. As text 99999 would
    // sort above 230612, but as a number it is lower and is refused. Section A with build 0 counts
    // as having none, so the 230700 of section B decides. Keys match without regard to case or
    // quotes, but a key before the first section is not read.
    const struct {
        const char* what;
        std::string script;
        bool imported;
    } cases[] = {
        {"one build above", header + "\"Name\"=\"x\"\r\n\"BUILD\"=\"230613\"\r\n", true},
        {"a lower-case, unquoted key", header + "build=230613\r\n", true},
        {"the first section without a build", "[A]\r\n\"Build\"=\"0\"\r\n[B]\r\n\"Build\"=\"230700\"\r\n", true},
        {"builds compare as numbers", header + "\"Build\"=\"99999\"\r\n", false},
        {"an equal build", header + "\"Build\"=\"230612\"\r\n", false},
        {"no build key", header + "\"Version\"=\"230613\"\r\n", false},
        {"a key outside every section", "\"Build\"=\"230613\"\r\n", false},
    };
    const std::vector<std::string> question = {"系統已升級,需退出系統重新啟動使更改生效\r\n是否現在退出系統?"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorded imports and message boxes are cleared for each case, so the expected lists hold
        // what this packet alone caused.
        m_entries.m_scripts.clear();
        GetRecordingUiSink().Clear();
        WriteScript(c.script);
        Dispatch(DRV_CODE_MARKET_UPGRADE, 0, {});
        EXPECT_EQ(Questions(), c.imported ? question : std::vector<std::string> {});
        EXPECT_EQ(m_entries.m_scripts, c.imported ? std::vector<std::string> {ScriptPath()} : std::vector<std::string> {});
    }
}

TEST_F(DriverMarketUpgrade, TheProgramClosesOnlyAfterAnAcceptedImport)
{
    // This host has a frame that counts its closes. It is local to the test, so the link must be
    // given m_host again before the function ends.
    CFrameHost host;
    host.m_strInstallDir = m_install.Path();
    GetStkDrv().SetHost(&host);
    WriteScript("[S]\r\n\"Build\"=\"230613\"\r\n");

    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Dispatch(DRV_CODE_MARKET_UPGRADE, 0, {});
    EXPECT_TRUE(m_entries.m_scripts.empty());

    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    // The importer is called, since the user agreed, but reports failure; the program must then
    // stay open.
    m_entries.m_bImportAccepted = false;
    Dispatch(DRV_CODE_MARKET_UPGRADE, 0, {});
    EXPECT_EQ(m_entries.m_scripts.size(), 1u);
    // The close arrives as a waiting message, so the queue is emptied before the counter is read;
    // otherwise a wrong close could go unnoticed.
    PumpWaitingMessages();
    EXPECT_EQ(host.m_frame.m_nCloses, 0);

    m_entries.m_bImportAccepted = true;
    Dispatch(DRV_CODE_MARKET_UPGRADE, 0, {});
    PumpWaitingMessages();
    EXPECT_EQ(host.m_frame.m_nCloses, 1);

    // Without an importer nothing is asked.
    GetStkDrv().SetEntries({});
    GetRecordingUiSink().Clear();
    Dispatch(DRV_CODE_MARKET_UPGRADE, 0, {});
    EXPECT_TRUE(Questions().empty());
    GetStkDrv().SetHost(&m_host);
}

}  // namespace
