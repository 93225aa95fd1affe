/*
 * Checks CSharedMemory's named blocks: which names it accepts, who creates and who joins, how long
 * a name lives, and that another process sees the same bytes. Most tests hold several objects on
 * one name within this process, and the last starts a child process as the other side.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IpcTestSupport.h"
#include "platform/sys/Process.h"
#include "platform/sys/SharedMemory.h"

namespace {

constexpr DWORD kGenerousMs = 20000;

// Names differ per test process, so parallel runs never meet.
std::string UniqueName(const std::string& base)
{
    return base + std::to_string(getpid());
}

TEST(SharedMemory, UnsafeNamesAreRefused)
{
    // Refused names give an empty object name and no block. They include path separators, double
    // dots, control characters and, below, a name of 201 characters.
    for (const char* name : {"", "a/b", "/abs", "..", "x..y", "tab\there", "\x7f"}) {
        CSharedMemory block;
        EXPECT_FALSE(block.Create(name, 16)) << name;
        EXPECT_EQ(CSharedMemory::ObjectName(name), "") << name;
    }
    EXPECT_EQ(CSharedMemory::ObjectName(std::string(201, 'x')), "");
}

TEST(SharedMemory, CreatorMakesAZeroedPrivateBlockOthersJoin)
{
    std::string name = UniqueName("QuillbyteShareMem");
    CSharedMemory first;
    ASSERT_TRUE(first.Create(name, 392));
    EXPECT_TRUE(first.IsCreator());
    ASSERT_EQ(first.Size(), 392u);
    std::vector<BYTE> zeros(392, 0);
    EXPECT_EQ(std::memcmp(first.Data(), zeros.data(), zeros.size()), 0);

    struct stat st {};
    // ObjectName starts with a slash, so the result is a path under /dev/shm, where Linux shows
    // shared memory objects as files.
    ASSERT_EQ(stat(("/dev/shm" + CSharedMemory::ObjectName(name)).c_str(), &st), 0);
    // The mask drops the file type bits. Only the owner may read or write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, geteuid());

    CSharedMemory second;
    // Asking for less than the existing 392 bytes joins the block and reports its real size, while
    // asking for 393 below fails, as a join never enlarges it.
    ASSERT_TRUE(second.Create(name, 100));
    EXPECT_FALSE(second.IsCreator());
    EXPECT_EQ(second.Size(), 392u);
    static_cast<BYTE*>(first.Data())[391] = 0x77;
    EXPECT_EQ(static_cast<BYTE*>(second.Data())[391], 0x77);

    CSharedMemory larger;
    EXPECT_FALSE(larger.Create(name, 393));
}

TEST(SharedMemory, NameGoesWithTheCreatingProcessesLastBlock)
{
    std::string name = UniqueName("lifetime");
    CSharedMemory opener;
    EXPECT_FALSE(opener.Open(name));
    {
        CSharedMemory creator;
        ASSERT_TRUE(creator.Create(name, 64));
        CSharedMemory again;
        ASSERT_TRUE(again.Create(name, 64));
        // Closing one of this process's two blocks must not remove the name. It goes when the
        // scope ends and the creator closes too.
        again.Close();
        EXPECT_TRUE(opener.Open(name));
        EXPECT_EQ(opener.Size(), 64u);
        opener.Close();
    }
    EXPECT_FALSE(opener.Open(name));
}

TEST(SharedMemory, VisibleToAnotherProcess)
{
    std::string name = UniqueName("crossproc");
    constexpr std::size_t kSize = 10000;
    CSharedMemory block;
    ASSERT_TRUE(block.Create(name, kSize));
    auto* bytes = static_cast<unsigned char*>(block.Data());
    for (std::size_t i = 0; i < kSize; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    CProcess child;
    ASSERT_TRUE(child.Start(PeerArgs({"shm", name, std::to_string(kSize)})));
    ASSERT_TRUE(child.Wait(kGenerousMs));
    EXPECT_EQ(child.GetExitCode(), 0u);
    // Byte 0 was written as 0, so 0x5A can only have come from the child. It is read after the
    // child has ended.
    EXPECT_EQ(bytes[0], 0x5A);
}

}  // namespace
