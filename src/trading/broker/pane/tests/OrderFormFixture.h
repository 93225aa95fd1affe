// The order pane's tests of the form, its commands and the answers: the pane docked in a frame,
// offscreen, an account logged in at the project's order server on the loopback, the
// conditional-order store in the test's folder, confirmations answered through the modal hook.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "app/MsgBar.h"
#include "app/WindowRegistry.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "res/WtcjPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/broker/pane/tests/TrustPaneTestSupport.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustMessages.h"
#include "trading/orderlink/VarietyConfig.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"
#include "widgets/MyMsgBox.h"

using uitest::Settle;
// Gives the order pane's tests a logged-in account without a real broker or a real user. The
// constructor prepares the settings key, clock, database and one futures contract; OpenLoggedIn
// then starts the scripted server, docks the pane, logs slot 0 in and chooses the futures form.
// Tests drive the form through its controls and read the outcome from three places: the requests
// the server received, the command table and the recorded boxes. Modal dialogs are answered by a
// hook that has to be set before the action opening them.
inline constexpr const char* kLogin =
    "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n";

class COrderFormTest : public COrderLinkFixture {
protected:
    COrderFormTest()
    {
        // The key, the empty box record and the fixed clock give the tests the same start,
        // whatever ran before.
        CRegistryStore::CurrentUser().CreateKey(CTrustOrderSettings::kOrderSettingsKey);
        GetRecordingUiSink().Clear();
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        // The folder has to exist before OpenDatabase, and the variety is saved only once the
        // database is open.
        std::filesystem::create_directory(m_folder / "DATA");
        (*m_manager)->OpenDatabase();
        CVarietyConfig config;
        config.jysdm = "TF";
        config.label = "TXF1";
        config.defaultWtsl = "2";
        // With both differences set to kIgnored the percentages decide the default stops: for a
        // long position at 17000, 2 gives 16660 and 3 gives 17510.
        config.defaultPercentLoss = "2";
        config.defaultPercentSplus = "3";
        config.defaultLossDiff = CVarietyConfig::kIgnored;
        config.defaultSplusDiff = CVarietyConfig::kIgnored;
        config.closeMode = "0";
        config.priceDiff = "1";
        std::vector<CVarietyConfig> configs{config};
        EXPECT_TRUE((*m_manager)->SaveVarietyConfigs(configs));
        AddFuturesContract(**m_data, m_store, m_stk);
        m_stk->SetName("台指近");
        m_stk->GetReport().fLast = 17000;
    }
    ~COrderFormTest() override
    {
        // Hooks set by the tests refer to locals that are gone by now, so the hook goes before the
        // windows do.
        CDialog::SetModalHook({});
        if (m_frame != nullptr)
            m_frame->DestroyWindow();
        Settle();
        // The registry keeps plain pointers to the panes; they are cleared once the frame and its
        // panes are destroyed, so that the next test does not find them.
        CWindowRegistry::SetMadeFramePane(EFramePane::orders, nullptr);
        CWindowRegistry::SetMadeFramePane(EFramePane::ordersAndFills, nullptr);
    }

