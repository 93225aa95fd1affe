#include "foundation/WholeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

// What an earlier run's writers left goes, in any folder below; a temporary file of this run and
// every other file stay.
TEST(WholeFile, TheStrayTemporariesOfAnEarlierRunGoAndNothingElse)
{
    CTestFolder folder;
    const auto start = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        bool older;
        bool removed;
    } files[] = {
        {"Option.ini.tmp", true, true},   {"User/a.IVS.tmp", true, true},   {"DATA/TW/tick.cache.tmp", true, true},
        {"User/b.IVS.tmp", false, false}, {"User/a.IVS", true, false},      {"User/tmp", true, false},
        {"User/a.tmp.err", true, false},
    };
    for (const auto& file : files) {
        fs::create_directories(fs::path(folder / file.name).parent_path());
        WriteBytes(folder / file.name, "x");
        if (file.older) fs::last_write_time(folder / file.name, start - std::chrono::minutes(5));
    }
    EXPECT_EQ(RemoveStrayTemporaries(folder.Path(), start - std::chrono::seconds(1)), 3);
    for (const auto& file : files) EXPECT_EQ(fs::exists(folder / file.name), !file.removed) << file.name;
}

}  // namespace
