/*
 * Drives the sound player window through its registered command and its controls, with a fake
 * backend in place of real playback. The fixture prepares a temporary folder of music files and
 * points the global options at it; opening the player scans that folder and plays the first file.
 * Button, combo and edit notices are then sent as WM_COMMAND messages, and the outcome is read
 * from the backend's records, the window, the options and the recorded message boxes.
 */
#include "news/MP3PlayerDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "FakeMediaBackend.h"
#include "app/WindowRegistry.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"
#include "settings/SystemOptions.h"

namespace {

namespace fs = std::filesystem;
using newstest::CFakeMediaBackend;
using newstest::CFakeMediaBackends;

constexpr UINT ID_SOUND_PLAYER = 33278;

class CFrameWnd : public CWnd {
public:
    CFrameWnd() { CreateEx(0, nullptr, "frame", WS_POPUP, 0, 0, 100, 100, nullptr, 0); }
};

class MP3PlayerDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("lwplayer" + std::to_string(std::random_device()()));
        fs::create_directories(m_folder / "sub");
        // Four of these names count as music. "d.mp3 " ends in a blank, so its ending is not .mp3,
        // and e.txt is no music file.
        for (const char* name : {"a.mp3", "B.MP3", "c.Wma", "d.mp3 ", "e.txt", "sub/f.mp3"}) std::ofstream(m_folder / name) << "x";
        // If the scan followed this link, f.mp3 would be listed twice, under sub and under link.
        fs::create_directory_symlink(m_folder / "sub", m_folder / "link");
        m_kept = g_Options.Mci;
        g_Options.Mci.strFileName = m_folder.string();
        g_Options.Mci.nInterval = 3;
        GetRecordingUiSink().Clear();
    }
    void TearDown() override
    {
        // The player must go before the fixture's members do: its backend's destructor still
        // counts into m_backends.m_nGone.
        CMP3PlayerDlg::ReleaseInstance();
        g_Options.Mci = m_kept;
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    std::string File(const char* name) const { return (m_folder / name).string(); }
    void RunCommand() { CWindowRegistry::FindRunnableCommand(ID_SOUND_PLAYER)->run(m_frame); }
    // Call it only while no player is visible: the same command closes a visible one, and
    // Instance() would then be null.
    CMP3PlayerDlg& Open()
    {
        RunCommand();
        CMP3PlayerDlg* player = CMP3PlayerDlg::Instance();
        EXPECT_NE(player, nullptr);
        return *player;
    }
    // Valid only while a player exists. Closing the window destroys the backend, so fetch it again
    // after the next Open().
    CFakeMediaBackend& Player() { return m_backends.Last(); }
    // Sends what a control sends its parent: id in the low word, notice code in the high word, its
    // handle in lParam. SendMessage returns after the handling, so checks can follow at once.
    static void Command(CMP3PlayerDlg& dlg, int id, UINT code)
    {
        CWnd* control = dlg.GetDlgItem(id);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                        reinterpret_cast<LPARAM>(static_cast<HWND>(*control)));
    }

    fs::path m_folder;
    tagMCI_OPTIONS m_kept;
    CFakeMediaBackends m_backends;
    CFrameWnd m_frame;
};

TEST_F(MP3PlayerDlgTest, TheScanKeepsNamesEndingInMp3OrWmaInAnyCaseAndFollowsNoLinks)
{
    std::vector<std::string> files;
    CMP3PlayerDlg::ScanFolder(m_folder.string(), &files);
    // Capital B sorts before small a by character code. The later tests rely on this play order.
    EXPECT_EQ(files, (std::vector<std::string>{File("B.MP3"), File("a.mp3"), File("c.Wma"), File("sub/f.mp3")}));
    files.clear();
    CMP3PlayerDlg::ScanFolder((m_folder / "missing").string(), &files);
    EXPECT_TRUE(files.empty());
}

TEST_F(MP3PlayerDlgTest, OpeningPlaysTheFirstAndNextPreviousAndTheComboWrapAround)
{
    CMP3PlayerDlg& dlg = Open();
    ASSERT_EQ(dlg.GetFiles().size(), 4U);
    EXPECT_EQ(Player().m_strFile, File("B.MP3"));
    EXPECT_EQ(Player().GetMode(), EMediaMode::playing);
    // The current index goes from 0 to 3, 0, 1, 2 and 1.
    const struct {
        int control;
        UINT code;
        int comboRow;  // for the combo: the row chosen
        const char* file;
    } steps[] = {
        {IDC_MP3_PREVIOUS, BN_CLICKED, -1, "sub/f.mp3"},  // previous on the first plays the last
        {IDC_MP3_NEXT, BN_CLICKED, -1, "B.MP3"},          // next on the last plays the first
        {IDC_MP3_NEXT, BN_CLICKED, -1, "a.mp3"},
        {IDC_MP3_FILES, CBN_SELCHANGE, 2, "c.Wma"},       // a row plays at once
        {IDC_MP3_PREVIOUS, BN_CLICKED, -1, "a.mp3"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.file);
        // SetCurSel sends no CBN_SELCHANGE of its own, so the notice has to follow by hand.
        if (step.comboRow >= 0) static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MP3_FILES))->SetCurSel(step.comboRow);
        Command(dlg, step.control, step.code);
        EXPECT_EQ(Player().m_strFile, File(step.file));
        EXPECT_EQ(Player().GetMode(), EMediaMode::playing);
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MP3_FILES))->GetCurSel(), dlg.GetCurrent());
    }
    EXPECT_EQ(m_backends.m_made.size(), 1U) << "one player for the window's life";
}

