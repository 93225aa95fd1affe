// The shared harness of the targets that fuzz a family of files: the input's first byte picks
// the kind, the rest is the file, put where the kind's loader finds it. A file that reads is
// written; what was written must read again and, written once more, give the same bytes.
// Also the worlds the families share: a store with a few securities and a formula library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFormulaTree;
class CObject;
class CStkData;

struct tagFUZZ_FILE_KIND {
    const char* name;  // the file's name in its folder
    // Reads the file of that name in the folder `from` and writes what it read under the same
    // name into `to` (both end with '/'); false when it did not read or wrote nothing.
    std::function<bool(const std::string& from, const std::string& to)> pass;
    bool sameBytes = true;  // the second writing gives the first one's bytes
};

int FuzzFileKinds(const char* family, const std::vector<tagFUZZ_FILE_KIND>& kinds, const std::uint8_t* data,
                  std::size_t size);
// The seed of a kind: its index and the file's bytes.
std::string KindSeed(std::size_t kind, const std::string& file);

// Copies a file over another; false when it could not.
bool CopyFuzzFile(const std::string& from, const std::string& to);
// The object's archive form, as its Serialize stores it.
std::string ArchiveBytes(CObject& object);

// A store of its own (made for each input: the store is the process's current one while it
// lives) over a fresh installation in the fuzz folder, with TW 2330, 1101 and 2002.
class CFuzzStore {
public:
    CFuzzStore();
    ~CFuzzStore();
    CFuzzStore(const CFuzzStore&) = delete;
    CFuzzStore& operator=(const CFuzzStore&) = delete;

    CStkData& Store();
    const std::string& Folder() const;  // the installation, ending with '/'

private:
    struct tagWORLD;
    std::unique_ptr<tagWORLD> m_world;
};

// The program's formula library for the process, installed once: a few indicators and a
// screening formula the fuzzed files may name ("MA", "MACD", "KD", "XG").
CFormulaTree& FuzzFormulaLibrary();
