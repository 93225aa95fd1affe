/*
 * Stores a comparison with six set fields and checks the bytes, then changes the version byte and
 * reads the same bytes into a second object, from which a third is copied.
 */
#include "screening/ConditionParam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ConditionFixtures.h"

TEST(ConditionParam, RecordIsVersionThenSixWords)
{
    CConditionParam p;
    p.m_nLine = 2;
    p.m_nCompare = 3;
    p.m_bFirstIsLine = 1;
    p.m_fFirst = 1.5f;
    p.m_bSecondIsLine = 0;
    p.m_fSecond = -2.0f;
    std::vector<BYTE> bytes = StoreBytes(p);
    // Seven words of 4 bytes; m_fFirst is the fifth, at byte 16.
    ASSERT_EQ(bytes.size(), 28u);
    const std::vector<BYTE> head{0x00, 0x01, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    float f;
    std::memcpy(&f, &bytes[16], 4);
    EXPECT_EQ(f, 1.5f);

    // Any stored version reads the same fields.
    bytes[0] = 0x7F;
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CConditionParam back;
    back.Serialize(ar);
    EXPECT_EQ(back.m_nLine, 2);
    EXPECT_EQ(back.m_nCompare, 3);
    EXPECT_EQ(back.m_bFirstIsLine, 1);
    EXPECT_EQ(back.m_fFirst, 1.5f);
    EXPECT_EQ(back.m_fSecond, -2.0f);

    CConditionParam copy;
    copy.Copy(&back);
    EXPECT_EQ(copy.m_fSecond, -2.0f);
    // A null source leaves the copy as it was, so m_nCompare still reads 3.
    copy.Copy(nullptr);
    EXPECT_EQ(copy.m_nCompare, 3);
}
