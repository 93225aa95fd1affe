// The trading login against the project's order server, the tests' proxies and a local HTTPS
// server whose certificate only these tests trust; offscreen, through messages and the modal
// hook.
#include "trading/broker/dialogs/LoginDlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/QuoteLogin.h"
#include "foundation/WholeFile.h"
#include "net/WebClient.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"
#include "platform/sys/tests/support/LoopbackProxy.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/BrokerDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "widgets/MyMsgBox.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustMessages.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"

namespace {

// One server of the list file. The texts are pasted in unescaped, which lets extra carry further
// elements but means a name must not contain markup characters.
std::string Row(const std::string& id, const std::string& name, const std::string& addr, const std::string& port,
                const std::string& extra = "")
{
    return "<item><id>" + id + "</id><name>" + name + "</name><addr>" + addr + "</addr><port>" + port + "</port>" +
           extra + "<IsSimu>1</IsSimu></item>";
}

// head takes the settings that stand before the servers, such as the version or the chosen name.
std::string List(const std::string& head, const std::string& rows)
{
    return "<TradeAddr>" + head + rows + "</TradeAddr>";
}

std::string Text(const CDialog& dialog, int id)
{
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// The message boxes since the last Clear, in order; a test clears the sink when texts from the
// opening must not count.
std::vector<std::string> Boxes()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

class CLoginDlgTest : public COrderLinkFixture {
protected:
    // OK is refused without a quote login, so one is set up for all the tests; the refusal test
    // takes it away again.
    CLoginDlgTest() { m_quote->SetLogin("quote-user", "quote-password"); }
    // The dialog goes first, while the quote login and the base fixture's order links still exist.
    ~CLoginDlgTest() override { m_dialog.reset(); }

    std::string ListPath() const { return m_folder.Path() + "/" + CLoginDlg::kListFileName; }
    void WriteList(const std::string& text) { ASSERT_TRUE(WriteWholeFile(ListPath(), text)); }
    std::string ReadList() const
    {
        std::string text;
        ReadWholeFile(ListPath(), text);
        return text;
    }
    pugi::xml_node ListRoot()
    {
        // The returned node points into m_read. Another ListRoot() call loads the document again
        // and invalidates nodes taken earlier, so fetch the root anew after a change.
        m_read.load_string(ReadList().c_str());
        return m_read.document_element();
    }

    CLoginDlg& Open(const std::function<void(CLoginDlg&)>& before = {})
    {
        // The assignment destroys a previous dialog only after the new one is constructed. Tests
        // that open a second dialog reset m_dialog first, so the two do not overlap.
        m_dialog = std::make_unique<CLoginDlg>();
        // Runs between construction and window creation, the one moment to change what the dialog
        // uses while it initialises.
        if (before) before(*m_dialog);
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    // Fills the fields and clicks OK as the user would. The click returns once the request is on
    // its way or refused; the server's answer needs the message loop to run.
    void Login(CLoginDlg& dlg, const std::string& client, const std::string& password, bool bRemember)
    {
        dlg.SetDlgItemText(IDC_LOGIN_CLIENT_ID, client.c_str());
        dlg.SetDlgItemText(IDC_LOGIN_PASSWORD, password.c_str());
        dlg.CheckDlgButton(IDC_LOGIN_REMEMBER, bRemember ? BST_CHECKED : BST_UNCHECKED);
        dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    }
    bool LinkReady() const
    {
        // Both parts are needed: a link can be connected while its key has not arrived yet, and a
        // login cannot be sent in that state.
        const COrderSocket* link = GetOrderLink(0);
        return link != nullptr && link->IsConnected() && link->HasConnectionKey();
    }
    void SetProxy(CLoginDlg& dlg, const tagPROXY_SETTINGS& proxy)
    {
        // The proxy box runs modally inside the button click below, so the captured reference is
        // still valid. The earlier hook is put back afterwards.
        CDialog::ModalHook previous = CDialog::SetModalHook([&proxy](CDialog& box) {
            // Relies on the radio buttons having consecutive ids in the order of the proxy types:
            // type 0 is IDC_PROXY_NONE itself, type 3 the third button after it.
            box.CheckRadioButton(IDC_PROXY_NONE, IDC_PROXY_HTTP, IDC_PROXY_NONE + proxy.nType);
            box.SetDlgItemText(IDC_PROXY_HOST, proxy.strHost.c_str());
            box.SetDlgItemText(IDC_PROXY_PORT, std::to_string(proxy.nPort).c_str());
            box.SetDlgItemText(IDC_PROXY_USER, proxy.strUser.c_str());
            box.SetDlgItemText(IDC_PROXY_PASSWORD, proxy.strPassword.c_str());
            box.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        dlg.GetDlgItem(IDC_LOGIN_PROXY)->SendMessage(BM_CLICK);
        CDialog::SetModalHook(previous);
    }
    static std::string StoredProxyPassword()
    {
        // The password's place is the user's registry store, so tests compare this value with the
        // empty proxyPass of the file.
        std::string value;
        CRegistryStore::CurrentUser().ReadString(kOrderLinkKey, CLoginDlg::kProxyPasswordValue, value);
        return value;
    }

    // Declared before m_dialog, so it is also destroyed after it.
    CInstalledObject<CQuoteLogin> m_quote;
    std::unique_ptr<CLoginDlg> m_dialog;
    pugi::xml_document m_read;
};

// --- the list ---------------------------------------------------------------------------------

TEST_F(CLoginDlgTest, OnlyTheFourCompanyIdsAreListedAndTheFirstBecomesCurrentWhenNoneIsChosen)
{
    // Seven rows, of which four stay, in file order. "Other", the empty id and the lower-case
    // "tallow" are dropped, so the ids are compared with case.
    WriteList(List("<version>3</version>",
                   Row("Other", "別家", "10.0.0.1", "7000") + Row("Tallow", "台北", "127.0.0.1", "7001") +
                       Row("tallow", "小寫", "10.0.0.3", "7002") + Row("TallowSimu", "模擬", "127.0.0.1", "7003") +
                       Row("Tallow1", "台中", "127.0.0.1", "7004", "<addr1>127.0.0.2</addr1><port1>7005</port1>") +
                       Row("TallowSimu1", "模擬二", "127.0.0.1", "7006") + Row("", "無", "10.0.0.4", "7007")));
    CLoginDlg& dlg = Open();

    std::vector<std::string> names;
    for (const CLoginDlg::SrvInfo& server : dlg.GetServers()) names.push_back(server.name);
    EXPECT_EQ(names, (std::vector<std::string>{"台北", "模擬", "台中", "模擬二"}));
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LOGIN_SERVER, CB_GETCOUNT), 4);
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LOGIN_SERVER, CB_GETCURSEL), 0);
    // A row without addr1 leaves the link one host.
    EXPECT_EQ(Account(0).addr, "127.0.0.1");
    // Opening the dialog already fills slot 0 from the selected server; no OK is needed for that.
    EXPECT_EQ(Account(0).port, 7001);
    EXPECT_EQ(Account(0).addr1, "");
    EXPECT_EQ(Account(0).port1, 0);
    // The settings missing from the file were added with the values in force.
    EXPECT_STREQ(ListRoot().child("curSel").text().as_string(), "");

    // Opening left curSel empty although a server was selected; it is OK that writes the name.
    Login(dlg, "C1", "pw", true);
    EXPECT_STREQ(ListRoot().child("curSel").text().as_string(), "台北");
    EXPECT_EQ(Account(0).companyID, "Tallow");
}

TEST_F(CLoginDlgTest, AnUnreadableListIsSetAsideAndTheListStartsEmpty)
{
    // Cut off in the middle of an element, so the parser must fail.
    WriteList("<TradeAddr><item><id>Tallow");
    CLoginDlg& dlg = Open();
    EXPECT_TRUE(dlg.GetServers().empty());
    std::string kept;
    EXPECT_TRUE(ReadWholeFile(ListPath() + ".err", kept));
    // The broken text is kept unchanged under the .err name, so nothing the user had in it is
    // lost.
    EXPECT_EQ(kept, "<TradeAddr><item><id>Tallow");
}

// --- OK ---------------------------------------------------------------------------------------

TEST_F(CLoginDlgTest, OkRefusalsLeaveEverythingAsItWas)
{
    // Slot 1 already holds "C1". The same id is refused at the same company, while at "Tallow1" it
    // counts as another account and slot 0 may log in.
    struct tagCASE {
        const char* what;
        bool bQuoteLogin;
        const char* holderCompany;  // slot 1 holds "C1", logged in, at this company
        const char* box;
    } cases[] = {
        {"no quote login", false, "", kLoginNeedsQuoteLogin},
        {"held at the same company", true, "Tallow", kLoginClientIdInUse},
        {"held at another company", true, "Tallow1", nullptr},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = List("<version>3</version><curSel>台北</curSel>",
                                      Row("Tallow", "台北", "127.0.0.1", "7001") + Row("Tallow1", "台中", "127.0.0.1", "7004"));
        WriteList(list);
        CLoginDlg& dlg = Open();
        // Read after the dialog has opened, because opening adds missing settings to the file.
        // Comparing with the text of list would fail without any fault of OK.
        const std::string before = ReadList();
        m_quote->SetLogin(c.bQuoteLogin ? "quote-user" : "", "");
        // Opening filled the slot; emptied here, the checks below show what OK put in.
        Account(0).Reset();
        Account(1).clientID = "C1";
        Account(1).companyID = c.holderCompany;
        // Set after the opening, so the dialog meets the holder first at OK.
        Account(1).loggedIn = true;
        GetRecordingUiSink().Clear();

        Login(dlg, "C1", "pw", true);
        if (c.box != nullptr) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
            // A refused OK must write nothing, neither the choice of server nor the remembered id.
            EXPECT_EQ(ReadList(), before);
            EXPECT_EQ(Account(0).clientID, "");
            EXPECT_EQ(Account(0).password, "");
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(Account(0).clientID, "C1");
            EXPECT_EQ(Account(0).companyID, "Tallow");
        }
        // The accounts outlive the dialog; a slot 1 left logged in would be there when the next
        // case opens its dialog.
        Account(1).Reset();
        m_dialog.reset();
    }
}

