// CheckTableFile: walks a .qdb file byte by byte, apart from the engine, and reports the first
// broken rule: every page belongs to at most one place (header, free list, directory, one key's
// index, data or change-log page), pages match their references, counts add up.
#pragma once

#include <string>

#include "storage/QdbLayout.h"

namespace stg::test {

// Empty when the file is a sound table. Data pages are decoded with the table's compressor.
std::string CheckTableFile(const std::string& path);

// A sound table file's content without its placement: the header, then for every directory entry
// its 64 bytes and the pages its key reaches (index pages, data pages in key order, the change-log
// page), each whole, with the page numbers in entries, links and references replaced by their rank
// within the key. Free pages and unused space are left out. Two files whose images are equal hold
// the same bytes wherever their pages lie.
ByteString LayoutFreeImage(const ByteString& file);

}  // namespace stg::test
