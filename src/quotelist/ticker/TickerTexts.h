// The texts the ticker scrolls and the file it may open: the day's news folder with its file
// names as headlines, the lines of a text file, and the check that a double-clicked file is a
// plain text file. Paths are as the program writes them ('\' or '/'). Thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"

// The only line when no headline was found.
constexpr const char* kTickerWelcome = "歡迎使用本產品  ";
// How many days before today the news folder is looked for.
constexpr int kNewsDaysBack = 20;

// The installation's "News\yyyymmdd" folder of the latest day from now back kNewsDaysBack days
// that exists; empty when none does.
std::string FindNewsFolder(time32_t now);
// A sub-folder name that stays inside the day's folder: no path separator and no "..".
bool IsNewsSubFolder(const std::string& name);
// The folder whose files are the headlines: the sub-folder when the name is one, else folder.
std::string NewsItemsFolder(const std::string& folder, const std::string& subFolder);
// The names of the files (not folders) of NewsItemsFolder, in byte order; none for an empty
// folder name or a folder that cannot be read.
std::vector<std::string> ListNewsTitles(const std::string& folder, const std::string& subFolder);
// The lines of a code page 950 text file, line ends cut; none when it cannot be opened.
std::vector<std::string> ReadTickerFile(const std::string& path);
// An existing regular file, not executable, whose name ends in ".txt" (any case).
bool IsOpenableTextFile(const std::string& path);