TEST_F(CLoginDlgTest, TheRememberCheckDecidesWhetherTheClientIdIsKept)
{
    // Two rows share the company "Tallow" and one belongs to "TallowSimu", to tell "all rows of
    // the company" from "the selected row" and from "all rows".
    const std::string list = List("<version>3</version><curSel>台北</curSel>",
                                  Row("Tallow", "台北", "127.0.0.1", "7001") + Row("Tallow", "台北二", "127.0.0.1", "7002") +
                                      Row("TallowSimu", "模擬", "127.0.0.1", "7003"));
    WriteList(list);
    {
        CLoginDlg& dlg = Open();
        Login(dlg, "C77", "pw", true);
        pugi::xml_node root = ListRoot();
        EXPECT_STREQ(root.child("saveClientID").text().as_string(), "1");
        std::vector<std::string> kept;
        for (pugi::xml_node row : root.children("item"))
            kept.push_back(row.child("DefaultClientID").child("C0").text().as_string());
        // Every row of the company, none of another.
        EXPECT_EQ(kept, (std::vector<std::string>{"C77", "C77", ""}));
        // Destroyed before the next opening, so the following dialog can know the id only from the
        // file.
        m_dialog.reset();
    }
    {
        // The next start shows it again.
        CLoginDlg& dlg = Open();
        EXPECT_EQ(Text(dlg, IDC_LOGIN_CLIENT_ID), "C77");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOGIN_REMEMBER), BST_CHECKED);
        // Logs in with another id and the check off: the new id must not be stored and the old
        // "C77" must go as well.
        Login(dlg, "C88", "pw", false);
        pugi::xml_node root = ListRoot();
        EXPECT_STREQ(root.child("saveClientID").text().as_string(), "0");
        // Tests that the element is gone, not just empty.
        for (pugi::xml_node row : root.children("item")) EXPECT_FALSE(row.child("DefaultClientID").child("C0"));
        m_dialog.reset();
    }
    CLoginDlg& dlg = Open();
    EXPECT_EQ(Text(dlg, IDC_LOGIN_CLIENT_ID), "");
}

