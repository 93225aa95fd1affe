// The order settings sheet, run modally through the hook over the test's registry store; the
// password page against the project's order server on the loopback.
#include "trading/broker/dialogs/TrustOptionSheet.h"

#include <gtest/gtest.h>

#include <functional>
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
#include "trading/orderlink/tests/OrderLinkFixture.h"

namespace {

constexpr const char* kConnect = "connect *\nkey\n";

class CTrustOptionSheetTest : public COrderLinkFixture {
protected:
    CTrustOptionSheetTest()
    {
        CRegistryStore::CurrentUser().DeleteKey(CTrustOrderSettings::kOrderSettingsKey);
        GetRecordingUiSink().Clear();
    }
    ~CTrustOptionSheetTest() override
    {
        CDialog::SetModalHook({});
        CloseOrderLink(0);
    }

    // Runs the sheet on page nPage; work gets the sheet and the page when it shows.
    INT_PTR Run(int nPage, const std::function<void(CPropertySheet&, CDialog&)>& work)
    {
        CTrustOptionSheet sheet(CTrustOptionSheet::kCaption, nullptr, static_cast<UINT>(nPage), m_live, m_registry,
                                {{"TX", 1}, {"MTX", 1}}, 0);
        CDialog::SetModalHook([&](CDialog& dialog) {
            if (&dialog != &sheet)
                return;
            CDialog& page = nPage == 0 ? static_cast<CDialog&>(sheet.GetGeneralPage()) : sheet.GetPasswordPage();
            work(sheet, page);
        });
        const INT_PTR result = sheet.DoModal();
        CDialog::SetModalHook({});
        return result;
    }
    static int StoredInt(const char* name)
    {
        DWORD value = 0xFFFFFFFF;
        CRegistryStore::CurrentUser().ReadDWORD(CTrustOrderSettings::kOrderSettingsKey, name, value);
        return static_cast<int>(value);
    }
    static std::string LastBox()
    {
        std::string text;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                text = call.text;
        return text;
    }
    static void Click(CDialog& page, int nID) { page.GetDlgItem(nID)->SendMessage(BM_CLICK); }

    CTrustOrderSettings m_live;
    CBCGPRegImpl m_registry{CRegistryStore::CurrentUser()};
};

TEST_F(CTrustOptionSheetTest, AnEmptyKeyGetsTheElevenDefaults)
{
    Run(0, [](CPropertySheet& sheet, CDialog&) { sheet.PressButton(PSBTN_CANCEL); });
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
    for (const int button : {PSBTN_CANCEL, PSBTN_OK}) {
        std::vector<std::string> steps;
        Run(0, [&](CPropertySheet& sheet, CDialog& page) {
            auto& combo = static_cast<CComboBox&>(*page.GetDlgItem(IDC_TSG_ALERT_CLIENT));
            combo.SetCurSel(2);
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
    for (const char* lots : {"0", "10000", "9999"}) {
        GetRecordingUiSink().Clear();
        const INT_PTR result = Run(0, [&](CPropertySheet& sheet, CDialog& page) {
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
    for (const tagCASE& c : {tagCASE{0, "other"}, tagCASE{0, "new1"}, tagCASE{1, "new1"}}) {
        Run(1, [&](CPropertySheet& sheet, CDialog& page) {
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
    EXPECT_EQ(LastBox(), "兩次輸入密碼不一致，請重新輸入");
    EXPECT_EQ(left, (std::vector<std::string>{"new1", "", ""})) << "cleared once sent";
    ASSERT_TRUE(PumpUntil([&] { return server->Lines("request").size() >= 2; }));
    PumpFor(200);
    std::vector<std::string> sent;
    for (const std::string& line : server->Lines("request")) {
        const tagSERVER_REQUEST request = ParseRequest(line);
        if (request.nFunction == 6023 || request.nFunction == 6024)
            sent.push_back(std::to_string(request.nFunction));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"6023", "6024"}));
}

}  // namespace
