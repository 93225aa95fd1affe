// CheckTableFile: walks a .qdb file byte by byte, apart from the engine, and reports the first
// broken rule: every page belongs to at most one place (header, free list, directory, one key's
// index, data or change-log page), pages match their references, counts add up.
#pragma once

#include <string>

namespace stg::test {

// Empty when the file is a sound table. Data pages are decoded with the table's compressor.
std::string CheckTableFile(const std::string& path);

}  // namespace stg::test
