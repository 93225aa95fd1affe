// The page dialog, the chat pane, the information-page list and the shell's web page commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "app/AppMessages.h"
#include "app/AppPaths.h"
#include "app/QuoteLogin.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "net/dialogs/HexunIEBar.h"
#include "net/dialogs/HtmlViewDlg.h"
#include "net/dialogs/InfoManager.h"
#include "net/dialogs/WebPageSettings.h"
#include "platform/base/CodePage.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/Shell.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WndStyles.h"
#include "res/InetDialogRes.h"

namespace {

// An installation folder of its own, a recording opener and a parent window.
class WebPagesTest : public ::testing::Test {
protected:
    WebPagesTest()
    {
        m_paths->AppDir = m_dir.Path();
        m_paths->IniFilePath = m_dir / CAppPaths::kIniFileName;
        m_paths->NewsDir = m_dir.Path() + "/News/";
        CShell::SetOpener([this](const std::string& target) {
            m_opened.push_back(target);
            return true;
        });
        m_parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    }
    ~WebPagesTest() override
    {
        CShell::SetOpener(nullptr);
        CDialog::SetModalHook({});
    }

    void WriteIni(const std::string& text) { ASSERT_TRUE(WriteWholeFile(m_paths->IniFilePath, Utf8ToCp950(text))); }
    std::vector<std::string> TakeOpened() { return std::exchange(m_opened, {}); }

    // Runs the dialog; the hook sees it shown and ends it.
    int RunDialog(CHtmlViewDlg& dlg, const std::function<void(CDialog&)>& look)
    {
        int shown = 0;
        CDialog::SetModalHook([&](CDialog& d) {
            ++shown;
            look(d);
            d.EndDialog(IDOK);
        });
        dlg.DoModal();
        CDialog::SetModalHook({});
        return shown;
    }

    CTempDir m_dir;
    CInstalledObject<CAppPaths> m_paths;
    std::vector<std::string> m_opened;
    CWnd m_parent;
};

TEST_F(WebPagesTest, ThePageDialogShowsTheFileOverItsWholeClientAreaUnderTheTitle)
{
    const std::string note = m_dir / "note.htm";
    ASSERT_TRUE(WriteWholeFile(note, Utf8ToCp950("<html><body><p>今日停機維護</p></body></html>")));
    CHtmlViewDlg dlg(note, &m_parent);
    dlg.SetTitle("主站公告");
    const int shown = RunDialog(dlg, [](CDialog& d) {
        for (const CSize size : {CSize(520, 380), CSize(260, 200)}) {
            SCOPED_TRACE(size.cx);
            d.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
            CRect client;
            d.GetClientRect(&client);
            auto* view = dynamic_cast<CHtmlView*>(d.GetDlgItem(IDC_HTML_VIEW));
            ASSERT_NE(view, nullptr);
            CRect area;
            view->GetWindowRect(&area);
            d.ScreenToClient(&area);
            EXPECT_EQ(area, client);
            EXPECT_EQ(d.GetWindowText(), "主站公告");
            EXPECT_NE(view->GetShownText().find("今日停機維護"), std::string::npos);
        }
    });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(TakeOpened().empty());
}

TEST_F(WebPagesTest, WebAddressesGoToTheOpenerAndOtherSchemesOpenNothing)
{
    struct tagCASE {
        const char* address;
        bool opened;
    };
    const tagCASE cases[] = {
        {"https://www.example.tw/club", true},
        {"http://www.example.tw/club", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@example.tw", false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.address);
        CHtmlViewDlg dlg(c.address, &m_parent);
        EXPECT_EQ(RunDialog(dlg, [](CDialog&) {}), 0);
        EXPECT_EQ(TakeOpened(), c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    }
    // A missing file shows an empty page.
    CHtmlViewDlg missing(m_dir / "none.htm", &m_parent);
    EXPECT_EQ(RunDialog(missing, [](CDialog& d) {
                  auto* view = dynamic_cast<CHtmlView*>(d.GetDlgItem(IDC_HTML_VIEW));
                  ASSERT_NE(view, nullptr);
                  EXPECT_EQ(view->GetShownText(), "");
              }),
              1);
}

class ChatPaneTest : public WebPagesTest {
protected:
    ChatPaneTest()
    {
        m_login->SetLogin("王小明&co", "p@ss word&x=1");
        m_pane = std::make_unique<CHexunIEBar>();
        m_pane->Create("聊天室", &m_parent, CRect(0, 0, 300, 60), TRUE, 1700, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM);
    }

    std::string Line() const { return m_pane->GetDlgItem(101)->GetWindowText(); }
    void ClickOpen() { m_pane->SendMessage(WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), 0); }
    void Sync(const CStk* stk) { m_pane->SendMessage(WM_SYNC_STOCK, 0, reinterpret_cast<LPARAM>(stk)); }

    CInstalledObject<CQuoteLogin> m_login;
    std::unique_ptr<CHexunIEBar> m_pane;
};

TEST_F(ChatPaneTest, OpensTheChannelPageOverHttpsWithoutTheLogin)
{
    WriteIni("[WebPages]\r\nChatHost=chat.example.tw\r\n");
    ASSERT_TRUE(::IsWindow(m_pane->GetSafeHwnd()));
    ClickOpen();
    EXPECT_EQ(TakeOpened(),
              std::vector<std::string>{"https://chat.example.tw/cgi-bin/webirc/cgi/login.cgi?channel=1A0001"});
    Sync(nullptr);
    ClickOpen();
    EXPECT_EQ(TakeOpened(),
              std::vector<std::string>{"https://chat.example.tw/cgi-bin/webirc/cgi/login.cgi?channel=1A0001"})
        << "no security changes nothing";

    struct tagCASE {
        const char* code;
        const char* channel;
    };
    const tagCASE cases[] = {{"TW2330", "TW2330"}, {"A&B C", "A%26B%20C"}, {"x=1#y", "x%3D1%23y"}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.code);
        auto stk = std::make_shared<CStk>();
        stk->SetCode(c.code);
        Sync(stk.get());
        EXPECT_NE(Line().find(c.code), std::string::npos) << Line();
        ClickOpen();
        const std::vector<std::string> opened = TakeOpened();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0],
                  std::string("https://chat.example.tw/cgi-bin/webirc/caijing-cgi/login.cgi?channel=") + c.channel);
        EXPECT_EQ(opened[0].find("nick"), std::string::npos);
        EXPECT_EQ(opened[0].find("password"), std::string::npos);
        EXPECT_EQ(opened[0].find("p%40ss"), std::string::npos);
    }
}

