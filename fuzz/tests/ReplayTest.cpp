// The fuzz targets' inputs run through their entry points with the other tests: the seeds every
// target starts from and the inputs that once made a reader misbehave. Each must pass without a
// crash, a sanitizer report or a broken promise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzEntries.h"

namespace {

// Runs every file of the folder through the target; how many there were.
int RunFolder(const tagFUZZ_TARGET& target, const std::filesystem::path& folder)
{
    int run = 0;
    if (!std::filesystem::is_directory(folder)) return run;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(file.path().string());
        EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
        ++run;
    }
    return run;
}

TEST(FuzzReplay, EveryInputThatOnceFailedPasses)
{
    int replayed = 0;
    for (const tagFUZZ_TARGET& target : FuzzTargets())
        replayed += RunFolder(target, std::filesystem::path(LANWISP_FUZZ_REPLAY) / target.name);
    EXPECT_GE(replayed, 5);
}

TEST(FuzzReplay, EveryTargetTakesTheSeedsItStartsFrom)
{
    const std::string root = FuzzFolder() + "/seeds";
    WriteFuzzSeeds(root);
    for (const tagFUZZ_TARGET& target : FuzzTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_GT(RunFolder(target, std::filesystem::path(root) / target.name), 0) << "no seeds";
    }
}

}  // namespace
