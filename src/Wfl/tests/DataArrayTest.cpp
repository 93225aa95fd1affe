/*
 * Pins down the array's rules on size, first valid index, tag and copying, which callers rely on
 * when they reuse buffers. The tests write recognisable values first and then check which items an
 * operation changed and which it left alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Wfl/DataArray.h"

namespace {

void FillRamp(CDataArray& a, float base)
{
    for (int i = 0; i < a.GetSize(); ++i)
        a[i] = base + static_cast<float>(i);
}

TEST(DataArray, SetSizeZeroFillsAndNeverShrinks)
{
    CDataArray a;
    a.SetSize(100, 0);
    ASSERT_NE(a.GetData(), nullptr);
    EXPECT_EQ(a.GetSize(), 100);
    EXPECT_EQ(a.GetFirstValid(), 0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a[i], 0.0f);

    a[70] = 5.0f;
    // A first valid index of 60 lies outside 50 items and becomes -1. The capacity stays at 100,
    // so growing back needs no new buffer and brings the 5 at index 70 back.
    a.SetSize(50, 60);
    EXPECT_EQ(a.GetSize(), 50);
    EXPECT_EQ(a.GetFirstValid(), -1);
    EXPECT_EQ(a.GetCapacity(), 100);
    a.SetSize(100, 0);
    EXPECT_EQ(a[70], 5.0f) << "items beyond a smaller size are kept";
}

TEST(DataArray, SetSizeZeroOnNewArrayHasNoBuffer)
{
    CDataArray a;
    // Index 0 is already outside an empty array, so it also becomes -1.
    a.SetSize(0, 0);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetFirstValid(), -1);
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST(DataArray, NegativeFirstIsStoredUnchanged)
{
    CDataArray a(10, -1);
    EXPECT_EQ(a.GetFirstValid(), -1);
}

TEST(DataArray, CopyMovesOnlyTheValidTail)
{
    CDataArray src(40, 30);
    FillRamp(src, 100.0f);
    CDataArray dst(40, 0);
    // The -1 marks the target's items, which shows that Copy leaves the 30 before the source's
    // first valid index untouched. The tag 7 has to give way to the source's.
    dst.Fill(-1.0f, 7);
    dst.Copy(&src);
    EXPECT_EQ(dst.GetFirstValid(), 30);
    EXPECT_EQ(dst.GetTag(), src.GetTag());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(dst[i], -1.0f);
    for (int i = 30; i < 40; ++i)
        EXPECT_EQ(dst[i], 100.0f + i);

    CDataArray copy(&src);
    EXPECT_EQ(copy.GetSize(), 40);
    EXPECT_EQ(copy[39], 139.0f);
}

TEST(DataArray, CopyOfNullLeavesTarget)
{
    CDataArray a(5, 2);
    a.Fill(3.0f, 9);
    a.Copy(nullptr);
    EXPECT_EQ(a.GetSize(), 5);
    // The 0 comes from Fill, which replaced the first valid index 2 given at construction.
    EXPECT_EQ(a.GetFirstValid(), 0);
    EXPECT_EQ(a.GetTag(), 9u);
}

TEST(DataArray, FillSetsEveryItemAndFirstValid)
{
    CDataArray a(4, -1);
    a.Fill(2.5f, 3);
    EXPECT_EQ(a.GetFirstValid(), 0);
    EXPECT_EQ(a.GetTag(), 3u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a[i], 2.5f);
}

TEST(DataArray, GetMinMaxRanges)
{
    CDataArray a(30, 15);
    FillRamp(a, 0.0f);
    float lo = -7, hi = -7;
    // Both ends of the range are included, so 20 to 20 reads one item.
    EXPECT_TRUE(a.GetMinMax(&lo, &hi, 20, 20));
    EXPECT_EQ(lo, 20.0f);
    EXPECT_EQ(hi, 20.0f);

    // The -7 shows that refused ranges leave both outputs as they were.
    lo = hi = -7;
    EXPECT_FALSE(a.GetMinMax(&lo, &hi, 10, 20)) << "start before the first valid index";
    EXPECT_FALSE(a.GetMinMax(&lo, &hi, 16, 30)) << "end equal to the size";
    EXPECT_FALSE(a.GetMinMax(&lo, &hi, 20, 19));
    EXPECT_EQ(lo, -7.0f);
    EXPECT_EQ(hi, -7.0f);

    // With no valid index there is no lower bound but 0, so the whole buffer can be read.
    CDataArray none(10, -1);
    FillRamp(none, 1.0f);
    none.SetFirstValid(-1);
    EXPECT_TRUE(none.GetMinMax(&lo, &hi, 0, 9));
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 10.0f);
    EXPECT_FALSE(none.GetMinMax(&lo, &hi, -1, 3)) << "a negative start would read before the buffer";
}

TEST(DataArray, GetMinMaxIgnoresNaN)
{
    CDataArray a(3, 0);
    a[0] = 2.0f;
    a[1] = std::nanf("");
    a[2] = 1.0f;
    float lo, hi;
    // The outputs start uninitialised, so the test must stop here if the call fails. Comparisons
    // with NaN are false, which is how it can pass through without becoming an extreme.
    ASSERT_TRUE(a.GetMinMax(&lo, &hi, 0, 2));
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 2.0f);
}

} // namespace
