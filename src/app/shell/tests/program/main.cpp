// The program's walk runs the program's own libraries offscreen: the Qt application, real
// message boxes and questions (answered through the modal hook, never by a recording sink),
// and a runtime folder of its own for the driver channel's sockets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/sys/UiService.h"
#include "platform/ui/QtUiSink.h"
#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const fs::path runtime = fs::temp_directory_path() / ("lwprogram-run-" + std::to_string(std::random_device()()));
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("LANWISP_RUNTIME_DIR", runtime.c_str(), 1);
    CUiApplication app(argc, argv, true);
    CQtUiSink sink;
    CUiSink* previous = SetUiSink(&sink);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SetUiSink(previous);
    std::error_code ec;
    fs::remove_all(runtime, ec);
    return result;
}
