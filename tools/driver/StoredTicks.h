// CStoredTicks: how far the program's tick store reaches, read from the day files of an
// installation ("DATA\<market>\tick*.qdb") without opening them as tables: only their headers
// and key directories are read, so the program may hold them open meanwhile. Stateless and
// thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CStoredTicks {
public:
    // The UTC time of the newest tick stored for the markets; 0 when there is none. A file that
    // is not a tick table is passed over and named in problems.
    static std::int64_t NewestTickUtc(const std::string& installFolder, const std::vector<const char*>& markets,
                                      std::vector<std::string>& problems);

private:
    // The newest record key of one day file's directory; false when it is no tick table.
    static bool NewestKeyOf(const std::string& path, std::uint64_t& newest);
};
