// The formula player offscreen over the small program library: stepped through its buttons and
// timer messages, with a recording window standing in for the active chart view.
#include "formulas/FmlPlayerDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "formulas/FormulaMessages.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WindowGrab.h"
#include "res/FormulaDialogRes.h"

namespace fs = std::filesystem;

namespace {

// Records what the player posts to it.
class CChartStandIn : public CWnd {
public:
    // Pairs of wParam and lParam in order of arrival. wParam 0 goes with a formula's menu id, 1
    // with the index of a combined condition.
    std::vector<std::pair<WPARAM, LPARAM>> posted;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message ends here and does not reach the base class; anything else is handled as for
        // a plain window.
        if (message == WM_APPLY_FORMULA) {
            posted.emplace_back(wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void Pump()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::DispatchMessage(&msg);
    }
}

class FmlPlayerDlgTest : public ::testing::Test {
protected:
    FmlPlayerDlgTest()
    {
        // The chart window exists before the callback is installed, so the callback has a real
        // handle to give from the start.
        m_chart.CreateEx(0, nullptr, "chart", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        // The callback reads m_multiChart when it is called, so a test can switch the flag between
        // two steps.
        CFmlPlayerDlg::SetChartTarget([this](BOOL& multi) {
            multi = m_multiChart;
            return m_chart.GetSafeHwnd();
        });
    }
    ~FmlPlayerDlgTest() override
    {
        // The callback holds this fixture's address, so it is taken out before the windows go and
        // the fixture ends.
        CFmlPlayerDlg::SetChartTarget({});
        m_player.DestroyModeless();
        m_chart.DestroyWindow();
    }

    void Open()
    {
        ASSERT_TRUE(m_player.CreateModeless(TRUE));
        m_player.ShowWindow(SW_SHOW);
    }

    // Sent and not posted, so the button's handler has finished when this returns.
    void Click(int id) { m_player.GetDlgItem(id)->SendMessage(BM_CLICK); }

    // The box shows the name, a space and further text; only the part before the first space is
    // kept. Without a space, find gives npos and the whole text stays.
    std::string Name()
    {
        std::string text;
        m_player.GetDlgItemText(IDC_PLAYER_NAME, text);
        return text.substr(0, text.find(' '));
    }

    // Names of n steps of "後一個".
    std::vector<std::string> Steps(int n)
    {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            Click(IDC_PLAYER_NEXT);
            names.push_back(Name());
        }
        return names;
    }

    // The library and the chart are declared before the player and so outlive it.
    fmltest::CFormulaLibraryFixture m_library;
    CChartStandIn m_chart;
    BOOL m_multiChart = FALSE;
    CFmlPlayerDlg m_player;
};

}  // namespace

TEST_F(FmlPlayerDlgTest, ScopesCycleThroughAGroupOrTheWholeTree)
{
    Open();
    CFmlTreeWnd& tree = m_player.GetTree();
    // "所有": every formula and combined condition in tree order, then again from the top.
    std::vector<std::string> all;
    // Depth first: an item comes before its children, and these before its next sibling. It is a
    // std::function because the lambda has to call itself.
    std::function<void(HTREEITEM)> collect = [&](HTREEITEM h) {
        for (; h != nullptr; h = tree.GetNextSiblingItem(h)) {
            const int kind = tree.GetItemKind(h);
            // Type and group headings are walked through but not collected, since the player does
            // not stop on them.
            if (kind == FML_ITEM_FORMULA || kind == FML_ITEM_COMBINED)
                all.push_back(tree.GetItemText(h).substr(0, tree.GetItemText(h).find(' ')));
            collect(tree.GetChildItem(h));
        }
    };
    collect(tree.GetRootItem());
    ASSERT_EQ(all.size(), 9u);  // seven formulas, two conditions
    std::vector<std::string> twice = all;
    twice.insert(twice.end(), all.begin(), all.end());
    // Eighteen steps are two rounds of nine. The first step lands on the first entry, and the
    // tenth comes back to it.
    EXPECT_EQ(Steps(18), twice);

    // "公式組": round one group.
    m_player.CheckRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP, IDC_PLAYER_GROUP);
    // The group holds MACD and PWD. Starting on MACD, the next step is PWD, and the one after
    // wraps round to MACD.
    tree.SelectFormula(m_library.Formula("MACD"), 0);
    EXPECT_EQ(Steps(4), (std::vector<std::string>{"PWD", "MACD", "PWD", "MACD"}));
    // "前一個" stays inside the group and stops at its first item.
    Click(IDC_PLAYER_PREV);
    EXPECT_EQ(Name(), "MACD");
    // One step forward to PWD and one back, which shows that the back button does move when it is
    // not on the first item.
    Click(IDC_PLAYER_NEXT);
    Click(IDC_PLAYER_PREV);
    EXPECT_EQ(Name(), "MACD");
    EXPECT_EQ(m_player.GetCurrentFormula(), m_library.Formula("MACD"));
}

