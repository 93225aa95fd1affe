/*
 * Feeds XML answers to the broker queue dialog through the window registry and checks the text
 * that its lists, edit and combo then show. The fixture sets up a market with broker names and one
 * stock, gives the driver a fake host and store, and taps outgoing commands so that a search shows
 * up as a (kind, value) pair. The dialog is reached through its single instance, which one answer
 * creates and the next reuses. Teardown destroys it, so no test inherits the rows or selection of
 * another.
 */
#include "news/OrderDetailDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/WindowRegistry.h"
#include "news/BrokerQueue.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/DriverRecords.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/tests/FakeDriverLink.h"
#include "res/NewsRes.h"

namespace {

// Buy side: level 1 with brokers 12 (also a security) and 1001, level 0 with 8; sell side:
// level 2 with 15, a non-level element, a number out of range and a non-number.
const std::string kAnswer = R"(<?xml version="1.0"?>
<Wisp><ID>12</ID>
<B><s1><b>12</b><b>1001</b></s1><s0><b>8</b></s0></B>
<S><s2><x> 15 </x></s2><t1><b>77</b></t1><s3><b>10000</b><b>-4</b><b>ab</b></s3></S>
</Wisp>)";

// The constructor creates a real window at once, so an instance can be handed to the registry as
// the frame and can also be destroyed in the middle of a test.
class CFrameWnd : public CWnd {
public:
    CFrameWnd() { CreateEx(0, nullptr, "frame", WS_POPUP, 0, 0, 100, 100, nullptr, 0); }
};

class OrderDetailDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        // Goes in ahead of the last standard row, which stays last; end() - 1 needs StandardRows
        // to return at least one row.
        rows.insert(rows.end() - 1, MakeMarketRow("HK", "港股", "股票,1000,0,3,1", "####,0"));
        m_store = std::make_unique<CTestStore>(m_install, rows);
        CStkMarket& hk = m_store->Market("HK");
        // One firm holds 15, 12 and 3, given out of order, so neither the sorted list 0003, 0012,
        // 0015 nor the smallest number 3 can come from input order. The stock 0012 added next
        // shares its four digits with broker 12.
        hk.SetBrokerNames({{15, "甲證券"}, {12, "甲證券"}, {1001, "乙證券"}, {8, "丙證券"}, {3, "甲證券"}});
        (*m_store)->AddStk(&hk, "0012", "恒基地產", "");
        GetStkDrv().SetHost(&m_host);
        GetStkDrv().SetStore(&m_driverStore);
        // The command code is the int32 at byte 0, the request kind the one at byte 4, and the
        // record starts at byte 12. A record shorter than the struct leaves the remaining fields
        // zero.
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) {
            if (ReadWire<std::int32_t>(command.data()) != DRV_CMD_REQUEST) return;
            tagDRV_LABEL_REQUEST record{};
            std::memcpy(&record, command.data() + 12, std::min(sizeof record, command.size() - 12));
            m_requests.push_back({ReadWire<std::int32_t>(command.data() + 4), record.nValue});
        });
    }
    void TearDown() override
    {
        // The dialog goes while the market and driver still stand. The tap captures this fixture,
        // and the host and store are its members, so all three are withdrawn before the members
        // are destroyed.
        if (COrderDetailDlg* dlg = COrderDetailDlg::Instance()) dlg->DestroyWindow();
        GetStkDrvData().SetCommandTap(nullptr);
        GetStkDrv().SetHost(nullptr);
        GetStkDrv().SetStore(nullptr);
    }

    // The answer as the frame hands it on.
    COrderDetailDlg& Answer(const std::string& xml)
    {
        CWindowRegistry::GetBrokerQueueWindow()(m_frame, xml);
        COrderDetailDlg* dlg = COrderDetailDlg::Instance();
        EXPECT_NE(dlg, nullptr);
        return *dlg;
    }
    static std::vector<std::string> Rows(COrderDetailDlg& dlg, int id)
    {
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(id));
        std::vector<std::string> rows;
        for (int i = 0; i < list->GetItemCount(); ++i) rows.push_back(list->GetItemText(i, 0));
        return rows;
    }
    static std::string Text(COrderDetailDlg& dlg, int id)
    {
        std::string text;
        dlg.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    // Imitates the WM_COMMAND that a control sends to its parent: id in the low word, notification
    // code in the high word, the control's handle in lParam.
    static void Notify(COrderDetailDlg& dlg, int id, UINT code)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                        reinterpret_cast<LPARAM>(static_cast<HWND>(*dlg.GetDlgItem(id))));
    }

    // Members are destroyed in reverse order, so the driver objects outlive the store, the fakes
    // and the frame.
    CInstalledObject<CSTKDRV> m_link;
    CInstalledObject<CStkDrvData> m_packetWindow;
    CInstalledObject<CStkDrvComm> m_channel;
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    CFakeDriverHost m_host;
    CFakeDriverStore m_driverStore;
    CFrameWnd m_frame;
    std::vector<std::pair<int, int>> m_requests;  // kind, value
};

