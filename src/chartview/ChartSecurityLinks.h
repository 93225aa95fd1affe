// Where a chart view's security leads outside the program: its note file and its web search.
// Codes come from feeds and files, so only plain codes make a path. Thread-safe.
#pragma once

#include <string>

// True for a code of letters, digits and "._-" that is not only dots.
bool IsPlainSecurityCode(const std::string& code);
// The note file "<data folder><market>\NOTE\<code>.wri"; empty unless both codes are plain.
std::string SecurityNotePath(const std::string& dataFolder, const std::string& market, const std::string& code);
// The https address of a web search for the code in Traditional Chinese.
std::string SecuritySearchAddress(const std::string& code);
