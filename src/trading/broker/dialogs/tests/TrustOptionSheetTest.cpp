// The order settings sheet, run modally through the hook over the test's registry store; the
// password page against the project's order server on the loopback.
#include "trading/broker/dialogs/TrustOptionSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BCGPRegImpl.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropSheetDefs.h"
#include "res/TrustSettingRes.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/VarietyInfo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListBoxDefs.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"

namespace {

// Script for the loopback order server. The password test waits until the link is connected and
// holds its key before it opens the sheet.
constexpr const char* kConnect = "connect *\nkey\n";

// These values are both the start page handed to the sheet and the index into the pages array in
// Run, so the two orders have to match.
constexpr int kContract = 0;
constexpr int kGeneral = 1;
constexpr int kPassword = 2;

// Each test passes Run a callback that drives the controls while the modal sheet is up, then
// checks m_live, the registry store, the recorded message boxes or the manager's stored rows.
// State lasts for the whole test, so a second Run sees what the first one left behind.
class CTrustOptionSheetTest : public COrderLinkFixture {
protected:
    CTrustOptionSheetTest()
    {
        std::filesystem::create_directory(m_folder / "DATA");
        (*m_manager)->OpenDatabase();
        // The order matters to DoubleClickContract: index 0 is TXF1 and index 1 is MXF1. The same
        // contracts go to m_data and, through m_contracts, to the contract page.
        for (const char* label : {"TXF1", "MXF1"}) {
            CVarietyInfo contract;
            contract.Jysdm = "TF";
            contract.Label = label;
            m_contracts.push_back(contract);
            (*m_data)->AddContract(contract);
        }
        // The store and the UI sink are reached through global accessors, so values left by an
        // earlier test would otherwise hide the defaults or show up in LastBox.
        CRegistryStore::CurrentUser().DeleteKey(CTrustOrderSettings::kOrderSettingsKey);
        GetRecordingUiSink().Clear();
    }
    ~CTrustOptionSheetTest() override
    {
        // Run removes its hook itself; this covers a test that leaves Run early by an exception,
        // since the hook refers to Run's locals.
        CDialog::SetModalHook({});
        CloseOrderLink(0);
    }

    // Runs the sheet on page nPage; work gets the sheet and the page when it shows.
    INT_PTR Run(int nPage, const std::function<void(CPropertySheet&, CDialog&)>& work)
    {
        // The two name and step pairs are the rows the general page lists, read back as "TX=1" and
        // "MTX=1".
        CTrustOptionSheet sheet(CTrustOptionSheet::kCaption, nullptr, static_cast<UINT>(nPage), m_live, m_registry,
                                {{"TX", 1}, {"MTX", 1}}, 0);
        sheet.GetContractPage().SetContracts(m_contracts);
        // The hook captures the sheet and work by reference, so it must be gone before Run
        // returns. Any other dialog that reaches it is passed over.
        CDialog::SetModalHook([&](CDialog& dialog) {
            if (&dialog != &sheet)
                return;
            CDialog* pages[] = {&sheet.GetContractPage(), &sheet.GetGeneralPage(), &sheet.GetPasswordPage()};
            work(sheet, *pages[nPage]);
        });
        // Every callback presses a sheet button to end the modal loop, and the result tells which
        // way it ended: IDOK or IDCANCEL.
        const INT_PTR result = sheet.DoModal();
        CDialog::SetModalHook({});
        return result;
    }
    static int StoredInt(const char* name)
    {
        // Starts as all ones, so if the read leaves it alone the result is -1, which no test
        // expects, and not a believable 0.
        DWORD value = 0xFFFFFFFF;
        CRegistryStore::CurrentUser().ReadDWORD(CTrustOrderSettings::kOrderSettingsKey, name, value);
        return static_cast<int>(value);
    }
    // Returns the text of the newest message box since the sink was last cleared, or an empty
    // string if there was none.
    static std::string LastBox()
    {
        std::string text;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                text = call.text;
        return text;
    }
    // SendMessage returns only after the click has been handled, so a test can check its effect on
    // the next line.
    static void Click(CDialog& page, int nID) { page.GetDlgItem(nID)->SendMessage(BM_CLICK); }

