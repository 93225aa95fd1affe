// The pie chart's pieces as drawn: clockwise from the top in the order added; a piece of zero or
// negative degrees takes no room.
#include "widgets/PieChartCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class PieChartCtrlTest : public ::testing::Test {
protected:
    PieChartCtrlTest()
    {
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 240), nullptr, 0);
        m_pie.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 240), &m_host, 1021);
    }
    ~PieChartCtrlTest() override
    {
        m_pie.DestroyWindow();
        m_host.DestroyWindow();
    }
    // The colour half way out from the centre at the angle, clockwise from the top.
    COLORREF At(const tagWINDOW_PICTURE& picture, double degrees) const
    {
        const CRect pie = m_pie.PieRect();
        const double r = pie.Width() / 4.0, a = degrees * std::numbers::pi / 180.0;
        return picture.At(pie.CenterPoint().x + static_cast<int>(r * std::sin(a)),
                          pie.CenterPoint().y - static_cast<int>(r * std::cos(a)));
    }

    CWnd m_host;
    CPieChartCtrl m_pie;
};

TEST_F(PieChartCtrlTest, PiecesGoClockwiseFromTheTopAndThoseWithoutDegreesTakeNoRoom)
{
    m_pie.AddPiece(kRed, kRed, 90, "甲");
    m_pie.AddPiece(kBlue, kBlue, -30, "乙");
    m_pie.AddPiece(kGreen, kGreen, 0, "丙");
    m_pie.AddPiece(kBlack, kBlack, 90, "丁");
    m_pie.Invalidate();
    PumpUiEvents();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_pie);
    ASSERT_GT(picture.cx, 0);
    EXPECT_EQ(At(picture, 45), kRed);
    EXPECT_EQ(At(picture, 135), kBlack) << "the negative and empty pieces moved nothing on";
    EXPECT_EQ(At(picture, 225), CPieChartCtrl::kBackground);
    EXPECT_EQ(At(picture, 315), CPieChartCtrl::kBackground);

    m_pie.Reset();
    m_pie.Invalidate();
    PumpUiEvents();
    EXPECT_EQ(At(CWindowGrab::Grab(m_pie), 45), CPieChartCtrl::kBackground);
}

}  // namespace
