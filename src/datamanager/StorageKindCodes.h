// The text codes of the storage kinds: data packages, their files in the download folder and the
// whole-table work files ("%s-%s.qdb": market code, kind code) name a table's kind by them.
// Stateless and thread-safe.
#pragma once

#include <string>
#include <string_view>

// Only the low byte of kind counts; a kind without a code gives "UNKN".
std::string StorageKindToCode(int kind);
// Exact and case-sensitive; any other text (also "UNKN" and the empty text) gives 0.
int CodeToStorageKind(std::string_view code);
