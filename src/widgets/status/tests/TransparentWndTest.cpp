/*
 * Drives the sprite by sending it mouse and timer messages directly, so that ticks need no
 * waiting. The results are read from its getters, its window rectangle and the commands recorded
 * by the main window.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StatusTestSupport.h"
#include "foundation/FileHelpers.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/InputApi.h"
#include "res/SpritePictures.h"
#include "settings/OptionSlots.h"

using stattest::Settle;

namespace {

// A sprite at (300, 200) with the main window that hears its command.
class TransparentWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before Make, because the sprite's constructor looks for Tips.TXT in this
        // folder.
        SetAppDir(m_dir.Path());
        app.m_pMainWnd = &main;
        SetOptionValue(EOption::ShowSpriteTips, 1);
    }
    void TearDown() override
    {
        if (m_pSprite && ::IsWindow(m_pSprite->GetSafeHwnd())) m_pSprite->DestroyWindow();
        app.m_pMainWnd = nullptr;
        SetAppDir("");
        Settle();
    }
    CTransparentWnd& Make()
    {
        // A further call replaces the previous sprite, so a reference returned earlier must not be
        // used afterwards.
        m_pSprite = std::make_unique<CTransparentWnd>();
        EXPECT_TRUE(m_pSprite->Create("精靈助手", CRect(300, 200, 335, 231)));
        m_pSprite->ShowWindow(SW_SHOW);
        return *m_pSprite;
    }
    void Idle(CTransparentWnd& sprite) { sprite.SendMessage(WM_TIMER, CTransparentWnd::kIdleTimer); }

    CTempDir m_dir;
    stattest::CBenchApp app;
    stattest::CMainWnd main;
    // Declared last and therefore destroyed first, while the main window and application still
    // exist.
    std::unique_ptr<CTransparentWnd> m_pSprite;
};

}  // namespace

TEST_F(TransparentWndTest, AClickWithoutMovingAsksForTheStatusWindowAndGoes)
{
    CTransparentWnd& sprite = Make();
    sprite.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 9));
    sprite.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(12, 9));
    Settle();
    EXPECT_EQ(main.commands, std::vector<UINT>{ID_SHOW_STATUS_INFO});
    EXPECT_FALSE(::IsWindow(sprite.GetSafeHwnd()));
}

TEST_F(TransparentWndTest, ADragMovesItWithTheFramesOfTheCounter)
{
    CTransparentWnd& sprite = Make();
    Idle(sprite);
    EXPECT_EQ(sprite.GetPicture(), IDB_SPRITE_STILL);
    sprite.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 8));
    std::vector<UINT> frames;
    std::vector<UINT> expected;
    for (int step = 1; step <= 12; ++step) {
        ::SetCursorPos(400 + step * 7, 300 + step);
        // Read before the tick, since the handler picks its frame first and advances the counter
        // afterwards. The idle tick above left it at 1.
        expected.push_back(IDB_SPRITE_FIRST_FRAME + UINT(sprite.GetCounter() % kSpriteFrames));
        sprite.SendMessage(WM_TIMER, CTransparentWnd::kDragTimer);
        frames.push_back(sprite.GetPicture());
    }
    EXPECT_EQ(frames, expected);
    CRect rect;
    sprite.GetWindowRect(&rect);
    // The last pointer position is (484, 312), so the corner lands at (474, 304).
    EXPECT_EQ(rect.TopLeft(), CPoint(400 + 12 * 7 - 10, 300 + 12 - 8));  // the grab point under the pointer
    EXPECT_EQ(rect.Size(), CSize(35, 31));
    // The client point equals that of the press, yet on screen it went from (310, 208) to (484,
    // 312), so this is no click.
    sprite.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 8));
    Settle();
    EXPECT_TRUE(main.commands.empty());
    EXPECT_TRUE(::IsWindow(sprite.GetSafeHwnd()));
}

TEST_F(TransparentWndTest, TipsShowOnlyWithTheOptionAndSayWhenThereAreNone)
{
    SetOptionValue(EOption::ShowSpriteTips, 0);
    CTransparentWnd& quiet = Make();
    Idle(quiet);  // counter 0: the still picture
    Idle(quiet);  // counter 1: a tip, were the option on
    // Empty means no tip was ever chosen; even a missing file would have left the kNoTips text.
    EXPECT_EQ(quiet.GetLastTip(), "");

    SetOptionValue(EOption::ShowSpriteTips, 1);
    CTransparentWnd& noFile = Make();
    Idle(noFile);
    Idle(noFile);
    EXPECT_EQ(noFile.GetLastTip(), "tips.txt不存在或為空");

    // Written as code page 950 bytes, in binary mode so that they reach the file unchanged; the
    // sprite must return them as UTF-8.
    std::ofstream(m_dir / "Tips.TXT", std::ios::binary) << "\xAB\xF6 F1 \xAC\x64\xAC\xDD\xBB\xA1\xA9\xFA\r\n";  // 按 F1 查看說明
    CTransparentWnd& withFile = Make();
    Idle(withFile);
    Idle(withFile);
    EXPECT_EQ(withFile.GetLastTip(), "按 F1 查看說明");
}
