#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/FileLock.h"
#include "TempDir.h"

TEST(FileLock, OneHolderAtATimeOfTheFileThePathNames)
{
    CTempDir dir;
    const std::string path = dir / "a.lst";
    CFileLock missing;
    EXPECT_FALSE(missing.Lock(path, 0)) << "no file";
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(missing.Lock(dir / "folder", 0)) << "no regular file";

    std::ofstream(path) << "old";
    CFileLock first;
    ASSERT_TRUE(first.Lock(path, 0));
    CFileLock second;
    EXPECT_FALSE(second.Lock(path, 50)) << "held";
    // A file renamed over the path is a new file: its lock is free while the old one is held.
    std::ofstream(dir / "a.tmp") << "new";
    std::filesystem::rename(dir / "a.tmp", path);
    EXPECT_TRUE(second.Lock(path, 0));
    first.Unlock();
    EXPECT_FALSE(first.Lock(path, 0)) << "the new file is held now";
    second.Unlock();
    EXPECT_TRUE(first.Lock(path, 0));
}
