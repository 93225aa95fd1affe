// File names the back-test makes from names of conditions, securities and formulas.
#pragma once

#include <string>

// The text with every character a file name cannot hold (separators, ":*?\"<>|", control
// characters) replaced by "_", so that the name stays inside the folder it is put in.
std::string FileNameWithUnderscores(const std::string& text);
