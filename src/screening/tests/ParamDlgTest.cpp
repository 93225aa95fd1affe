// The parameter value panel offscreen: the values it sends its owner while live, the scroll
// range, the default values, the pattern form and the keys that must not close anything.
#include "screening/ParamDlg.h"

#include <gtest/gtest.h>

#include <array>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "screening/ScreeningMessages.h"
#include "widgets/tests/WidgetTestSupport.h"
#include "ParamsOwner.h"

namespace {

// Parameter i starts at i + 5 and may run from 1 to 100, so each editor shows a different default:
// 5, 6, 7 and so on. The guide decides where the editors go; an empty one leaves all parameters to
// be listed.
std::unique_ptr<CFormula> FormulaWith(int count, const std::string& guide)
{
    auto f = std::make_unique<CFormula>();
    f->m_strName = "KD";
    f->m_nParamCount = static_cast<WORD>(count);
    f->m_strParamGuide = guide;
    for (int i = 0; i < count; ++i) {
        f->m_strParamName[i] = "P" + std::to_string(i + 1);
        f->m_aParam[i] = {static_cast<float>(i + 5), 1, 100, 1};
    }
    return f;
}

class ParamDlgTest : public ::testing::Test {
protected:
    // The host must be visible, because IsWindowVisible also asks the parents and the tests use it
    // to see which editors are shown. The panel is just 120 pixels high, which forces a long
    // parameter list to scroll. The values go to m_owner, a window apart from the host.
    ParamDlgTest()
    {
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        m_panel.CreatePanel(&m_host);
        m_panel.MoveWindow(0, 0, 300, 120);
        m_panel.ShowWindow(SW_SHOW);
        m_panel.SetOwnerWnd(&m_owner);
    }
    ~ParamDlgTest() override { m_host.DestroyWindow(); }

    // param counts from 0, while the guide's markers count from 1. Setting the text stands for the
    // user's typing: the panel hears of the change from the editor.
    void Type(int param, const char* text) { m_panel.SetDlgItemText(CParamDlg::kFirstEdit + param, text); }

    CWnd m_host;
    CParamsOwner m_owner;
    CParamDlg m_panel;
};

}  // namespace

TEST_F(ParamDlgTest, OnlyValuesWithinTheirRangesAreSent)
{
    auto kd = FormulaWith(3, "K Param#1 D Param#2\r\n");
    m_panel.SetFormula(kd.get());
    EXPECT_EQ(dlgtest::Text(m_panel, CParamDlg::kFirstEdit), "5");
    Type(0, "7");
    EXPECT_TRUE(m_owner.received.empty());  // not live yet
    const float start[3] = {9, 2.5f, 3};
    // Handing over the values is what makes the panel live; from here on an edit reaches the
    // owner. The editors' texts change during this call too, and those changes must not be taken
    // for typing.
    m_panel.SetParamValues(start);
    EXPECT_TRUE(m_owner.received.empty());  // showing the values is no change
    EXPECT_EQ(dlgtest::Text(m_panel, CParamDlg::kFirstEdit + 1), "2.5");
    // Both limits belong to the range: 100 and 1 are sent, 101 and 0 are not. An empty editor
    // sends nothing either, so the owner is not given a value while the user is still retyping
    // one.
    for (const auto& [typed, sent] : {std::pair{"101", false}, {"0", false}, {"", false}, {"100", true}, {"1", true}}) {
        SCOPED_TRACE(typed);
        m_owner.received.clear();
        Type(2, typed);
        ASSERT_EQ(m_owner.received.size(), sent ? 1u : 0u);
        if (sent) {
            // A message carries the whole set of values, not just the edited one: parameter 1
            // still has the 9 it was given at the start.
            EXPECT_EQ(m_owner.received[0][0], 9);
            EXPECT_EQ(m_owner.received[0][2], std::stof(typed));
        }
    }
}

TEST_F(ParamDlgTest, TheScrollRangeFollowsTheLines)
{
    auto many = FormulaWith(16, "");
    m_panel.SetFormula(many.get());
    int low = -1;
    int high = -1;
    m_panel.GetScrollRange(SB_VERT, &low, &high);
    // Sixteen listed parameters and the line that stands in for the missing guide make 17.
    EXPECT_EQ(m_panel.GetLayout().nTotalLines, 17);
    EXPECT_EQ(high, 17);
    m_panel.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    EXPECT_GT(m_panel.GetFirstVisibleLine(), 0);
    EXPECT_FALSE(m_panel.GetDlgItem(CParamDlg::kFirstEdit)->IsWindowVisible());  // scrolled away
    m_panel.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0));
    EXPECT_TRUE(m_panel.GetDlgItem(CParamDlg::kFirstEdit)->IsWindowVisible());
    EXPECT_EQ(m_panel.GetScrollPos(SB_VERT), 0);

    auto one = FormulaWith(1, "");
    m_panel.SetFormula(one.get());
    EXPECT_EQ(m_panel.GetLayout().nTotalLines, 2);
    // The former formula used this editor. With one parameter left it has to be hidden, or it
    // would stand there without a value behind it.
    EXPECT_FALSE(m_panel.GetDlgItem(CParamDlg::kFirstEdit + 1)->IsWindowVisible());
}

