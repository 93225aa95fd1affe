// Outside programs the user named in the options (the company-text viewer, the account book):
// only an existing program file is started, from an argument vector in its own folder, never
// through a shell.
#pragma once

#include <string>
#include <vector>

// False when the file is not there or the program did not start.
bool StartOutsideProgram(const std::string& program, const std::vector<std::string>& args);