TEST_F(MP3PlayerDlgTest, AFileThatEndsStartsThePauseOfSixTicksAndAUserStopDoesNot)
{
    CMP3PlayerDlg& dlg = Open();
    Player().End();
    // The interval of 3 seconds is counted down in milliseconds, from 3000. The ticks are then
    // called directly, without pumping: five leave the file alone, the sixth opens the next.
    ASSERT_TRUE(PumpMessagesUntil([&] { return dlg.GetCountdown() == 3000; }, 2000));
    for (int tick = 1; tick <= 5; ++tick) {
        dlg.OnTimer(CMP3PlayerDlg::kPauseTimer);
        EXPECT_EQ(Player().m_strFile, File("B.MP3")) << tick;
    }
    dlg.OnTimer(CMP3PlayerDlg::kPauseTimer);
    EXPECT_EQ(Player().m_strFile, File("a.mp3"));

    // Without a pause the next file would start at the first tick: a stop by the user waits.
    g_Options.Mci.nInterval = 0;
    // Gives the same stopped notice as End(), but at position 90000 of 180000; only the position
    // tells the two apart.
    Player().UserStop();
    PumpMessagesFor(1200);
    EXPECT_EQ(Player().m_strFile, File("a.mp3"));
    Player().Play();
    Player().End();
    ASSERT_TRUE(PumpMessagesUntil([&] { return Player().m_strFile == File("c.Wma"); }, 3000));
}

TEST_F(MP3PlayerDlgTest, AFileThatCannotPlayShowsOneBoxAndTheNextFollows)
{
    // Set before Open(), because the factory copies the refused path into the backend when it
    // makes it.
    m_backends.m_strRefuse = File("a.mp3");
    g_Options.Mci.nInterval = 0;
    CMP3PlayerDlg& dlg = Open();
    Command(dlg, IDC_MP3_NEXT, BN_CLICKED);
    ASSERT_TRUE(PumpMessagesUntil([&] { return Player().m_strFile == File("c.Wma"); }, 3000));
    std::vector<std::string> boxes;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) boxes.push_back(call.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"找不到檔案：" + File("a.mp3")});
}

TEST_F(MP3PlayerDlgTest, TheCommandClosesAVisiblePlayerAndShowsAHiddenOneWithoutRestarting)
{
    CMP3PlayerDlg& dlg = Open();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(CWindowRegistry::FindCommand(ID_SOUND_PLAYER)->checked());
    Command(dlg, IDC_MP3_HIDE, BN_CLICKED);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // A copy, to show that hiding and showing add no open, play or stop to the list.
    const std::vector<std::string> calls = Player().m_calls;
    RunCommand();
    EXPECT_EQ(CMP3PlayerDlg::Instance(), &dlg);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(Player().m_calls, calls) << "the music goes on";

    // The window is visible again, so this time the command closes it.
    RunCommand();
    EXPECT_EQ(CMP3PlayerDlg::Instance(), nullptr);
    EXPECT_EQ(m_backends.m_nGone, 1) << "the music stops with the window";
    EXPECT_FALSE(CWindowRegistry::FindCommand(ID_SOUND_PLAYER)->checked());
    Open();
    EXPECT_EQ(Player().m_strFile, File("B.MP3")) << "a new player starts from the first file";
}

TEST_F(MP3PlayerDlgTest, ThePauseEditTakesZeroTo3600Seconds)
{
    CMP3PlayerDlg& dlg = Open();
    // Empty text counts as 0, and 99999 is cut to 3600.
    const struct {
        const char* text;
        int seconds;
    } cases[] = {{"12", 12}, {"0", 0}, {"", 0}, {"3600", 3600}, {"99999", 3600}};
    for (const auto& c : cases) {
        dlg.GetDlgItem(IDC_MP3_INTERVAL)->SetWindowText(c.text);
        Command(dlg, IDC_MP3_INTERVAL, EN_CHANGE);
        EXPECT_EQ(g_Options.Mci.nInterval, c.seconds) << c.text;
    }
}

}  // namespace
