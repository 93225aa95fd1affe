// The debugger output of the thread, window and log classes: where they report what they
// cannot tell their callers. As a debugger's, it is seen only when asked for: one line to
// standard error per call while the environment variable LANWISP_DEBUG_OUTPUT is set to
// anything but "0". Thread-safe.
#pragma once

#include <string>

constexpr const char* kDebugOutputVariable = "LANWISP_DEBUG_OUTPUT";

void OutputDebugLine(const std::string& text);