TEST_F(ChatPaneTest, WithoutAUsableChatHostThePaneSaysSoAndOpensNothing)
{
    for (const char* ini : {"", "[WebPages]\r\nChatHost=\r\n", "[WebPages]\r\nChatHost=evil.tw/x?nick=a\r\n",
                            "[WebPages]\r\nChatHost=a.tw:99999x\r\n"}) {
        SCOPED_TRACE(ini);
        WriteIni(ini);
        auto stk = std::make_shared<CStk>();
        stk->SetCode("TW2330");
        Sync(stk.get());
        EXPECT_EQ(Line(), CHexunIEBar::kNoHost);
        ClickOpen();
        EXPECT_TRUE(TakeOpened().empty());
    }
}

TEST_F(WebPagesTest, TheInformationPagesComeInFileOrderWithTheirMenuIds)
{
    CInfoManager manager;
    EXPECT_TRUE(manager.Load());
    EXPECT_TRUE(manager.GetNames().empty()) << "no file";
    ASSERT_TRUE(WriteWholeFile(m_dir / CInfoManager::kFileName,
                               Utf8ToCp950("[InfoURL]\r\n證交所=https://www.twse.com.tw/\r\n檔案=ftp://files.example.tw/\r\n"
                                           "櫃買中心=http://www.tpex.org.tw/\r\n本機=file:///etc/passwd\r\n")));
    EXPECT_TRUE(manager.Load());
    EXPECT_EQ(manager.GetNames(), (std::vector<std::string>{"證交所", "櫃買中心"}));
    EXPECT_EQ(manager.GetURLs(), (std::vector<std::string>{"https://www.twse.com.tw/", "http://www.tpex.org.tw/"}));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_TRUE(manager.AppendToMenu(&menu));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu.GetMenuItemID(i), CInfoManager::kFirstCommand + i);
        std::string text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        EXPECT_EQ(text, manager.GetNames()[i]);
    }
    std::filesystem::remove(m_dir / CInfoManager::kFileName);
    EXPECT_TRUE(manager.Load());
    EXPECT_TRUE(manager.GetNames().empty() && manager.GetURLs().empty()) << "a missing file empties the lists";
}

TEST_F(WebPagesTest, TheNoticeShowsInThePageDialogAndTheClubPagesRunOnlyWhenSet)
{
    std::filesystem::create_directories(m_paths->NewsDir);
    ASSERT_TRUE(WriteWholeFile(m_paths->NewsDir + "note.htm", Utf8ToCp950("<p>主站通知內容</p>")));
    const tagREGISTERED_COMMAND* notice = CWindowRegistry::FindRunnableCommand(33148);
    ASSERT_NE(notice, nullptr);
    std::string caption, text;
    CDialog::SetModalHook([&](CDialog& d) {
        caption = d.GetWindowText();
        if (auto* view = dynamic_cast<CHtmlView*>(d.GetDlgItem(IDC_HTML_VIEW))) text = view->GetShownText();
        d.EndDialog(IDOK);
    });
    notice->run(m_parent);
    EXPECT_EQ(caption, "主站公告");
    EXPECT_NE(text.find("主站通知內容"), std::string::npos) << text;

    struct tagCASE {
        const char* ini;
        const char* club;
        const char* vip;
    };
    const tagCASE cases[] = {
        {"", nullptr, nullptr},
        {"[WebPages]\r\nClubUrl=https://club.example.tw/login\r\n", "https://club.example.tw/login", nullptr},
        {"[WebPages]\r\nClubUrl=http://club.example.tw/\r\nVipClubUrl=https://vip.example.tw/\r\n", nullptr,
         "https://vip.example.tw/"},
        {"[WebPages]\r\nVipClubUrl=file:///etc/passwd\r\n", nullptr, nullptr},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIni(c.ini);
        for (const auto& [id, page] : {std::pair{157u, c.club}, std::pair{158u, c.vip}}) {
            SCOPED_TRACE(id);
            const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(id);
            EXPECT_EQ(command != nullptr, page != nullptr);
            if (command) command->run(m_parent);
            EXPECT_EQ(TakeOpened(), page ? std::vector<std::string>{page} : std::vector<std::string>{});
        }
    }
}

}  // namespace
