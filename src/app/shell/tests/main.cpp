// The frame tests need the Qt application (offscreen); message boxes go to the recording sink.
// The driver channel's sockets go to a runtime folder of this test program's own, so that
// parallel runs never meet; the driver processes it starts inherit the setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const fs::path runtime = fs::temp_directory_path() / ("lwshell-run-" + std::to_string(std::random_device()()));
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("LANWISP_RUNTIME_DIR", runtime.c_str(), 1);
    CUiApplication app(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(runtime, ec);
    return result;
}