    // Must stay ahead of m_manager, whose initializer uses it; members are destroyed in reverse
    // order, so the table also outlives the manager.
    CInstalledObject<CTradeCommandTable> m_table;
    std::unique_ptr<CInstalledObject<CTCManager>> m_manager = std::make_unique<CInstalledObject<CTCManager>>(*m_table);
    std::vector<CVarietyInfo> m_contracts;
    // The settings object handed to every sheet in a test. Comparing it with StoredInt shows
    // whether a change reached both memory and the store.
    CTrustOrderSettings m_live;
    CBCGPRegImpl m_registry{CRegistryStore::CurrentUser()};
};

TEST_F(CTrustOptionSheetTest, AnEmptyKeyGetsTheElevenDefaults)
{
    // Cancel is enough here: the defaults are written even when the sheet is not accepted.
    Run(kGeneral, [](CPropertySheet& sheet, CDialog&) { sheet.PressButton(PSBTN_CANCEL); });
    std::vector<std::string> names;
    CRegistryStore::CurrentUser().EnumValues(CTrustOrderSettings::kOrderSettingsKey, names);
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(StoredInt("AutoDelPreWt"), 1);
    EXPECT_EQ(StoredInt("RefreshInterval"), 30000);
    EXPECT_EQ(StoredInt("OneKeyWtsl"), 1);
    EXPECT_EQ(StoredInt("AlertClient"), 0);
}

TEST_F(CTrustOptionSheetTest, TheAccountChoiceTakesEffectOnlyOnOk)
{
    // Cancel has to come first. It expects 0 in both places, and the OK round then leaves 2 there.
    for (const int button : {PSBTN_CANCEL, PSBTN_OK}) {
        std::vector<std::string> steps;
        Run(kGeneral, [&](CPropertySheet& sheet, CDialog& page) {
            auto& combo = static_cast<CComboBox&>(*page.GetDlgItem(IDC_TSG_ALERT_CLIENT));
            combo.SetCurSel(2);
            // SetCurSel sends no CBN_SELCHANGE of its own, so the test sends the notification a
            // user's choice would cause.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TSG_ALERT_CLIENT, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
            auto& list = static_cast<CListCtrl&>(*page.GetDlgItem(IDC_TSG_PRICE_STEPS));
            for (int row = 0; row < list.GetItemCount(); ++row)
                steps.push_back(list.GetItemText(row, 0) + "=" + list.GetItemText(row, 1));
            sheet.PressButton(button);
        });
        EXPECT_EQ(steps, (std::vector<std::string>{"TX=1", "MTX=1"}));
        const int expected = button == PSBTN_OK ? 2 : 0;
        EXPECT_EQ(m_live.AlertClient, expected) << button;
        EXPECT_EQ(StoredInt("AlertClient"), expected) << button;
    }
}

TEST_F(CTrustOptionSheetTest, OneKeyLotsOutsideTheRangeKeepThePageOpen)
{
    // 0 and 10000 lie just outside the accepted range and 9999 is its upper end. The accepted
    // value goes last because the refused cases expect the default 1 to be still in place.
    for (const char* lots : {"0", "10000", "9999"}) {
        // Without this, the box from the previous refusal would make the 9999 case press Cancel as
        // well.
        GetRecordingUiSink().Clear();
        const INT_PTR result = Run(kGeneral, [&](CPropertySheet& sheet, CDialog& page) {
            page.SetDlgItemText(IDC_TSG_ONE_KEY_LOTS, lots);
            sheet.PressButton(PSBTN_OK);
            if (!LastBox().empty())  // refused: the sheet is still there to cancel
                sheet.PressButton(PSBTN_CANCEL);
        });
        const bool refused = std::string(lots) != "9999";
        EXPECT_EQ(result, refused ? IDCANCEL : IDOK) << lots;
        EXPECT_EQ(m_live.OneKeyWtsl, refused ? 1 : 9999) << lots;
        EXPECT_EQ(StoredInt("OneKeyWtsl"), refused ? 1 : 9999) << lots;
    }
}

TEST_F(CTrustOptionSheetTest, APasswordChangeGoesOutOnlyWhenBothNewPasswordsAgree)
{
    std::unique_ptr<CTestOrderServer> server = StartServer(kConnect);
    CTrustAccount& account = Account(0);
    account.addr = "127.0.0.1";
    account.port = server->Port();
    account.clientID = "C1";
    account.companyID = "Co";
    account.password = "pw";
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(PumpUntil([] { return GetOrderLink(0)->IsConnected() && GetOrderLink(0)->HasConnectionKey(); }));
    struct tagCASE {
        int kind;
        const char* repeat;
    };
    std::vector<std::string> left;
    // The first case must be refused because "new1" and "other" differ. The other two agree and
    // differ only in kind: 0 goes out as 6023, 1 as 6024.
    for (const tagCASE& c : {tagCASE{0, "other"}, tagCASE{0, "new1"}, tagCASE{1, "new1"}}) {
        Run(kPassword, [&](CPropertySheet& sheet, CDialog& page) {
            static_cast<CComboBox&>(*page.GetDlgItem(IDC_TSP_KIND)).SetCurSel(c.kind);
            page.SetDlgItemText(IDC_TSP_OLD, "old1");
            page.SetDlgItemText(IDC_TSP_NEW, "new1");
            page.SetDlgItemText(IDC_TSP_REPEAT, c.repeat);
            Click(page, IDC_TSP_CONFIRM);
            std::string text;
            page.GetDlgItemText(IDC_TSP_NEW, text);
            left.push_back(text);
            sheet.PressButton(PSBTN_CANCEL);
        });
    }
    // The mismatch came in the first case, so finding its text last also shows that neither
    // successful send raised a different box after it.
    EXPECT_EQ(LastBox(), "兩次輸入密碼不一致，請重新輸入");
    EXPECT_EQ(left, (std::vector<std::string>{"new1", "", ""})) << "cleared once sent";
    ASSERT_TRUE(PumpUntil([&] { return server->Lines("request").size() >= 2; }));
    // Pumping goes on after two lines have arrived so that an unwanted extra request has time to
    // show up.
    PumpFor(200);
    std::vector<std::string> sent;
    // Other requests may share the link, so only the two password functions are kept, in order of
    // arrival.
    for (const std::string& line : server->Lines("request")) {
        const tagSERVER_REQUEST request = ParseRequest(line);
        if (request.nFunction == 6023 || request.nFunction == 6024)
            sent.push_back(std::to_string(request.nFunction));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"6023", "6024"}));
}

