// The tooltip control over the tools' widgets: the text a hovering user sees.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/WndStyles.h"

namespace {

// Gives the tests one parent with two buttons and a tooltip control that has no tools yet. The
// tests compare two things: the text on the button's Qt widget, which the user would see, and the
// text the control keeps for the tool.
class CToolTipCtrlTest : public ::testing::Test {
protected:
    CToolTipCtrlTest()
    {
        EXPECT_TRUE(m_parent.CreateEx(0, nullptr, "主", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(m_buttons[i].Create("按", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), &m_parent,
                                            static_cast<UINT>(100 + i)));
        EXPECT_TRUE(m_tips.Create(&m_parent));
    }
    ~CToolTipCtrlTest() override
    {
        // The tooltip control goes first, while the buttons it may still hold as tools exist; the
        // parent follows.
        m_tips.DestroyWindow();
        m_parent.DestroyWindow();
    }

    std::string Shown(int i) const { return m_buttons[i].GetWidget()->toolTip().toStdString(); }
    // An unknown window leaves this string empty, so "" stands for both no tool and no text.
    std::string Kept(int i)
    {
        std::string text;
        m_tips.GetText(text, &m_buttons[i]);
        return text;
    }

    CWnd m_parent;
    CButton m_buttons[2];
    CToolTipCtrl m_tips;
};

TEST_F(CToolTipCtrlTest, ToolsShowTheirTextsWhileTheControlIsActive)
{
    ASSERT_NE(m_tips.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(m_tips.IsWindowVisible());
    EXPECT_TRUE(m_tips.AddTool(&m_buttons[0], "未登入"));
    EXPECT_TRUE(m_tips.AddTool(&m_buttons[0], "網絡斷開")) << "a second add replaces the text";
    EXPECT_EQ(m_tips.GetToolCount(), 1);
    EXPECT_EQ(Shown(0), "網絡斷開");

    m_tips.UpdateTipText("網絡連通", &m_buttons[0]);
    // The second button was never added, and an update must not add it by the way.
    m_tips.UpdateTipText("無", &m_buttons[1]);
    EXPECT_EQ(Shown(0), "網絡連通");
    EXPECT_EQ(Kept(1), "") << "a window that is no tool stays none";
    EXPECT_EQ(Shown(1), "");

    m_tips.Activate(FALSE);
    EXPECT_EQ(Shown(0), "");
    EXPECT_EQ(Kept(0), "網絡連通") << "inactive, the text is kept for later";
    // While inactive, an update changes the kept text alone; the widget gets it with the next
    // Activate(TRUE).
    m_tips.UpdateTipText("展開", &m_buttons[0]);
    EXPECT_EQ(Shown(0), "");
    m_tips.Activate(TRUE);
    EXPECT_EQ(Shown(0), "展開");

    m_tips.DelTool(&m_buttons[0]);
    EXPECT_EQ(m_tips.GetToolCount(), 0);
    EXPECT_EQ(Shown(0), "");
}

TEST_F(CToolTipCtrlTest, AToolWindowGoneFirstIsLeftAlone)
{
    CButton late;
    ASSERT_TRUE(late.Create("晚", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), &m_parent, 102));
    EXPECT_TRUE(m_tips.AddTool(&late, "提示"));
    // The control is not told through DelTool, so it may still have an entry for the dead window.
    // Both Activate calls below must cope with that, as they change the tips of the tools.
    late.DestroyWindow();
    m_tips.Activate(FALSE);
    m_tips.Activate(TRUE);
    // The CButton object still exists but its window does not, and the window is what counts. The
    // same goes for a CWnd that never had one.
    EXPECT_FALSE(m_tips.AddTool(&late, "再")) << "no window, no tool";
    CWnd none;
    EXPECT_FALSE(m_tips.AddTool(&none, "無"));
}

}  // namespace
