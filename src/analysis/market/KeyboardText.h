// The keyboard wizard's texts in their code page 950 form, which it matches and orders by, as
// the typed bytes compare: conversions that pass plain ASCII through untouched, and edits that
// step over double-byte characters whole. Stateless and thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The 950 bytes of a UTF-8 text ('?' for a character 950 lacks).
std::string ToKbd950(std::string_view utf8);
// ASCII letters upper-cased; the bytes of double-byte characters kept.
std::string UpperKbd950(std::string_view bytes);
// The longest prefix of at most maxBytes that ends on a character boundary.
size_t Kbd950CutLength(std::string_view bytes, size_t maxBytes);
// Without ASCII blanks (when asked) and full-width blanks "　".
std::string RemoveKbd950Blanks(std::string_view bytes, bool asciiBlanks);
// A UTF-8 text cut so that its 950 form holds at most maxBytes, at a character boundary.
std::string CutKbdText(std::string_view utf8, size_t maxBytes);
// A UTF-8 text cut to at most maxChars characters.
std::string CutKbdChars(std::string_view utf8, size_t maxChars);