TEST_F(ParamDlgTest, SetAsDefaultWritesTheValuesAndMarksTheLibraryFile)
{
    CInstalledObject<CFormulaTree> library;
    // The button must mark the library file that the formula belongs to: with system 1 the system
    // flag is set and the user flag stays 0, with system 0 the other way round.
    for (const int system : {0, 1}) {
        SCOPED_TRACE(system);
        auto kd = FormulaWith(2, "");
        kd->m_bSystem = system;
        // Both flags go back to FALSE in each round, otherwise the second round would still see
        // the flag set by the first.
        library->m_bSysModified = library->m_bUserModified = FALSE;
        m_panel.SetShowDefaultButton(TRUE);
        m_panel.SetFormula(kd.get());
        EXPECT_TRUE(m_panel.GetDlgItem(CParamDlg::kDefaultButton)->IsWindowVisible());
        Type(1, "42");
        GetRecordingUiSink().Clear();
        // The button asks before it writes, and this answers the question with yes in place of a
        // user.
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        m_panel.SendMessage(WM_COMMAND, MAKEWPARAM(CParamDlg::kDefaultButton, BN_CLICKED));
        EXPECT_EQ(kd->m_aParam[1].fDefault, 42);
        EXPECT_EQ(library->m_bSysModified, system);
        EXPECT_EQ(library->m_bUserModified, 1 - system);
        // Takes the formula away from the panel before kd is destroyed at the end of this round.
        m_panel.SetFormula(nullptr);
    }
    // The recording sink is shared beyond this test, so the prepared answer is withdrawn.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

TEST_F(ParamDlgTest, ThePatternFormAndTheKeys)
{
    tagPATTERN_PANEL pattern;
    pattern.nLength = 12;
    pattern.strSecurity = "台積電";
    pattern.strPeriod = "日線";
    pattern.fThreshold = 80;
    m_panel.SetPattern(pattern);
    // A pattern has one value to edit, its threshold, which takes the place of Param#1 in the
    // text.
    EXPECT_EQ(m_panel.GetCount(), 1);
    // rfind with position 0 tests whether the text begins with these three lines; whatever follows
    // them is left open.
    EXPECT_EQ(m_panel.GetLayoutText().rfind("模式長度 12 週期\r\n模式匹配度大於Param#1 %\r\n匹配品種: 台積電, 日線\r\n", 0), 0u);
    EXPECT_EQ(dlgtest::Text(m_panel, CParamDlg::kFirstEdit), "80");
    EXPECT_TRUE(m_panel.GetDlgItem(CParamDlg::kFirstEdit)->IsWindowVisible());

    m_panel.SendMessage(WM_COMMAND, IDCANCEL);
    m_panel.SendMessage(WM_COMMAND, IDOK);
    wtest::PressKey(m_panel.GetDlgItem(CParamDlg::kFirstEdit), VK_RETURN);
    EXPECT_TRUE(m_panel.IsWindowVisible());
    // The panel claims a default button but gives the id 0. Without DC_HASDEFID the dialog
    // keyboard handling would fall back to IDOK when Enter is pressed.
    EXPECT_EQ(HIWORD(m_panel.SendMessage(DM_GETDEFID)), DC_HASDEFID);
    EXPECT_EQ(LOWORD(m_panel.SendMessage(DM_GETDEFID)), 0);
}

TEST_F(ParamDlgTest, TheGuideTextIsDrawnLineByLine)
{
    auto kd = FormulaWith(3, "K的週期 Param#1 天\r\nD的週期 Param#2 天\r\n");
    m_panel.SetFormula(kd.get());
    const wtest::CPicture picture(m_panel, wtest::CPicture::Painted{});
    picture.Keep("param-panel");
    // Two guide lines and the one listed parameter, each a row of dark text, in line steps.
    const std::vector<std::pair<int, int>> rows = picture.InkRows(wtest::IsDark);
    ASSERT_EQ(rows.size(), 3u);
    const int step = rows[1].first - rows[0].first;
    EXPECT_GT(step, 0);
    EXPECT_EQ(rows[2].first - rows[1].first, step);
    auto twelve = FormulaWith(12, "長Param#12\r\n");
    m_panel.SetFormula(twelve.get());
    EXPECT_TRUE(m_panel.GetDlgItem(CParamDlg::kFirstEdit + 11)->IsWindowVisible());  // edit 1722 in the text
    EXPECT_FALSE(m_panel.GetDlgItem(CParamDlg::kFirstEdit)->IsWindowVisible());      // listed only after the highest: none
    auto none = FormulaWith(0, "");
    m_panel.SetFormula(none.get());
    EXPECT_EQ(wtest::CPicture(m_panel, wtest::CPicture::Painted{}).InkRows(wtest::IsDark).size(), 1u);  // "本指標無參數需要設定."
}
