// Names, paths and listings of the news folders. Under the news root the first level holds one
// folder per day, named by its date as eight digits ("20240105"), or folders of other names; the
// second level holds the source folders of a day; files are plain text. Paths are as the program
// writes them ('\' or '/'). Links are never listed, so nothing reached through one is shown,
// searched or deleted. Thread-safe.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"

// A file of a news folder and its last write time (seconds since 1970 UTC).
struct tagNEWS_FILE {
    std::string strName;
    long long tWrite = 0;
};

// The date of a name that is exactly eight digits forming a valid date (yyyymmdd); 0 otherwise.
int NewsDayValue(const std::string& name);
// The local date of t as "%Y%m%d"; empty when t does not convert.
std::string NewsDayName(time32_t t);

// A name that stays in the folder it is joined to: not empty, not "." or "..", without '\',
// '/', ':' and NUL.
bool IsPlainNewsName(const std::string& name);
// The text that names an arrived news file below its day folder: a source folder, a separator
// and a file name, or a single name, each plain.
bool IsNewsArrivalPath(const std::string& path);
// The part of a path below the root with '\' separators and no trailing one, when the path is
// the root followed by one or two plain names (a day folder or a source folder); else none.
std::optional<std::string> RelativeNewsFolder(const std::string& root, const std::string& path);
// Equal paths whichever separators they use.
bool SameNewsPath(const std::string& a, const std::string& b);
// The path, with its links resolved, lies inside the root (with its links resolved).
bool ResolvesInsideNewsRoot(const std::string& root, const std::string& path);

// The folder's real subfolders (links left out), in byte order of their names; none when it
// cannot be read.
std::vector<std::string> ListNewsFolders(const std::string& folder);
// The folder's real files (links left out), in byte order of their names.
std::vector<tagNEWS_FILE> ListNewsFiles(const std::string& folder);
// Deletes a real file (never a link); false when it is still there.
bool DeleteNewsFile(const std::string& path);