TEST_F(CLoginDlgTest, AnAccountLogsInFromTheDialogAtTheOrderServer)
{
    // The scripted server accepts this one client and password for function 6011, so a wrong field
    // in the request would leave loggedIn false.
    auto server = StartServer("on 6011\nlogin C123 secret <ver>6.1.0</ver>\n");
    // The port is the one the server was given at start, so it has to be put into the list at run
    // time.
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", std::to_string(server->Port()))));
    CLoginDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    // OK without a ready link sends nothing, so the test waits for connection and key before it
    // logs in.
    ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));

    Login(dlg, "C123", "secret", true);
    // During the wait OK is disabled, which keeps a second click from sending another login.
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    std::string caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, kLoginWaitCaption);
    // The answer arrives through the message loop, so the slot changes only while messages are
    // pumped.
    ASSERT_TRUE(PumpUntil([this] { return Account(0).loggedIn; }));
    const std::vector<std::string> logins = server->Lines("request");
    ASSERT_FALSE(logins.empty());
    const tagSERVER_REQUEST first = ParseRequest(logins.front());
    EXPECT_EQ(first.nFunction, 6011);
    // The bars on both sides make this match the whole fields, in this order, and not part of a
    // longer text.
    EXPECT_NE(first.strText.find("|C123|secret|"), std::string::npos);
    // The remember check was on, yet it covers the client id alone: the password must not appear
    // anywhere in the file.
    EXPECT_EQ(ReadList().find("secret"), std::string::npos);

    // The order pane ends the wait on the answer: a success hides the dialog.
    dlg.OnLoginAnswered(true, "");
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, kLoginCaption);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(CLoginDlgTest, CancelDuringTheWaitClosesTheDialogReadyForTheNextLogin)
{
    // The server takes the request but gives no answer, so the wait lasts until Cancel ends it.
    auto server = StartServer("on 6011\nsilence\n");
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", std::to_string(server->Port()))));
    CLoginDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));
    Login(dlg, "C123", "secret", true);
    // Makes sure the wait has really begun; otherwise the checks after Cancel would pass on an
    // idle dialog.
    ASSERT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());

    dlg.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Cancel hides the dialog without destroying it, so the button and the caption must be
    // restored for its next showing.
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_EQ(dlg.GetWindowText(), kLoginCaption);
}