TEST_F(OrderDetailDlgTest, AnAnswerFillsBothSidesWithLevelHeadersAndTheQueriedBrokersFirm)
{
    COrderDetailDlg& dlg = Answer(kAnswer);
    EXPECT_TRUE(dlg.IsWindowVisible());
    // Buy levels are headed with a minus, sell levels with a plus. Level 0 gets no header, so 0008
    // follows 1001 directly. Only 12 carries a name, because a stock 0012 exists.
    EXPECT_EQ(Rows(dlg, IDC_BROKER_BUY_LIST), (std::vector<std::string>{"-1s", "0012   恒基地產", "1001", "0008"}));
    // The padded 15 is trimmed and counts although its element is x, not b. The t1 element is
    // skipped with its 77, while s3 keeps its header even though 10000, -4 and ab are all dropped.
    EXPECT_EQ(Rows(dlg, IDC_BROKER_SELL_LIST), (std::vector<std::string>{"+2s", "0015", "+3s"}));
    EXPECT_EQ(Text(dlg, IDC_BROKER_NUMBER), "0012");
    EXPECT_EQ(dlg.GetSelectedFirm(), "甲證券");
    EXPECT_EQ(Rows(dlg, IDC_BROKER_FIRM_LIST), (std::vector<std::string>{"0003", "0012", "0015"}));
    EXPECT_EQ(Text(dlg, IDC_BROKER_FIRM), "甲證券");
    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_BROKER_FIRM));
    ASSERT_EQ(combo->GetCount(), 3);  // firms by name
    std::string first;
    // 丙 (U+4E19) precedes 乙 (U+4E59) and 甲 (U+7532) in code point order, although SetUp names 甲
    // first.
    combo->GetLBText(0, first);
    EXPECT_EQ(first, "丙證券");

    // The next answer replaces everything, and a second dialog is never made.
    EXPECT_EQ(&Answer("<Wisp><ID>8</ID><S><s1><b>1001</b></s1></S></Wisp>"), &dlg);
    EXPECT_TRUE(Rows(dlg, IDC_BROKER_BUY_LIST).empty());
    EXPECT_EQ(Rows(dlg, IDC_BROKER_SELL_LIST), (std::vector<std::string>{"+1s", "1001"}));
    EXPECT_EQ(Rows(dlg, IDC_BROKER_FIRM_LIST), (std::vector<std::string>{"0008"}));
}

TEST_F(OrderDetailDlgTest, MalformedOrForeignAnswersLeaveTheListsEmpty)
{
    const char* answers[] = {"<Wisp><ID>12</ID><B><s1><b>12</b></s1>", "not xml", "<Other><B><s1><b>12</b></s1></B></Other>", ""};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // A full answer comes first, so empty lists afterwards prove that the bad answer cleared
        // them and not that they were never filled.
        COrderDetailDlg& dlg = Answer(kAnswer);
        Answer(answer);
        EXPECT_TRUE(Rows(dlg, IDC_BROKER_BUY_LIST).empty());
        EXPECT_TRUE(Rows(dlg, IDC_BROKER_SELL_LIST).empty());
        EXPECT_TRUE(Rows(dlg, IDC_BROKER_FIRM_LIST).empty());
    }
}

