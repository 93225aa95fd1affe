// The advanced ex-rights settings in the option file ("Option.ini", section "ExtSplit"), read
// into and written from the securities' options (GetStkOptions). A missing key, a mode outside
// 0..1 and a kind outside 0..2 keep their initial values. User-interface thread only.
#pragma once

#include <string>

constexpr const char* kExtSplitSection = "ExtSplit";

// False when the file could not be read; the options then keep their values.
bool LoadExtSplitOptions(const std::string& path);
// Writes the section, keeping the file's other sections. False, and the file left alone, when
// an existing file could not be read or the file could not be written.
bool SaveExtSplitOptions(const std::string& path);
