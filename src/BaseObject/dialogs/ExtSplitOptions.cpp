/*
 * Moves the ex-rights mode and three kind and time pairs between an ini file and the securities'
 * options. Loading overlays the valid stored numbers on a copy of the current options and sets
 * that copy in one call; saving reads the file first, so that its other sections are written back
 * with the changed one.
 */
#include "BaseObject/dialogs/ExtSplitOptions.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "BaseObject/StkOptions.h"
#include "app/IniFile.h"

namespace {

constexpr const char* kModeKey = "ExtSplitType";
constexpr const char* kKindKeys[3] = {"SplitType1", "SplitType2", "SplitType3"};
constexpr const char* kTimeKeys[3] = {"SplitTime1", "SplitTime2", "SplitTime3"};

// The stored number under the key (written as an integer; a float form reads too).
bool ReadNumber(CIniFile& ini, const char* key, double& value)
{
    const int section = ini.FindKey(kExtSplitSection);
    if (ini.FindValue(section, key) < 0) return false;
    value = ini.GetValueF(kExtSplitSection, key);
    return true;
}

void ReadChoice(CIniFile& ini, const char* key, int last, int& choice)
{
    double value = 0;
    // The range is checked on the double before the cast, so with last 2 a stored 3 leaves the
    // choice alone, and 1.7 becomes 1.
    if (ReadNumber(ini, key, value) && value >= 0 && value <= last) choice = static_cast<int>(value);
}

void ReadTime(CIniFile& ini, const char* key, time32_t& t)
{
    double value = 0;
    if (ReadNumber(ini, key, value) && value >= std::numeric_limits<time32_t>::min()
        && value <= std::numeric_limits<time32_t>::max()) t = static_cast<time32_t>(value);
}

}  // namespace

bool LoadExtSplitOptions(const std::string& path)
{
    CIniFile ini(path);
    if (!ini.ReadFile()) return false;
    // Starting from the current options preserves every option this section does not cover.
    tagSTK_OPTIONS options = GetStkOptions();
    ReadChoice(ini, kModeKey, 1, options.nExtSplitType);
    for (int i = 0; i < 3; ++i) {
        ReadChoice(ini, kKindKeys[i], 2, options.nSplitType[i]);
        ReadTime(ini, kTimeKeys[i], options.tSplitTime[i]);
    }
    SetStkOptions(options);
    return true;
}

bool SaveExtSplitOptions(const std::string& path)
{
    CIniFile ini(path);
    std::error_code error;
    // A missing file is no failure: the section then starts a new one.
    if (!ini.ReadFile() && std::filesystem::exists(path, error)) return false;
    const tagSTK_OPTIONS options = GetStkOptions();
    ini.SetValueI(kExtSplitSection, kModeKey, options.nExtSplitType);
    for (int i = 0; i < 3; ++i) ini.SetValueI(kExtSplitSection, kKindKeys[i], options.nSplitType[i]);
    for (int i = 0; i < 3; ++i) ini.SetValueI(kExtSplitSection, kTimeKeys[i], options.tSplitTime[i]);
    return ini.WriteFile() != FALSE;
}
