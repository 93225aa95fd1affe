// The tip of the day, offscreen, through its controls and the modal hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SettingsKeys.h"
#include "app/shell/TipDlg.h"
#include "app/tests/TempFolder.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/WindowGrab.h"
#include "res/ShellDialogRes.h"

namespace {

class TipDlgTest : public ::testing::Test {
protected:
    // The folder and the stored tip state are both reset, since the position and the startup box
    // are kept in the registry store and would carry over from the test before.
    TipDlgTest()
    {
        SetAppDir(m_dir.Path());
        CBCGPRegImpl registry(CRegistryStore::CurrentUser());
        registry.DeleteKey((std::string(kSystemKey) + "\\Tip").c_str(), FALSE);
    }
    // The hook captures locals of a test, so it must not outlive it.
    ~TipDlgTest() override
    {
        CDialog::SetModalHook({});
        SetAppDir("");
    }
    void PutTips(const std::string& text)
    {
        // The counter is static and keeps rising across the tests, so two files written in quick
        // succession still differ in time by about a second or more.
        PutFile(m_dir / "tips.txt", text);
        // Another time stamp for every file.
        static int second = 0;
        std::filesystem::last_write_time(m_dir / "tips.txt",
                                         std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++second));
    }
    // Shows the dialog; the hook reads the tip, presses "下一個" `next` times, then ends with `end`.
    std::vector<std::string> Show(int next, int end = IDOK, bool untick = false)
    {
        // The result holds one text more than the presses, as the tip shown on opening comes
        // first: two presses give three texts.
        std::vector<std::string> shown;
        CDialog::SetModalHook([&](CDialog& dialog) {
            auto text = [&] {
                std::string t;
                dialog.GetDlgItemText(IDC_TIP_TEXT, t);
                return t;
            };
            shown.push_back(text());
            for (int i = 0; i < next; ++i) {
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TIP_NEXT, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_TIP_NEXT)->GetSafeHwnd()));
                shown.push_back(text());
            }
            // The button's state is taken while the dialog still exists; the tests read it from
            // the member after the dialog has ended.
            m_nextEnabled = dialog.GetDlgItem(IDC_TIP_NEXT)->IsWindowEnabled();
            if (untick) dialog.CheckDlgButton(IDC_TIP_STARTUP, BST_UNCHECKED);
            // Ending through the command, not through EndDialog, runs the dialog's own handlers,
            // and those decide whether the startup box is stored.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(end, BN_CLICKED), 0);
        });
        CTipDlg tip;
        tip.DoModal();
        return shown;
    }

    CTempFolder m_dir;
    bool m_nextEnabled = false;
};

TEST_F(TipDlgTest, TipsSkipCommentsAndBlanksWrapAndGoOnWhereTheLastOneStopped)
{
    PutTips("; a comment\n  indented\n\nfirst tip\n;\nsecond tip\n");
    // The comment, the indented line, the blank and the lone semicolon are passed over, which
    // leaves two tips; the second press wraps back to the first. This run stops on the first tip,
    // so the next dialog opens on the second.
    EXPECT_EQ(Show(2), (std::vector<std::string>{"first tip\n", "second tip\n", "first tip\n"}));
    EXPECT_TRUE(m_nextEnabled);
    // The next dialog goes on after the last tip shown.
    EXPECT_EQ(Show(0), std::vector<std::string>{"second tip\n"});
    // A new file starts over.
    PutTips("new tip\nother tip\n");
    EXPECT_EQ(Show(0), std::vector<std::string>{"new tip\n"});
}

TEST_F(TipDlgTest, AFileInCodePage950OrUtf8ShowsTheSameText)
{
    // The same text is stored once as UTF-8 and once in code page 950, and must come out as UTF-8
    // both times.
    for (const std::string& text : {std::string("中文提示\n"), Utf8ToCp950("中文提示\n")}) {
        PutTips(text);
        EXPECT_EQ(Show(0), std::vector<std::string>{"中文提示\n"});
    }
}

TEST_F(TipDlgTest, WithoutAUsableLineOrAFileTheNextButtonIsOff)
{
    // A file without a tip, an empty file and, further down, a missing file share one message and
    // one disabled button.
    for (const char* text : {"; only\n  comments\n", ""}) {
        PutTips(text);
        EXPECT_EQ(Show(0), std::vector<std::string>{"提示文字檔案不存在"}) << text;
        EXPECT_FALSE(m_nextEnabled) << text;
    }
    std::filesystem::remove(m_dir / "tips.txt");
    EXPECT_EQ(Show(0), std::vector<std::string>{"提示文字檔案不存在"});
    EXPECT_FALSE(m_nextEnabled);
}

TEST_F(TipDlgTest, OnlyTheCloseButtonKeepsTheStartupBox)
{
    PutTips("tip\n");
    // A fresh object is built for each question, so the answer comes from what was stored and not
    // from a dialog still in memory.
    EXPECT_TRUE(CTipDlg().IsShownAtStartup());
    Show(0, IDCANCEL, true);  // the close box
    EXPECT_TRUE(CTipDlg().IsShownAtStartup());
    Show(0, IDOK, true);  // "關閉"
    EXPECT_FALSE(CTipDlg().IsShownAtStartup());
}

}  // namespace

namespace {

TEST_F(TipDlgTest, TheBandShowsTheBulbOnWhite)
{
    PutTips("tip\n");
    int bulb = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        // The pending paint is forced before the grab; otherwise the picture could be taken before
        // the band is drawn.
        dialog.UpdateWindow();
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dialog);
        // The comparison adds one for each pixel of exactly the bulb's colour. The threshold of 50
        // leaves room for changes in the drawing while ruling out a stray pixel.
        for (const COLORREF pixel : picture.pixels) bulb += pixel == RGB(0xF8, 0xE0, 0x40);
        dialog.EndDialog(IDCANCEL);
    });
    CTipDlg tip;
    tip.DoModal();
    EXPECT_GT(bulb, 50);
}

}  // namespace