// The stored rows: the defaults and TXF1's.
void StoreTwoRows(CTCManager& manager)
{
    // Label and exchange stay unset in this row; the page shows it as row 0 under kDefaultKey.
    CVarietyConfig defaults;
    defaults.defaultWtsl = "1";
    defaults.defaultPercentLoss = "2";
    defaults.defaultPercentSplus = "2";
    defaults.defaultLossDiff = CVarietyConfig::kIgnored;
    defaults.defaultSplusDiff = CVarietyConfig::kIgnored;
    defaults.closeMode = "1";
    defaults.priceDiff = CVarietyConfig::kIgnored;
    // Differs from the defaults in how loss is given: 5 steps with the percentage ignored. The
    // page must therefore tick the by-steps button for it.
    CVarietyConfig txf = defaults;
    txf.jysdm = "TF";
    txf.label = "TXF1";
    txf.defaultLossDiff = "5";
    txf.defaultPercentLoss = CVarietyConfig::kIgnored;
    std::vector<CVarietyConfig> rows{defaults, txf};
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(manager.SaveVarietyConfigs(rows));
}

// Column order is label, exchange, lots, loss percent, profit percent, loss steps, profit steps,
// close mode and price difference.
std::vector<std::string> Row(CDialog& page, int nRow)
{
    auto& list = static_cast<CListCtrl&>(*page.GetDlgItem(IDC_TS_CONFIGS));
    std::vector<std::string> texts;
    for (int column = 0; column < 9; ++column)
        texts.push_back(list.GetItemText(nRow, column));
    return texts;
}