    // The pane with slot 0 logged in at a server playing the login and the script.
    CTrustDlg& OpenLoggedIn(const std::string& script)
    {
        // The server comes first because the account needs its port. The script is added after the
        // login lines, so a test supplies just the answers it needs beyond the login.
        m_server = StartServer(std::string(kLogin) + script);
        OpenFrame();
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = m_server->Port();
        account.clientID = "C1";
        account.companyID = "Co";
        account.password = "pw";
        EXPECT_TRUE(OpenOrderLink(0));
        // Waits for the key as well as the login, so a test can send an order straight after this
        // returns. EXPECT is used because gtest's fatal assertions need a function returning void.
        EXPECT_TRUE(PumpUntil([&] { return account.loggedIn && GetOrderLink(0)->HasConnectionKey(); }));
        Pane().SetFormSecurity(m_stk);
        ChooseFutures();
        return Pane();
    }
    // The pane docked in its frame, no account logged in.
    CTrustDlg& OpenFrame()
    {
        m_frame = new CPaneFrame;
        EXPECT_TRUE(m_frame->Create(nullptr, "frame"));
        m_frame->MoveWindow(0, 0, 1280, 700);
        m_frame->ShowWindow(SW_SHOWNORMAL);
        Settle();
        return Pane();
    }
    CTrustDlg& Pane() { return static_cast<CTrustDlg&>(*m_frame->orders); }
    void ChooseFutures()
    {
        auto* tab = dynamic_cast<CTabCtrl*>(Pane().GetItem(IDC_TRUST_KIND_TAB));
        tab->UserSelects(Pane().FindTabOfKind(kKindFutures));
    }
    void SetText(int nID, const std::string& text) { Pane().GetBody().SetDlgItemText(nID, text.c_str()); }
    std::string Text(int nID)
    {
        std::string text;
        Pane().GetBody().GetDlgItemText(nID, text);
        return text;
    }
    void Check(int nID, bool bChecked)
    {
        Pane().GetBody().CheckDlgButton(nID, bChecked ? BST_CHECKED : BST_UNCHECKED);
    }
    // Confirmations get the answer; their lines are kept.
    void Answer(int nAnswer)
    {
        // Stays in force for later dialogs until another hook replaces it. Lines are taken from a
        // CMyMsgBox alone; another dialog gets the same answer but leaves the former lines in
        // place.
        CDialog::SetModalHook([this, nAnswer](CDialog& dialog) {
            if (auto* box = dynamic_cast<CMyMsgBox*>(&dialog))
                m_confirmLines = box->GetLines();
            dialog.EndDialog(nAnswer);
        });
    }
    // Reads everything the current server has received. Each OpenLoggedIn starts a new server, so
    // the counts begin at zero again.
    std::vector<tagSERVER_REQUEST> Requests(int nFunction) const
    {
        std::vector<tagSERVER_REQUEST> found;
        for (const std::string& line : m_server->Lines("request"))
            if (ParseRequest(line).nFunction == nFunction)
                found.push_back(ParseRequest(line));
        return found;
    }
    // The fields after the head's client id and password.
    static std::string Fields(const tagSERVER_REQUEST& request) { return RequestFields(request); }
    std::vector<CTradeCommand> Commands() const
    {
        std::vector<CTradeCommand> commands;
        for (int row = 0; row < m_table->GetSize(); ++row) {
            CTradeCommand command;
            m_table->GetRow(row, command);
            commands.push_back(command);
        }
        return commands;
    }
    // A line of the last confirmation with the title and the value.
    bool Confirmed(const std::string& title, const std::string& value) const
    {
        return std::any_of(m_confirmLines.begin(), m_confirmLines.end(), [&](const std::string& line) {
            return line.find(title) != std::string::npos && line.find(value) != std::string::npos;
        });
    }
    static std::string LastBox() { return LastMessageBox(); }
    bool BarHas(const std::string& text) const
    {
        const auto& lines = m_bar->GetLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    int Stored(const CTradeCommand& command)
    {
        // SaveCommand works on a copy, which it gives the idx returned here; the caller's command
        // keeps its own.
        CTradeCommand copy = command;
        (*m_manager)->SaveCommand(copy);
        return copy.idx;
    }
    int StatOf(int idx) const
    {
        const CTradeCommand* command = (*m_manager)->FindCommand(idx);
        // -99 stands for a command that is not found, apart from the states the tests expect.
        return command != nullptr ? command->stat : -99;
    }
    // A sent opening buy of 1 lot at 17000 with both stops, and its answer taken.
    void SendBuyWithStops()
    {
        // Side and price are not set here: they are whatever the form holds at the time.
        Check(IDC_TRUST_STOP_ENABLE, true);
        SetText(IDC_TRUST_LOTS, "1");
        Answer(IDOK);
        Pane().GetItem(IDC_TRUST_SEND)->SendMessage(BM_CLICK);
    }

    CInstalledObject<CMsgBar> m_bar;
    CInstalledObject<CTradeCommandTable> m_table;
    // Declared after m_table because it is built on it, and therefore destroyed before it. The
    // pointer lets a test drop the manager and make another within its run.
    std::unique_ptr<CInstalledObject<CTCManager>> m_manager = std::make_unique<CInstalledObject<CTCManager>>(*m_table);
    CStkData m_store;
    std::shared_ptr<CStk> m_stk = std::make_shared<CStk>();
    std::unique_ptr<CTestOrderServer> m_server;
    CPaneFrame* m_frame = nullptr;  // deletes itself with its window
    std::vector<std::string> m_confirmLines;
};