TEST_F(CLoginDlgTest, ChoosingAnotherServerMovesTheSlotsLinkThere)
{
    // Two servers on their own ports, so the connections counted at each show where the link went.
    auto first = StartServer("");
    auto second = StartServer("");
    WriteList(List("<version>3</version>",
                   Row("Tallow", "台北", "127.0.0.1", std::to_string(first->Port())) +
                       Row("Tallow1", "台中", "127.0.0.1", std::to_string(second->Port()))));
    CLoginDlg& dlg = Open();
    ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));
    EXPECT_EQ(first->Lines("connect").size(), 1u);

    dlg.SendDlgItemMessage(IDC_LOGIN_SERVER, CB_SETCURSEL, 1);
    // The selection message alone does not notify the parent; the dialog moves the link on this
    // notice.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOGIN_SERVER, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_LOGIN_SERVER)->GetSafeHwnd()));
    EXPECT_EQ(Account(0).port, second->Port());
    // LinkReady() could still be true for the old link, so the connection at the second server is
    // waited for too.
    ASSERT_TRUE(PumpUntil([&] { return LinkReady() && second->Lines("connect").size() == 1; }));
    // Still the one connection from the opening: the move did not go back to the first server.
    EXPECT_EQ(first->Lines("connect").size(), 1u);
    // Nothing is written before OK.
    EXPECT_STREQ(ListRoot().child("curSel").text().as_string(), "");
}

TEST_F(CLoginDlgTest, OkBeforeTheKeyPushSendsNoLoginAndKeepsTheTextsForIt)
{
    // The script holds the key back after the connection, which opens a gap where the link is
    // connected but cannot take a login.
    auto server = StartServer("connect *\nwait 800\nkey\non 6011\nlogin C123 secret\n");
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", std::to_string(server->Port()))));
    CLoginDlg& dlg = Open();
    ASSERT_TRUE(PumpUntil([] { return GetOrderLink(0) != nullptr && GetOrderLink(0)->IsConnected(); }));
    // If the key were already there, the test would no longer cover the gap, so it stops here.
    ASSERT_FALSE(GetOrderLink(0)->HasConnectionKey());

    Login(dlg, "C123", "secret", true);
    // OK stays enabled because no request went out and there is no answer to wait for.
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    // The slot keeps what was typed although nothing was sent.
    EXPECT_EQ(Account(0).password, "secret");
    ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));
    // Gives a login triggered by the arriving key time to show up; without the pause the empty
    // list would prove little.
    PumpFor(200);
    EXPECT_TRUE(server->Lines("request").empty());
}

// --- the proxy --------------------------------------------------------------------------------

