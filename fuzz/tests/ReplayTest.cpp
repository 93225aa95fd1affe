// The inputs that once made a reader misbehave, run through the fuzz targets' entry points:
// each must pass without a crash, a sanitizer report or a broken promise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzEntries.h"

namespace {

TEST(FuzzReplay, EveryInputThatOnceFailedPasses)
{
    int replayed = 0;
    for (const tagFUZZ_TARGET& target : FuzzTargets()) {
        const std::filesystem::path folder = std::filesystem::path(LANWISP_FUZZ_REPLAY) / target.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(file.path().string());
            EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 5);
}

}  // namespace
