#include "foundation/DebugOutput.h"

#include <cstdio>

void OutputDebugLine(const std::string& text)
{
    // One call, so that lines of several threads do not interleave.
    std::fprintf(stderr, "%s\n", text.c_str());
}
