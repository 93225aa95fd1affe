// CDriverOptions: the driver program's command line.
//
//   lwdriver [--simulate | --replay FILE] [--record FILE] [--seed N] [--now YYYYMMDDHHMMSS]
//            [--lifetime SECONDS] <program's process id>
//   lwdriver --version | --help
//
// Stateless and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The version the program checks before it starts the driver.
constexpr const char* kDriverVersion = "3.0.50.0";
constexpr std::uint64_t kDefaultSimSeed = 20240102;

struct tagDRIVER_OPTIONS {
    bool bVersion = false;
    bool bHelp = false;
    std::string strReplay;        // empty: simulate
    std::string strRecord;        // simulate and record what is sent
    std::uint64_t nSeed = kDefaultSimSeed;
    std::int64_t nStartUtc = 0;   // where the market clock starts; 0: now
    int nLifetime = 0;            // seconds before the driver ends by itself; 0: none
    std::uint32_t dwParentPid = 0;
};

class CDriverOptions {
public:
    // False with the reason when the arguments (without the program name) do not make sense.
    static bool Parse(const std::vector<std::string>& args, tagDRIVER_OPTIONS& options, std::string& error);
    static const char* Usage();
};