TEST_F(CLoginDlgTest, EachProxyTypeReachesTheOrderServerAndItsPasswordStaysOutOfTheFile)
{
    struct tagCASE {
        const char* what;
        CLoopbackProxy::Kind kind;
        int nType;
        const char* user;
    } cases[] = {
        // In this order, so that a proxy without a login follows one with it.
        {"SOCKS 5", CLoopbackProxy::Kind::kSocks5, tagPROXY_SETTINGS::kSocks5, "proxy-user"},
        {"SOCKS 4", CLoopbackProxy::Kind::kSocks4, tagPROXY_SETTINGS::kSocks4, ""},
        {"HTTP", CLoopbackProxy::Kind::kHttp, tagPROXY_SETTINGS::kHttp11, "proxy-user"},
        {"SOCKS 4A", CLoopbackProxy::Kind::kSocks4A, tagPROXY_SETTINGS::kSocks4A, ""},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        auto server = StartServer("on 6011\nlogin C123 secret\n");
        CLoopbackProxy proxy(c.kind, c.user, *c.user ? "proxy-pass" : "");
        // A host name, not a number: SOCKS 4 requests carry an IPv4 address, so the name has to be
        // resolved first, while SOCKS 4A, SOCKS 5 and HTTP requests can carry it as text.
        WriteList(List("<version>3</version>", Row("Tallow", "台北", "localhost", std::to_string(server->Port()))));
        CLoginDlg& dlg = Open();
        // The proxy is set after the opening, so the dialog has to bring the link up again with
        // the new settings.
        SetProxy(dlg, {c.nType, "127.0.0.1", proxy.Port(), c.user, *c.user ? "proxy-pass" : ""});

        ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));
        // A ready link could also be a direct one; the recorded handshake shows that it went
        // through the proxy.
        ASSERT_TRUE(proxy.WaitForHandshakes(1));
        // Credentials go only with a user, in the form the proxy speaks.
        const std::string credentials = c.kind == CLoopbackProxy::Kind::kHttp
                                            ? CWebClient::Base64("proxy-user:proxy-pass") : std::string("proxy-pass");
        // Compares two booleans: the credentials must be in the handshake when there is a user and
        // be absent when there is none.
        EXPECT_EQ(proxy.Handshakes().front().find(credentials) != std::string::npos, *c.user != '\0');
        pugi::xml_node root = ListRoot();
        EXPECT_EQ(root.child("proxyType").text().as_int(), c.nType);
        EXPECT_STREQ(root.child("proxyUser").text().as_string(), c.user);
        EXPECT_STREQ(root.child("proxyPass").text().as_string(), "");
        EXPECT_EQ(ReadList().find("proxy-pass"), std::string::npos);
        // For a case without a user the stored password must be empty again, although the case
        // before it stored one.
        EXPECT_EQ(StoredProxyPassword(), *c.user ? "proxy-pass" : "");
        m_dialog.reset();
        // The links outlive the dialog. Left open, this one would make LinkReady() true in the
        // next case before its proxy was used.
        ReleaseOrderLinks();
    }
}

TEST_F(CLoginDlgTest, WrongProxyCredentialsNeverReachTheServer)
{
    // The server would accept the login, so a failure here can come only from the proxy.
    auto server = StartServer("on 6011\nlogin C123 secret\n");
    CLoopbackProxy proxy(CLoopbackProxy::Kind::kSocks5, "proxy-user", "right");
    // The settings come from the list file this time, not from the proxy box; the proxy expects
    // "right" and the file says "wrong".
    WriteList(List("<version>3</version><proxyType>3</proxyType><proxyHost>127.0.0.1</proxyHost><proxyPort>" +
                       std::to_string(proxy.Port()) + "</proxyPort><proxyUser>proxy-user</proxyUser><proxyPass>wrong</proxyPass>",
                   Row("Tallow", "台北", "127.0.0.1", std::to_string(server->Port()))));
    Open();
    ASSERT_TRUE(PumpUntil([&proxy] { return !proxy.Handshakes().empty(); }));
    // Time for a connection that should not happen, such as a direct retry past the proxy, to
    // become visible.
    PumpFor(300);
    EXPECT_FALSE(GetOrderLink(0)->IsConnected());
    EXPECT_TRUE(server->Lines("connect").empty());
    // What the proxy saw: the RFC 1929 login with the stored password.
    EXPECT_NE(proxy.Handshakes().front().find("wrong"), std::string::npos);
}

