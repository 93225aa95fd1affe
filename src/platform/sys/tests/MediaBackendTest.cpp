// The system's media player: a file that is not there, or a folder, is refused at once with its
// name, and nothing is then ready to play; the test seam replaces the player and gives it back.
#include "platform/sys/MediaBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(MediaBackend, MissingFilesAndFoldersAreRefusedAtOnce)
{
    std::unique_ptr<IMediaBackend> player = CreateMediaBackend();
    ASSERT_NE(player, nullptr);
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const std::string& path : {std::string("/nonexistent/song.mp3"), folder, std::string()}) {
        EXPECT_EQ(player->Open(path), "找不到檔案：" + path);
        EXPECT_EQ(player->GetMode(), EMediaMode::notReady) << path;
        EXPECT_EQ(player->GetPosition(), 0) << path;
    }
}

TEST(MediaBackend, TheFactoryReplacesThePlayerUntilCleared)
{
    int made = 0;
    SetMediaBackendFactory([&made]() -> std::unique_ptr<IMediaBackend> {
        ++made;
        return nullptr;
    });
    EXPECT_EQ(CreateMediaBackend(), nullptr);
    SetMediaBackendFactory({});
    EXPECT_NE(CreateMediaBackend(), nullptr);
    EXPECT_EQ(made, 1);
}

TEST(MediaBackend, AFileThatIsThereIsOpenedOrRefusedWithTheReasonNeverCrashing)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "lwmedia-test.mp3";
    { std::ofstream(file) << "not music"; }
    std::unique_ptr<IMediaBackend> player = CreateMediaBackend();
    const std::string error = player->Open(file.string());
    EXPECT_TRUE(error.empty() || error == "沒有可用的播放裝置") << error;
    player->Close();
    std::filesystem::remove(file);
}
