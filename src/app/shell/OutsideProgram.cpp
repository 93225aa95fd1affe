#include "app/shell/OutsideProgram.h"

#include <filesystem>

#include "platform/base/PathMap.h"
#include "platform/sys/Process.h"

bool StartOutsideProgram(const std::string& program, const std::vector<std::string>& args)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(MapPath(program));
    if (!fs::is_regular_file(file, ec)) return false;
    std::vector<std::string> argv{file.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    CProcess process;
    return process.Start(argv, file.parent_path().string());
}
