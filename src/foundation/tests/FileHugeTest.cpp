/*
 * Seeks and writes beyond the 32-bit range, then seeks back to the start and before it.
 */
#include "foundation/FileHuge.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

TEST(FileHuge, SeeksPastFourGigabytes)
{
    CTestFolder folder;
    CFileHuge file;
    ASSERT_TRUE(file.Open(folder / "big.hqd", CFile::modeCreate | CFile::modeReadWrite));
    // This is 5368709120; cut to 32 bits it would become 1073741824.
    const LONGLONG offset = 5LL << 30;
    EXPECT_EQ(file.Seek(offset, CFile::begin), ULONGLONG(offset));
    file.Write("x", 1);  // sparse: the gap takes no space
    EXPECT_EQ(file.GetLength(), ULONGLONG(offset + 1));
    EXPECT_EQ(file.Seek(-1, CFile::end), ULONGLONG(offset));
    EXPECT_EQ(file.Seek(-offset, CFile::current), 0u);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}