TEST_F(OrderDetailDlgTest, TheSearchAsksKind22ForTheTypedNumberOrTheFirmsSmallest)
{
    COrderDetailDlg& dlg = Answer(kAnswer);
    // The control focused last decides which field counts. After the edit, the number is used and
    // the firm ignored, so an empty edit sends nothing even with 乙證券 typed. After the combo, the
    // firm's smallest number is used: 甲證券 holds 3, 12 and 15 and asks for 3. Bad numbers and
    // unknown firms send nothing.
    const struct {
        int focus;           // the control touched last
        const char* number;  // typed in the edit
        const char* firm;    // typed in the combo
        int button;          // Enter or "搜索"
        std::vector<std::pair<int, int>> requests;
    } cases[] = {
        {IDC_BROKER_NUMBER, "77", "乙證券", IDOK, {{DRV_REQ_LOGIN_DATE, 77}}},
        {IDC_BROKER_NUMBER, "0950", "", IDC_BROKER_SEARCH, {{DRV_REQ_LOGIN_DATE, 950}}},
        {IDC_BROKER_NUMBER, "", "乙證券", IDOK, {}},
        {IDC_BROKER_NUMBER, "7a", "", IDOK, {}},
        {IDC_BROKER_FIRM, "77", "乙證券", IDOK, {{DRV_REQ_LOGIN_DATE, 1001}}},
        {IDC_BROKER_FIRM, "77", "甲證券", IDC_BROKER_SEARCH, {{DRV_REQ_LOGIN_DATE, 3}}},
        {IDC_BROKER_FIRM, "77", "丁證券", IDOK, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + "/" + c.firm);
        m_requests.clear();
        dlg.GetDlgItem(IDC_BROKER_NUMBER)->SetWindowText(c.number);
        dlg.GetDlgItem(IDC_BROKER_FIRM)->SetWindowText(c.firm);
        Notify(dlg, c.focus, c.focus == IDC_BROKER_NUMBER ? EN_SETFOCUS : CBN_SETFOCUS);
        if (c.button == IDOK)
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        else
            Notify(dlg, c.button, BN_CLICKED);
        EXPECT_EQ(m_requests, c.requests);
    }
    // The firm's numbers are listed at once, before any answer.
    EXPECT_EQ(dlg.GetSelectedFirm(), "甲證券");
    // The last case named an unknown firm, which left the selection of the case before it in
    // place.
    EXPECT_EQ(Rows(dlg, IDC_BROKER_FIRM_LIST), (std::vector<std::string>{"0003", "0012", "0015"}));
}

TEST_F(OrderDetailDlgTest, NumbersAreFourDigitsAndOnlyZeroTo9999)
{
    // Blanks around the number are accepted, but a blank inside or a sign is not. Rejection is -1,
    // since 0 is a valid number.
    const struct {
        const char* text;
        int number;
    } cases[] = {{"12", 12}, {" 0012 ", 12}, {"0", 0}, {"9999", 9999}, {"10000", -1}, {"-1", -1}, {"", -1}, {"1 2", -1}, {"+3", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBrokerQueue::ParseNumber(c.text), c.number) << c.text;
        if (c.number >= 0) EXPECT_EQ(CBrokerQueue::FormatNumber(c.number).size(), 4U);
    }
    EXPECT_EQ(CBrokerQueue::FormatNumber(12), "0012");
}

}  // namespace

namespace {

TEST_F(OrderDetailDlgTest, TheDialogGoesWithTheFrame)
{
    // A frame of its own, so that it can be destroyed here while m_frame remains for the answer
    // that follows.
    CFrameWnd frame;
    CWindowRegistry::GetBrokerQueueWindow()(frame, kAnswer);
    ASSERT_NE(COrderDetailDlg::Instance(), nullptr);
    frame.DestroyWindow();
    EXPECT_EQ(COrderDetailDlg::Instance(), nullptr);
    // The next answer makes a new one.
    Answer(kAnswer);
}

}  // namespace
