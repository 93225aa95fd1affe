// What the sound player takes: an asynchronous file or a stop; a synchronous sound or a sound
// without a name plays nothing. The sounds themselves are queued for the application's loop.
#include "platform/sys/PlaySound.h"

#include <gtest/gtest.h>

TEST(PlaySound, OnlyAsynchronousFilesAndStops)
{
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_FILENAME | SND_PURGE));
    EXPECT_TRUE(PlaySound("/nonexistent/ding.wav", nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySound("/nonexistent/ding.wav", nullptr, SND_FILENAME)) << "synchronous sounds are not played";
    EXPECT_FALSE(PlaySound("ding", nullptr, SND_ASYNC)) << "only files";
    EXPECT_FALSE(PlaySound(nullptr, nullptr, SND_FILENAME | SND_ASYNC));
}
