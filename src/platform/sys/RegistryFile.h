// The registry store's file, a UTF-8 text of lines ending in "\n":
//
//   LWREG 1                      first line: the format and its version
//   K "<key path>"               a key, its path from the root with '\' between names ("" = root);
//                                the value lines after it belong to it
//   S "<name>" "<text>"          a REG_SZ value
//   D "<name>" <decimal>         a REG_DWORD value, 0 to 4294967295
//   B "<name>" "<hex>"           a REG_BINARY value, two lower-case hexadecimal digits per byte
//   E <count>                    last line: the number of K, S, D and B lines before it
//
// Every key is written, parents before children, subkeys in name order, values in their order.
// Inside quotes a byte below 0x20, 0x7F, '"' and '%' is written as '%' and two upper-case
// hexadecimal digits; every other byte stands for itself. Saving goes through "<file>.tmp",
// flushed to disk, and a rename over the file. Not thread-safe.
#pragma once

#include <string>

#include "platform/sys/RegistryKey.h"

class CRegistryFile {
public:
    // Reads the file into `root` (which must be empty); false with a message naming the line
    // when the file is damaged.
    static bool Load(const std::string& path, CRegistryKey& root, std::string& error);
    static bool Save(const std::string& path, const CRegistryKey& root, std::string& error);
    // The file's text for a tree, as Save writes it.
    static std::string Format(const CRegistryKey& root);
};
