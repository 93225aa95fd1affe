// Paths, folders and files as the program writes them: UTF-8 paths separated by '\' (or '/'),
// mapped to the disk with MapPath. Thread-safe; failures are reported in the results.
#pragma once

#include <string>
#include <vector>

class CFile;

// The installation folder without a trailing separator: the one set with SetAppDir (the program
// sets it at start-up), else the folder of the program file; empty when neither can be had.
std::string GetAppDir();
void SetAppDir(const std::string& folder);

// The path up to its last separator (excluded); the whole path when it holds none.
std::string GetFileDir(const char* path);
// The part after the last separator; the whole path when it holds none; a path ending in a
// separator gives the path without it.
std::string GetFileNameOfPath(const char* path);
// The part after the last "."; empty when there is none.
std::string GetFileExt(const char* name);
// 1 when the name may name a file: not empty, no blank, tab or "." at either end, none of
// " * / : < > ? \ |. Else 0.
int IsValidFileName(const char* name);

// 1 when the folder exists or was created with its missing parents, else 0. With ask set the
// user is asked first (No gives 0); a failed creation shows its error and gives 0.
int EnsureDirExists(const std::string& path, int ask);
// Creates the missing folders of the path, parents first: nonzero when this call created the
// last one (so 0 for a folder that already existed). errno tells why a creation failed.
int CreateDirTree(const std::string& path);
// The titles of the folder's files whose extension (given without the dot) matches ext in any
// letter case, in name order; none when the folder cannot be read.
std::vector<std::string> ListFileTitles(const std::string& folder, const std::string& ext);
// A file of a folder: its name with the extension as it stands, and its last write time
// (seconds since 1970).
struct tagFOLDER_FILE {
    std::string strName;
    long long tWrite = 0;
};
// The folder's files whose extension matches ext in any letter case, in name order; none when
// the folder cannot be read.
std::vector<tagFOLDER_FILE> ListFolderFiles(const std::string& folder, const std::string& ext);
// Deletes the folder with everything in it; a path that is not a folder is left alone. Always 1.
int DeleteDirTree(const std::string& path);
// Replaces every byte 0x1A of the open file by a blank and positions it at its start; false
// when the file could not be read or written.
bool ReplaceCtrlZ(CFile& file);
// The text cut to a bare file name: without separators, "..", control characters and the
// characters IsValidFileName refuses, and without blanks or dots at either end; may be empty.
std::string BareFileName(const std::string& text);
