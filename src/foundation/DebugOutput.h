// The debugger output of the thread, window and log classes: where they report what they
// cannot tell their callers. One line to standard error per call. Thread-safe.
#pragma once

#include <string>

void OutputDebugLine(const std::string& text);
