/*
 * Takes the log level from the first line of a small settings file.
 */
#include "app/LogSwitch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/TextHelpers.h"
#include "foundation/WholeFile.h"

bool ReadLogSwitch(const std::string& path, int& level)
{
    std::string text;
    if (!ReadWholeFile(path, text, 64 * 1024)) return false;
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    std::vector<std::string> items;
    SplitString(line, items, ";");
    level = 0;
    for (const std::string& item : items) {
        const size_t equals = item.find('=');
        std::string name = item.substr(0, equals);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // The last matching item wins, so "LOG=1;log=3" gives 3. A value that does not begin with
        // a number gives 0, as atoi does.
        if (name == "log" && equals != std::string::npos) level = std::atoi(item.c_str() + equals + 1);
    }
    return true;
}
