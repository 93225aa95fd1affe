/*
 * Checks that CMyPen and CMyBrush put back the pen and brush a DC held before them, whether the
 * routine using them returns or throws. Blue objects stand for the earlier state and red for the
 * guard's, so pixels from DrawProbe show which were selected at the time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "WidgetTestSupport.h"
#include "widgets/MyBrush.h"
#include "widgets/MyPen.h"

namespace {

constexpr COLORREF kBefore = RGB(0, 0, 255);
constexpr COLORREF kGuard = RGB(255, 0, 0);

// A rectangle in the selected pen and brush: its frame at (2, 2), its inside at (5, 5).
void DrawProbe(CDC& dc)
{
    dc.Rectangle(2, 2, 9, 9);
}

}  // namespace

TEST(DrawGuards, ThePreviousPenAndBrushComeBackHoweverTheRoutineEnds)
{
    struct Case {
        const char* name;
        std::function<void(CDC&)> guardAndDraw;
        bool bPen;  // else the brush
    };
    // The guard is a local of the lambda, so its destructor has run by the time the call returns
    // or the exception reaches the catch.
    const Case cases[] = {
        {"pen", [](CDC& dc) { CMyPen pen(&dc, PS_SOLID, 1, kGuard); DrawProbe(dc); }, true},
        {"brush", [](CDC& dc) { CMyBrush brush(&dc, kGuard); DrawProbe(dc); }, false},
        {"pen, thrown", [](CDC& dc) { CMyPen pen(&dc, PS_SOLID, 1, kGuard); DrawProbe(dc); throw std::runtime_error("x"); }, true},
        {"brush, thrown", [](CDC& dc) { CMyBrush brush(&dc, kGuard); DrawProbe(dc); throw std::runtime_error("x"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wtest::CPicture picture(12, 12);
        CDC& dc = picture.dc();
        CPen pen(PS_SOLID, 1, kBefore);
        CBrush brush(kBefore);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        try {
            c.guardAndDraw(dc);
        } catch (const std::runtime_error&) {
        }
        // The guard's own object drew inside the routine.
        EXPECT_EQ(picture.At(c.bPen ? 2 : 5, c.bPen ? 2 : 5), kGuard);
        // Pen and brush are both checked in each case: a guard must leave the other kind of object
        // alone.
        EXPECT_EQ(dc.GetCurrentPen(), &pen);
        EXPECT_EQ(dc.GetCurrentBrush(), &brush);
        // White wipes out the guard's red, so the last pixels come from the second drawing.
        dc.FillSolidRect(0, 0, 12, 12, RGB(255, 255, 255));
        DrawProbe(dc);
        EXPECT_EQ(picture.At(2, 2), kBefore);
        EXPECT_EQ(picture.At(5, 5), kBefore);
    }
}
