// Splitting, joining and matching texts, and encoding them for web requests. Stateless and
// thread-safe. Texts are UTF-8; the web encodings escape the code page 950 bytes that the
// servers expect.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

// The pieces between separators (emptied first): "a;b;" gives a, b; "a;;b" gives a, "", b;
// an empty text none. An empty separator gives the whole text as one piece.
void SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator);
void SplitStringToList(const std::string& text, std::list<std::string>& pieces, const std::string& separator);
// Every item followed by the separator; returns the number of items.
int JoinStrings(std::string& out, const std::vector<std::string>& items, const std::string& separator);
// The part before / after the first separator; "" when it is absent or stands at position 0.
std::string TextBefore(const std::string& text, const std::string& separator);
std::string TextAfter(const std::string& text, const std::string& separator);
// 1 when the code matches the mask ('#' a digit, '@' an ASCII letter, '*' anything, others
// themselves) over the code's length; 0 for an empty mask or one shorter than the code.
int MatchTypeMask(std::string_view mask, std::string_view code);
// Every byte as "%xx" (lower-case hex).
std::string UrlEscapeBytes(const std::string& text);
// Letters and digits kept, white space as "+", other bytes as "%XX".
std::string UrlEncodeForm(const std::string& text);
// One value of a query: letters, digits and "-._~" kept, every other byte (of the code page 950
// form) as "%XX", so the value can add no key.
std::string UrlEscapeQueryValue(const std::string& text);
// The same over the text's own UTF-8 bytes, for pages that are told the query is UTF-8.
std::string UrlEscapeUtf8QueryValue(const std::string& text);
// A new random identifier written in the program's GUID text form.
std::string CreateGuidText();
// qsort comparators of floats: large values first, and small values first.
int CompareFloatDescending(const void* a, const void* b);
int CompareFloatAscending(const void* a, const void* b);
