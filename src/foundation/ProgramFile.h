// The full path of the running program's file; empty when it cannot be had. Thread-safe.
#pragma once

#include <string>

std::string GetProgramFilePath();
