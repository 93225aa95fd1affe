/*
 * Drives the server dialog and the receive option page through their controls, as a user would.
 * RunModal installs a modal hook and the test's work runs inside it while the dialog is open; a
 * dialog the work leaves open comes back from DoModal as IDCANCEL. The page tests put the page
 * into a sheet through RunPage, whose hook also gets the server dialog that the page opens.
 * Results are read from the list object, the driver type, the INI file and the recorded message
 * boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "InetTestSupport.h"
#include "net/dialogs/InetServerDlg.h"
#include "net/dialogs/PageInetOption.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PropertySheet.h"
#include "res/InetDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::Text;
using inettest::CServerFolder;
using inettest::Cp950Lines;

// The third server is current (Cur_Server=2), so that inserting or removing in front of it has to
// move the index. The common user and password differ from the servers' own, which shows where a
// value came from.
const std::string kThreeServers = Cp950Lines({
    "[HQ_Server]", "Server_Num=3", "UID=guest", "PWD=dflt", "PORT=7709", "Cur_Server=2", "Auto_Conn=1",
    "Use_Proxy=0", "Proxy_IP=10.1.1.1", "Name_0=台北", "Address_0=a.tw", "Port_0=8001", "UID_0=u0", "PWD_0=p0",
    "Name_1=高雄", "Address_1=b.tw", "Port_1=8001", "UID_1=u1", "PWD_1=p1", "Name_2=台中", "Address_2=c.tw",
    "Port_2=8001", "UID_2=u2", "PWD_2=p2", ""});

// The sink records other kinds of calls too; only message boxes are taken, in the order they were
// shown.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

// Runs a modal dialog with the hook; the recorded messages are emptied first.
INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& work)
{
    GetRecordingUiSink().Clear();
    CDialog::SetModalHook(work);
    const INT_PTR result = dialog.DoModal();
    // The work refers to locals of the calling test, so the hook must not stay installed once the
    // dialog has ended.
    CDialog::SetModalHook({});
    return result;
}

// The cast holds only for a page whose window exists, because the list's control is looked up by
// its number.
CComboBox& Servers(CDialog& page)
{
    return static_cast<CComboBox&>(*page.GetDlgItem(IDC_INET_SERVERS));
}

// The port is passed as text, so that a test can enter values outside the range.
void FillServerDlg(CDialog& d, const char* name, const char* address, const char* port, const char* user,
                   const char* password)
{
    d.SetDlgItemText(IDC_INET_SERVER_NAME, name);
    d.SetDlgItemText(IDC_INET_SERVER_ADDRESS, address);
    d.SetDlgItemText(IDC_INET_SERVER_PORT, port);
    d.SetDlgItemText(IDC_INET_SERVER_USER, user);
    d.SetDlgItemText(IDC_INET_SERVER_PASSWORD, password);
}

TEST(InetServerDlg, ShowsTheServerAndGivesTheTrimmedValues)
{
    CInetServerDlg dlg;
    // m_item carries values both ways: it fills the controls when the dialog opens and takes their
    // values on OK.
    dlg.m_item = {1, "台北", "a.tw", 8001, "u0", "p0"};
    std::vector<std::string> shown;
    int type = -1;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        for (int id : {IDC_INET_SERVER_NAME, IDC_INET_SERVER_ADDRESS, IDC_INET_SERVER_PORT, IDC_INET_SERVER_USER,
                       IDC_INET_SERVER_PASSWORD})
            shown.push_back(Text(d, id));
        type = static_cast<CComboBox&>(*d.GetDlgItem(IDC_INET_SERVER_TYPE)).GetCurSel();
        // Name, address and user have blanks around them, which must be gone afterwards.
        FillServerDlg(d, " 新竹 ", " 10.0.0.9 ", "9000", " bob ", "pw");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"台北", "a.tw", "8001", "u0", "p0"}));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(dlg.m_item.strName, "新竹");
    EXPECT_EQ(dlg.m_item.strAddress, "10.0.0.9");
    EXPECT_EQ(dlg.m_item.nPort, 9000);
    EXPECT_EQ(dlg.m_item.strUser, "bob");
    EXPECT_EQ(dlg.m_item.strPassword, "pw");
    EXPECT_TRUE(Messages().empty());
}

TEST(InetServerDlg, RefusesEmptyFieldsAndPortsOutsideTheRange)
{
    struct tagCASE {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
        bool emptyMessage;
    };
    // Blanks alone count as empty, as in the second case. The ports 0 and 65536 lie just outside
    // the range 1 to 65535; for these only the number of messages is checked, not their text.
    const tagCASE cases[] = {
        {"", "a.tw", "8001", "u", "p", true},   {"n", "  ", "8001", "u", "p", true},
        {"n", "a.tw", "8001", "", "p", true},   {"n", "a.tw", "8001", "u", "", true},
        {"n", "a.tw", "0", "u", "p", false},    {"n", "a.tw", "65536", "u", "p", false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.address + "/" + c.port + "/" + c.user + "/" + c.password);
        CInetServerDlg dlg;
        dlg.m_item = {0, "old", "old.tw", 8001, "old", "old"};
        bool open = false;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            FillServerDlg(d, c.name, c.address, c.port, c.user, c.password);
            Click(d, IDOK);
            // Read straight after the click: a refused OK must leave this dialog the innermost
            // modal one.
            open = CDialog::GetInnermostModal() == &d;
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(open);
        ASSERT_EQ(Messages().size(), 1u);
        if (c.emptyMessage) EXPECT_EQ(Messages()[0], "所有訊息不能為空");
        // Refused values must not reach m_item, not even those fields that were filled in
        // correctly.
        EXPECT_EQ(dlg.m_item.strName, "old");
    }
}

// The page in a sheet of its own over a folder's list; work runs on it while it shows.
class PageInetOptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.WriteIni(kThreeServers);
        // Created here and not with the fixture, because the file has to exist before it can be
        // loaded.
        m_server = std::make_unique<CInetDataServer>(m_folder.Loaded());
    }

    INT_PTR RunPage(BOOL fromReceiver, const std::function<void(CPropertySheet&, CPageInetOption&)>& work,
                    const std::function<void(CDialog&)>& serverDlg = {})
    {
        CPageInetOption page(*m_server, m_nDrvType);
        // Set before the sheet runs, since the page decides while it is being set up which
        // controls to show.
        page.m_bFromReceiver = fromReceiver;
        CPropertySheet sheet("接收");
        sheet.AddPage(&page);
        // The hook runs for every modal dialog, also one opened from within the work. The sheet is
        // told from the server dialog by its address; without a serverDlg function a nested dialog
        // gets no work.
        return RunModal(sheet, [&](CDialog& d) {
            if (&d == &sheet) work(sheet, page);
            else if (serverDlg) serverDlg(d);
        });
    }

    CServerFolder m_folder;
    std::unique_ptr<CInetDataServer> m_server;
    // Starts at 2, so that choosing the system source, which stores 0, can be seen.
    int m_nDrvType = 2;
};

TEST_F(PageInetOptionTest, RemovingKeepsTheCurrentServerAndRefusesToEmptyTheList)
{
    std::vector<int> selections;
    RunPage(TRUE, [&](CPropertySheet&, CPageInetOption& page) {
        EXPECT_EQ(Servers(page).GetCount(), 3);
        // Removing entry 1 of 3 takes out 高雄, in front of the current server, so 台中 moves from 2
        // to 1 and the selection with it.
        Servers(page).SetCurSel(1);
        Click(page, IDC_INET_REMOVE);
        selections.push_back(Servers(page).GetCurSel());
        selections.push_back(m_server->m_nCurServer);
        Click(page, IDC_INET_REMOVE);  // the current one: the first becomes current
        selections.push_back(m_server->m_nCurServer);
        // One server is left, and this click must be refused with the message.
        Click(page, IDC_INET_REMOVE);
    });
    EXPECT_EQ(selections, (std::vector<int>{1, 1, 0}));
    // The sheet was never confirmed, yet the list has shrunk: removing works on the list object at
    // once and does not wait for OK.
    ASSERT_EQ(m_server->m_arrServers.size(), 1u);
    EXPECT_EQ(m_server->m_arrServers[0].strName, "台北");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"不能全部移除"}));
}

TEST_F(PageInetOptionTest, AddingOpensTheDialogWithTheDefaultsAndInsertsAtTheSelection)
{
    std::vector<std::string> shown;
    int type = -1;
    std::vector<std::string> entries;
    const INT_PTR result = RunPage(
        TRUE,
        [&](CPropertySheet& sheet, CPageInetOption& page) {
            // The new server goes in at index 1, which moves 高雄 to 2 and the current 台中 to 3.
            Servers(page).SetCurSel(1);
            Click(page, IDC_INET_ADD);
            for (int i = 0; i < Servers(page).GetCount(); ++i) {
                std::string text;
                Servers(page).GetLBText(i, text);
                entries.push_back(text);
            }
            EXPECT_EQ(Servers(page).GetCurSel(), 3);  // the current server, now one further down
            sheet.PressButton(PSBTN_OK);
        },
        [&](CDialog& d) {
            type = static_cast<CComboBox&>(*d.GetDlgItem(IDC_INET_SERVER_TYPE)).GetCurSel();
            for (int id : {IDC_INET_SERVER_NAME, IDC_INET_SERVER_ADDRESS, IDC_INET_SERVER_PORT, IDC_INET_SERVER_USER,
                           IDC_INET_SERVER_PASSWORD})
                shown.push_back(Text(d, id));
            // Just the name and the address are entered; the rest must come from what the dialog
            // already shows.
            d.SetDlgItemText(IDC_INET_SERVER_NAME, "新竹");
            d.SetDlgItemText(IDC_INET_SERVER_ADDRESS, "d.tw");
            Click(d, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(type, 0);
    // User and password are the file's common ones, but the port shown is 8001 and not the common
    // 7709.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "8001", "guest", "dflt"}));
    EXPECT_EQ(entries, (std::vector<std::string>{"台北(a.tw)", "新竹(d.tw)", "高雄(b.tw)", "台中(c.tw)"}));
    EXPECT_EQ(m_server->GetAddress(), "c.tw");

    // Confirmed: the file lists it after a restart.
    EXPECT_NE(m_folder.ReadIni().find("Server_Num=4\r\n"), std::string::npos);
    const CInetDataServer restarted = m_folder.Loaded();
    ASSERT_EQ(restarted.m_arrServers.size(), 4u);
    EXPECT_EQ(restarted.m_arrServers[1].strAddress, "d.tw");
    // The file no longer holds the password after the save, so this also covers its way through
    // the store.
    EXPECT_EQ(restarted.m_arrServers[1].strPassword, "dflt");
    EXPECT_EQ(restarted.m_nCurServer, 3);
}

TEST_F(PageInetOptionTest, ABlankProxyAddressIsRefusedWithNothingChanged)
{
    const std::string before = m_folder.ReadIni();
    bool open = false;
    const INT_PTR result = RunPage(TRUE, [&](CPropertySheet& sheet, CPageInetOption& page) {
        // These two clicks come first so that a page storing its values one by one would already
        // have changed the driver type or the automatic connection when the blank address is
        // refused.
        Click(page, IDC_INET_SOURCE_SYSTEM);
        Click(page, IDC_INET_AUTO_CONN);
        Click(page, IDC_INET_USE_PROXY);
        page.SetDlgItemText(IDC_INET_PROXY_IP, "   ");
        sheet.PressButton(PSBTN_OK);
        open = CDialog::GetInnermostModal() == &sheet;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"請輸入代理伺服器位址"}));
    EXPECT_EQ(m_nDrvType, 2);
    EXPECT_EQ(m_server->m_nAutoConn, 1);
    EXPECT_EQ(m_server->m_nUseProxy, 0);
    EXPECT_EQ(m_folder.ReadIni(), before);
}

TEST_F(PageInetOptionTest, ConfirmingStoresTheSourceAndTheTrimmedProxy)
{
    RunPage(TRUE, [&](CPropertySheet& sheet, CPageInetOption& page) {
        EXPECT_FALSE(page.GetDlgItem(IDC_INET_SOURCE_INET)->IsWindowEnabled());  // fixed in the receiver
        EXPECT_FALSE(page.GetDlgItem(IDC_INET_PROXY_IP)->IsWindowEnabled());
        Click(page, IDC_INET_USE_PROXY);
        EXPECT_TRUE(page.GetDlgItem(IDC_INET_PROXY_IP)->IsWindowEnabled());
        // The distance from the first proxy button is the stored type, so this click gives 3.
        Click(page, IDC_INET_PROXY_SOCKS5 + 3);
        page.SetDlgItemText(IDC_INET_PROXY_IP, " proxy.tw ");
        page.SetDlgItemText(IDC_INET_PROXY_PORT, "3128");
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(m_server->m_nUseProxy, 1);
    EXPECT_EQ(m_server->m_nProxyType, 3);
    EXPECT_EQ(m_server->m_strProxyIP, "proxy.tw");
    const CInetDataServer restarted = m_folder.Loaded();
    EXPECT_EQ(restarted.m_strProxyIP, "proxy.tw");
    EXPECT_EQ(restarted.m_nProxyPort, 3128);
}

TEST_F(PageInetOptionTest, OutsideTheReceiverOnlyTheSystemChoiceShows)
{
    std::vector<int> visible;
    RunPage(FALSE, [&](CPropertySheet& sheet, CPageInetOption& page) {
        // Goes through the page's controls by number and notes the visible ones, so that the
        // comparison below also catches one that should have been hidden.
        for (int id : {IDC_INET_SOURCE_SYSTEM, IDC_INET_SOURCE_HIDDEN, IDC_INET_SOURCE_INET, IDC_INET_SERVERS,
                       IDC_INET_ADD, IDC_INET_MODIFY, IDC_INET_REMOVE, IDC_INET_AUTO_CONN, IDC_INET_CYCLE_CONN,
                       IDC_INET_USE_PROXY, IDC_INET_PROXY_SOCKS5, IDC_INET_PROXY_SOCKS5 + 1, IDC_INET_PROXY_SOCKS5 + 2,
                       IDC_INET_PROXY_HTTP, IDC_INET_PROXY_IP, IDC_INET_PROXY_PORT, IDC_INET_PROXY_UID,
                       IDC_INET_PROXY_PWD, 1901, 1902, 1903, 1904, 1905, 1906, 1907})
            if (page.GetDlgItem(id)->IsWindowVisible()) visible.push_back(id);
        Click(page, IDC_INET_SOURCE_SYSTEM);
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(visible, (std::vector<int>{IDC_INET_SOURCE_SYSTEM}));
    EXPECT_EQ(m_nDrvType, 0);
}

TEST_F(PageInetOptionTest, AFileThatCannotBeSavedKeepsThePageOpenWithItsError)
{
    // A folder in the file's place makes the save fail for every user, the super-user included.
    std::filesystem::remove(m_folder.FilePath());
    std::filesystem::create_directory(m_folder.FilePath());
    bool open = false;
    RunPage(TRUE, [&](CPropertySheet& sheet, CPageInetOption&) {
        sheet.PressButton(PSBTN_OK);
        open = CDialog::GetInnermostModal() == &sheet;
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(Messages().size(), 1u);
    // The text shown has to be the list object's own error for this failure.
    EXPECT_EQ(Messages()[0], m_server->GetError());
}

}  // namespace