TEST_F(CLoginDlgTest, ProxyTypeNoneKeepsTheOtherSettingsAndGoesDirect)
{
    auto server = StartServer("on 6011\nlogin C123 secret\n");
    // The blanks around the user and password are deliberate: they show below which values are
    // trimmed and which are kept as written.
    WriteList(List("<version>3</version><proxyType>3</proxyType><proxyHost>127.0.0.1</proxyHost>"
                   "<proxyPort>1</proxyPort><proxyUser> someone </proxyUser><proxyPass> old-secret </proxyPass>",
                   Row("Tallow", "台北", "127.0.0.1", std::to_string(server->Port()))));
    CLoginDlg& dlg = Open();
    // A password found in the file moved to the store at once.
    EXPECT_EQ(StoredProxyPassword(), "old-secret");
    EXPECT_STREQ(ListRoot().child("proxyPass").text().as_string(), "");
    // Trimmed in memory, while the file keeps " someone " as it stood.
    EXPECT_EQ(dlg.GetProxy().strUser, "someone");

    // The other fields are handed over empty on purpose. With type none they must not replace the
    // stored host, port, user or password.
    SetProxy(dlg, {tagPROXY_SETTINGS::kNone, "", 0, "", ""});
    // The link becomes ready without the proxy at port 1, so the new type took effect.
    ASSERT_TRUE(PumpUntil([this] { return LinkReady(); }));
    pugi::xml_node root = ListRoot();
    EXPECT_EQ(root.child("proxyType").text().as_int(), 0);
    EXPECT_STREQ(root.child("proxyHost").text().as_string(), "127.0.0.1");
    EXPECT_EQ(root.child("proxyPort").text().as_int(), 1);
    EXPECT_STREQ(root.child("proxyUser").text().as_string(), " someone ");
    EXPECT_STREQ(root.child("proxyPass").text().as_string(), "");
    // The empty password field of the box did not erase the stored one, so switching the proxy on
    // again finds it.
    EXPECT_EQ(StoredProxyPassword(), "old-secret");
    EXPECT_EQ(dlg.GetProxy().strHost, "127.0.0.1");
}

// --- the newer list ---------------------------------------------------------------------------

class CLoginListUpdateTest : public CLoginDlgTest {
protected:
    // Members are initialised in declaration order, and this order matters: the authority issues
    // the certificate, and the HTTPS server then needs its files. The address in the certificate
    // must be the one the server is reached at.
    CLoginListUpdateTest() : m_issued(m_ca.Issue({"127.0.0.1"})), m_https(m_issued.strCertFile, m_issued.strKeyFile) {}

    void SetListAddress(const std::string& url)
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a dialog reads it.
        std::ofstream(m_folder.Path() + "/Lanwisp.ini") << "[" << CLoginDlg::kListUrlSection << "]\n"
                                                         << CLoginDlg::kListUrlKey << "=" << url << "\n";
    }
    void Serve(const std::string& body)
    {
        // Both servers offer the same body, so a list not taken over http was refused for its
        // address and not for want of an answer.
        CLoopbackHttpServer::tagANSWER answer;
        answer.body = body;
        m_https.Answer("/list", answer);
        m_plain.Answer("/list", answer);
    }
    CLoginDlg& OpenAndWait(bool bTrusted)
    {
        // The authority's file must be set before the window is created, as the download starts
        // with the opening. Left empty, the test certificate has no trusted issuer.
        CLoginDlg& dlg = Open([this, bTrusted](CLoginDlg& d) { d.m_http.m_strCaFile = bTrusted ? m_ca.CaFile() : ""; });
        EXPECT_TRUE(PumpUntil([&dlg] { return !dlg.m_http.IsRunning(); }, 20000));
        // Pumps on after the transfer has ended, so that messages about its result are handled
        // before the checks.
        PumpFor(50);
        return dlg;
    }

    CTestCertificateAuthority m_ca;
    CTestCertificateAuthority::tagISSUED m_issued;
    CLoopbackHttpServer m_https;
    CLoopbackHttpServer m_plain;
};

