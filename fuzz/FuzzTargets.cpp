#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

const std::vector<tagFUZZ_TARGET>& FuzzTargets()
{
    static const std::vector<tagFUZZ_TARGET> targets = {
        {"table_reader", FuzzTableReader}, {"codecs", FuzzCodecs},         {"market_files", FuzzMarketFiles},
        {"formula_files", FuzzFormulaFiles}, {"formula_run", FuzzFormulaRun}, {"ini_reader", FuzzIniReader},
        {"driver_link", FuzzDriverLink},
    };
    return targets;
}

namespace {

struct CFolder {
    CFolder()
    {
        // Memory-backed when the machine has it: the readers force their files to disk often.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lwfuzz-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CFolder()
    {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& FuzzFolder()
{
    static const CFolder folder;
    return folder.path;
}

void FuzzCheck(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