TEST_F(FmlPlayerDlgTest, TheChartGetsEachStepUnlessItShowsItsGrid)
{
    Open();
    m_player.CheckRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP, IDC_PLAYER_GROUP);
    // Selecting in the tree sets the starting point; the count of 1 below shows that this alone
    // posts nothing.
    m_player.GetTree().SelectFormula(m_library.Formula("MACD"), 0);
    Click(IDC_PLAYER_NEXT);
    Pump();
    ASSERT_EQ(m_chart.posted.size(), 1u);
    EXPECT_EQ(m_chart.posted[0].first, 0u);
    EXPECT_EQ(m_chart.posted[0].second, m_library.Formula("PWD")->m_nMenuId);
    // From here the callback reports a chart grid through its BOOL reference.
    m_multiChart = TRUE;
    Click(IDC_PLAYER_NEXT);
    Pump();
    EXPECT_EQ(m_chart.posted.size(), 1u);  // nothing posted, but the player moved on
    EXPECT_EQ(Name(), "MACD");
    // A combined condition goes with wParam 1.
    m_multiChart = FALSE;
    m_player.CheckRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP, IDC_PLAYER_TYPE);
    // The step moves on from this condition to another one.
    m_player.GetTree().SelectCombinedByName("乙組合");
    Click(IDC_PLAYER_NEXT);
    Pump();
    ASSERT_EQ(m_chart.posted.size(), 2u);
    EXPECT_EQ(m_chart.posted[1].first, 1u);
    ASSERT_NE(m_player.GetCurrentCondition(), nullptr);
    // lParam is the position in the store of conditions, so looking it up must give the condition
    // the player holds.
    EXPECT_EQ(m_library.Conditions().GetAt(static_cast<int>(m_chart.posted[1].second)), m_player.GetCurrentCondition());
}

TEST_F(FmlPlayerDlgTest, ATimerStepThatFindsNothingStopsPlaying)
{
    // Nothing playable: the walk comes back to its start and ends.
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        CFormulaType* type = m_library.Library().GetType(kind);
        while (type->GetSize() > 0) {
            // RemoveFormula only takes the formula out of the library; the unique_ptr then deletes
            // it at the end of the round, after the library has let go of it.
            std::unique_ptr<CFormula> gone(type->GetFormula(0));
            m_library.Library().RemoveFormula(gone.get(), kind);
        }
    }
    // The library and the conditions are emptied before Open(), so the player's tree is filled
    // without them.
    while (m_library.Conditions().GetSize() > 0)
        m_library.Conditions().Remove(m_library.Conditions().GetAt(0).get());
    Open();
    std::string text;
    Click(IDC_PLAYER_PLAY);
    EXPECT_TRUE(m_player.IsPlaying());
    m_player.GetDlgItemText(IDC_PLAYER_PLAY, text);
    EXPECT_EQ(text, "停止");
    // The timer message is sent by hand, so the step runs within this call and the test does not
    // wait for a real timer.
    m_player.SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(m_player.IsPlaying());
    m_player.GetDlgItemText(IDC_PLAYER_PLAY, text);
    EXPECT_EQ(text, "播放");
    EXPECT_TRUE(m_chart.posted.empty());
}

TEST_F(FmlPlayerDlgTest, ATimerStepThatFindsAFormulaKeepsPlaying)
{
    Open();
    Click(IDC_PLAYER_PLAY);
    m_player.SendMessage(WM_TIMER, 1, 0);
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_NE(m_player.GetCurrentFormula(), nullptr);
    // The same button that started playing stops it.
    Click(IDC_PLAYER_PLAY);
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(FmlPlayerDlgTest, TheCompactSizeShowsOnlyTheButtonsAndTheName)
{
    Open();
    // Pending window messages are handled before measuring, here and after each change of size.
    Pump();
    CRect full;
    m_player.GetWindowRect(&full);
    Click(IDC_PLAYER_SIZE);
    Pump();
    CRect compact;
    m_player.GetWindowRect(&compact);
    // All rectangles are in screen coordinates and can be compared directly. The tree is not
    // hidden or moved up; the window's lower edge now lies at or above its top.
    CRect tree;
    m_player.GetTree().GetWindowRect(&tree);
    CRect button;
    m_player.GetDlgItem(IDC_PLAYER_NEXT)->GetWindowRect(&button);
    EXPECT_EQ(compact.TopLeft(), full.TopLeft());
    EXPECT_LT(compact.Height(), full.Height());
    EXPECT_LE(compact.bottom, tree.top);      // the tree is cut off
    EXPECT_GE(compact.bottom, button.bottom);  // the buttons stay
    std::string text;
    m_player.GetDlgItemText(IDC_PLAYER_SIZE, text);
    EXPECT_EQ(text, ">>");
    // The picture: the compact window holds no more than the buttons' rows.
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_player);
    CRect client;
    m_player.GetClientRect(&client);
    EXPECT_EQ(picture.cy, client.Height());
    // The height of the full window is the measure: the compact picture must stay under half of
    // it.
    EXPECT_LT(picture.cy, full.Height() / 2);
    const fs::path dir = fs::temp_directory_path() / "lwformulas-grabs";
    fs::create_directories(dir);
    // The picture is saved only when the variable is set; the folder is created either way.
    if (std::getenv("LWUI_KEEP_GRABS") != nullptr) {
        EXPECT_FALSE(CWindowGrab::SavePng(m_player, dir.string(), "formula-player-compact").empty());
    }
    Click(IDC_PLAYER_SIZE);
    Pump();
    CRect again;
    m_player.GetWindowRect(&again);
    // The whole rectangle must come back, position as well as size.
    EXPECT_EQ(again, full);
}