TEST_F(CLoginListUpdateTest, ANewerCompleteListReplacesTheOldOneAndNothingElseDoes)
{
    // Version 9 against 10 makes the comparison numeric: as text, "10" would sort before "9" and
    // the newer list would be refused.
    const std::string current = List("<version>9</version><curSel>台北</curSel>",
                                     Row("Tallow", "台北", "127.0.0.1", "7001", "<DefaultClientID><C0>C5</C0></DefaultClientID>"));
    struct tagCASE {
        const char* what;
        std::string served;
        bool bTrusted;
        bool bHttps;
        int nAnswer;  // to the question about changed addresses; 0 none asked
        bool bTaken;
    } cases[] = {
        {"10 is newer than 9", List("<version>10</version>", Row("Tallow", "台北", "127.0.0.1", "7001") +
                                                               Row("Tallow1", "台中", "127.0.0.1", "7009")),
         true, true, 0, true},
        {"a changed address, accepted", List("<version>10</version>", Row("Tallow", "台北", "127.0.0.9", "7001")), true,
         true, IDYES, true},
        {"a changed address, declined", List("<version>10</version>", Row("Tallow", "台北", "127.0.0.9", "7001")), true,
         true, IDNO, false},
        {"an equal version", List("<version>9</version>", Row("Tallow1", "台中", "127.0.0.1", "7009")), true, true, 0,
         false},
        {"8 is older", List("<version>8</version>", Row("Tallow1", "台中", "127.0.0.1", "7009")), true, true, 0, false},
        {"a row without port", List("<version>10</version>", "<item><id>Tallow</id><name>台北</name><addr>127.0.0.1</addr></item>"),
         true, true, 0, false},
        {"a port out of range", List("<version>10</version>", Row("Tallow", "台北", "127.0.0.1", "65536")), true, true, 0,
         false},
        {"not XML", "<TradeAddr><version>10</version>", true, true, 0, false},
        {"an untrusted certificate", List("<version>10</version>", Row("Tallow1", "台中", "127.0.0.1", "7009")), false,
         true, 0, false},
        {"an http address", List("<version>10</version>", Row("Tallow1", "台中", "127.0.0.1", "7009")), true, false, 0,
         false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        WriteList(current);
        // Stands for the remains of an earlier download; it must be gone afterwards, whether the
        // new list was taken or not.
        std::ofstream(m_folder.Path() + "/" + CLoginDlg::kDownloadFileName) << "leftover";
        Serve(c.served);
        // The HTTPS server serves all the cases and its record keeps growing, so each case counts
        // from here.
        const std::size_t nAsked = m_https.Targets().size();
        SetListAddress((c.bHttps ? m_https.Url() : m_plain.Url()) + "/list");
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.nAnswer);
        CLoginDlg& dlg = OpenAndWait(c.bTrusted);
        // Reset at once, so a later box is not answered with this case's Yes or No.
        GetRecordingUiSink().SetMessageBoxAnswer(0);

        pugi::xml_node root = ListRoot();
        EXPECT_EQ(std::string(root.child("version").text().as_string()), c.bTaken ? "10" : "9");
        // A list that was taken must also be in use in the open dialog, not just in the file; a
        // refused one leaves the old address in both.
        EXPECT_EQ(dlg.GetServers().front().addr, c.bTaken ? root.child("item").child("addr").text().as_string()
                                                           : std::string("127.0.0.1"));
        // The slot follows the list, so the link and the dialog agree on the host.
        EXPECT_EQ(Account(0).addr, dlg.GetServers().front().addr);
        bool bAsked = false;
        // Only boxes with Yes and No count as the question; a plain notice does not.
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            bAsked = bAsked || (call.kind == CRecordingUiSink::Kind::MessageBox && (call.type & MB_YESNO) != 0);
        EXPECT_EQ(bAsked, c.nAnswer != 0);
        // Plain http is never asked, nor a server whose certificate is not trusted.
        EXPECT_TRUE(m_plain.Targets().empty());
        // One request is expected when the address is https and the certificate trusted. With an
        // untrusted one the TLS handshake fails before a request can be sent, so the count stays.
        EXPECT_EQ(m_https.Targets().size(), nAsked + (c.bTrusted && c.bHttps ? 1 : 0));
        // The user's choices and remembered ids stay with a new list.
        EXPECT_STREQ(root.child("curSel").text().as_string(), "台北");
        EXPECT_STREQ(root.child("item").child("DefaultClientID").child("C0").text().as_string(), "C5");
        std::string leftover;
        EXPECT_FALSE(ReadWholeFile(m_folder.Path() + "/" + CLoginDlg::kDownloadFileName, leftover));
        // Closed before the next case rewrites the list file under it.
        m_dialog.reset();
    }
}

// --- the link state and the keys --------------------------------------------------------------

