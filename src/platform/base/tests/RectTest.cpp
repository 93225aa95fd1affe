/*
 * Checks that CRect follows the Win32 rules, where left and top belong to a rectangle and right
 * and bottom do not.
 */
#include <gtest/gtest.h>

#include "platform/base/Rect.h"

TEST(RectTest, IntersectAndUnionFollowWin32)
{
    CRect r;
    EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    // The two share only the edge at x = 10, which lies outside the first, so the result is empty
    // and reset to zeros.
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_TRUE(r.IsRectNull());

    EXPECT_TRUE(r.UnionRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 8)));
    EXPECT_EQ(r, CRect(0, 0, 6, 8));
    // An empty rectangle is ignored; counted as a point at the origin it would give (0, 0, 3, 3).
    EXPECT_TRUE(r.UnionRect(CRect(), CRect(2, 2, 3, 3)));
    EXPECT_EQ(r, CRect(2, 2, 3, 3));
}

TEST(RectTest, PtInRectExcludesRightAndBottom)
{
    const CRect r(0, 0, 10, 5);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 4)));
    EXPECT_FALSE(r.PtInRect(CPoint(9, 5)));
}

TEST(RectTest, NormalizeInflateOffset)
{
    CRect r(10, 10, 0, 0);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    r.InflateRect(2, 3);
    // Each side moves out, so the width grows by 4 and the height by 6.
    EXPECT_EQ(r, CRect(-2, -3, 12, 13));
    r.OffsetRect(2, 3);
    EXPECT_EQ(r, CRect(0, 0, 14, 16));
    EXPECT_EQ(r.Width(), 14);
    EXPECT_EQ(r.Height(), 16);
}
