// Values of the program's own INI file (<installation>\Lanwisp.ini, the installation folder of
// GetAppDir), read afresh on each call. Thread-safe.
#pragma once

#include <string>

std::string GetAppIniPath();
// True only for the values "on" and "true"; false when the file or the value is missing.
bool GetAppIniBool(const std::string& section, const std::string& key);
// Decimal; 0 when missing.
int GetAppIniInt(const std::string& section, const std::string& key);
// Empty when missing.
std::string GetAppIniString(const std::string& section, const std::string& key);