TEST_F(CLoginDlgTest, TheLinkStateShowsItsIconAndABalloonWhileTheDialogIsVisible)
{
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", "1")));
    CLoginDlg& dlg = Open();
    struct tagCASE {
        bool bVisible;
        bool bConnected;
        int nSlot;
        UINT nIcon;
        const char* tip;
    } cases[] = {
        {true, true, 0, IDI_LINK_UP, "下單網絡1已連通"},
        {true, false, 2, IDI_LINK_DOWN, "下單網絡3連接已斷開"},
        {false, true, 1, IDI_LINK_UP, nullptr},
    };
    // Slots count from 0 and the balloon text from 1, so slot 2 is announced as number 3. The
    // hidden case still expects the icon to change, but no balloon.
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.tip != nullptr ? c.tip : "hidden");
        dlg.ShowWindow(c.bVisible ? SW_SHOW : SW_HIDE);
        // A balloon left from the previous case would otherwise pass for a new one.
        dlg.GetTip().ShowWindow(SW_HIDE);
        // Disabled as during a login wait; the notice must enable it again, for a lost link and a
        // hidden dialog too.
        dlg.GetDlgItem(IDOK)->EnableWindow(FALSE);
        NotifyLinkState(c.bConnected, c.nSlot);
        // LoadIcon returns a shared handle for the same icon, so comparing the handles is enough.
        EXPECT_EQ(static_cast<const CStatic*>(dlg.GetDlgItem(IDC_LOGIN_LINK_ICON))->GetIcon(), LoadIcon(nullptr, c.nIcon));
        EXPECT_EQ(dlg.GetTip().IsWindowVisible() != FALSE, c.tip != nullptr);
        if (c.tip != nullptr) EXPECT_EQ(dlg.GetTipText(), c.tip);
        EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    }
}

TEST_F(CLoginDlgTest, ShowingAsksForTheSlotsLinkOnlyWhenTheListHasAServer)
{
    for (const bool bListed : {true, false}) {
        SCOPED_TRACE(bListed ? "a server" : "no server");
        // Done before the opening, so no link can be up already when the dialog is shown.
        RemoveCipherModule();
        WriteList(List("<version>3</version>", bListed ? Row("Tallow", "台北", "127.0.0.1", "1") : ""));
        CLoginDlg& dlg = Open();
        // Drops what the opening may have reported; only boxes caused by the showing are counted.
        GetRecordingUiSink().Clear();
        dlg.ShowWindow(SW_SHOW);
        // Without the cipher module the link cannot open, and says so only when it was asked to.
        EXPECT_EQ(Boxes().size(), bListed ? 1u : 0u);
        m_dialog.reset();
    }
}

TEST_F(CLoginDlgTest, TheSystemMessageShowsTheErrorTextInABoxOwnedByTheDialog)
{
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", "1")));
    CLoginDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    // The message carries no text of its own, so the text has to be set before it is sent.
    dlg.SetErrorText("密碼錯誤");
    dlg.SendMessage(WM_TRUST_SYSMSG);
    uitest::Settle();
    // The cast also checks the kind of window: it gives null if the dialog itself is still the
    // active one.
    auto* box = dynamic_cast<CMyMsgBox*>(CWnd::GetActiveWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetWindowText(), kLoginErrorTitle);
    EXPECT_EQ(box->GetLines(), std::vector<std::string>{"密碼錯誤"});
    // Modeless: the dialog goes on working meanwhile.
    EXPECT_TRUE(dlg.IsWindowEnabled());
    // Closes the box while its owner still exists.
    box->SendMessage(WM_COMMAND, IDOK);
    uitest::Settle();
}

TEST_F(CLoginDlgTest, EnterInTheClientIdMovesOnToThePassword)
{
    WriteList(List("<version>3</version>", Row("Tallow", "台北", "127.0.0.1", "1")));
    CLoginDlg& dlg = Open();
    dlg.ShowWindow(SW_SHOW);
    // keybd_event goes to the window that has the focus, so the dialog must be active first; the
    // check below makes sure the client id has it.
    dlg.SetActiveWindow();
    uitest::Settle();
    PumpFor(20);
    ASSERT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_LOGIN_CLIENT_ID));
    keybd_event(VK_RETURN, 0, 0, 0);
    // The release belongs to the press: without it the key would stay down for whatever runs next.
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    uitest::Settle();
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_LOGIN_PASSWORD));
    // A started login would have disabled the button, so Enter moved the focus and nothing else.
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    // Nothing was sent: Enter there is no OK.
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