void DoubleClickContract(CDialog& page, int nIndex)
{
    auto& contracts = static_cast<CListBox&>(*page.GetDlgItem(IDC_TS_CONTRACTS));
    contracts.SetCurSel(nIndex);
    // Setting the selection alone does not notify the page, so the double click is sent as its own
    // message.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_CONTRACTS, LBN_DBLCLK), reinterpret_cast<LPARAM>(contracts.GetSafeHwnd()));
}

TEST_F(CTrustOptionSheetTest, ContractRowsAreAddedSelectedAndRemovedButStoredOnlyOnOk)
{
    StoreTwoRows(**m_manager);
    // Cancel runs first, so the stored lots must still be "1" after it and become "4" only after
    // OK.
    for (const int button : {PSBTN_CANCEL, PSBTN_OK}) {
        Run(kContract, [&](CPropertySheet& sheet, CDialog& dialog) {
            auto& page = static_cast<CTrustSetting&>(dialog);
            EXPECT_EQ(page.GetEditedRow(), 0) << "row 0 is chosen at the start";
            EXPECT_EQ(Row(page, 0)[0], CVarietyConfig::kDefaultKey);
            DoubleClickContract(page, 0);  // TXF1 has its row
            EXPECT_EQ(page.GetConfigs().size(), 2u);
            EXPECT_EQ(page.GetEditedRow(), 1);
            EXPECT_EQ(page.IsDlgButtonChecked(IDC_TS_LOSS_BY_STEPS), BST_CHECKED);
            std::string steps;
            page.GetDlgItemText(IDC_TS_LOSS_STEPS, steps);
            EXPECT_EQ(steps, "5");
            DoubleClickContract(page, 1);  // MXF1 has none
            ASSERT_EQ(page.GetConfigs().size(), 3u);
            EXPECT_EQ(page.GetEditedRow(), 2);
            // The last two columns differ from the stored defaults row, so a new row is not a
            // plain copy of row 0.
            EXPECT_EQ(Row(page, 2), (std::vector<std::string>{"MXF1", "TF", "1", "2", "2", "忽略", "忽略", "價差發出", "2"}));
            Click(page, IDC_TS_REMOVE);
            EXPECT_EQ(page.GetConfigs().size(), 2u);
            EXPECT_EQ(page.GetEditedRow(), 0) << "removing the last row chooses row 0";
            Click(page, IDC_TS_REMOVE);
            EXPECT_EQ(page.GetConfigs().size(), 2u) << "row 0 stays";
            auto& list = static_cast<CListCtrl&>(*page.GetDlgItem(IDC_TS_CONFIGS));
            // Row 0 is being edited at this point. Selecting row 1 must move the edit fields to
            // TXF1, or the 4 lots would land in the defaults.
            list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            page.SetDlgItemText(IDC_TS_DEFAULT_LOTS, "4");
            sheet.PressButton(button);
        });
        std::vector<CVarietyConfig> stored;
        ASSERT_TRUE((*m_manager)->LoadVarietyConfigs(stored));
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1].defaultWtsl, button == PSBTN_OK ? "4" : "1") << button;
    }
    std::vector<std::string> reloaded;
    // A new sheet shows what was saved: lots went from 1 to 4 and TXF1's other columns kept their
    // values.
    Run(kContract, [&](CPropertySheet& sheet, CDialog& page) {
        reloaded = Row(page, 1);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(reloaded, (std::vector<std::string>{"TXF1", "TF", "4", "忽略", "2", "5", "忽略", "買一賣一發出", "忽略"}));
}

}  // namespace
