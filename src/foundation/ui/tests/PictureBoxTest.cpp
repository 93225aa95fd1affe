#include "foundation/ui/PictureBox.h"

#include <gtest/gtest.h>

#include "platform/gdi/tests/GdiTestSupport.h"

namespace {

constexpr COLORREF kPicture = RGB(0x40, 0x40, 0x40);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The box (10, 10)-(30, 30) outlined; the pictures' tips in their first row: the second picture's
// at x 6, the first's at x 2.
TEST(PictureBox, ThePictureChosenStandsAtTheBoxCornerInItsSize)
{
    struct Case { BOOL small; BOOL second; COLORREF at12; COLORREF at16; };
    const Case cases[] = {
        {FALSE, TRUE, kBlack, kPicture},
        {FALSE, FALSE, kPicture, kBlack},
        {TRUE, TRUE, kBlack, kBlack},  // a 1 x 1 picture
    };
    for (const Case& c : cases) {
        CCanvas canvas(40, 40);
        DrawPictureBox(&canvas.dc(), 10, 10, 30, 30, c.small, c.second, TRUE);
        EXPECT_EQ(canvas.At(12, 10), c.at12) << c.small << c.second;
        EXPECT_EQ(canvas.At(16, 10), c.at16) << c.small << c.second;
        EXPECT_EQ(canvas.At(29, 29), kBlack) << c.small << c.second;  // the outline's corner
        const CRect ink = canvas.InkBox();
        EXPECT_EQ(ink, CRect(10, 10, 30, 30));
    }
}

}  // namespace
