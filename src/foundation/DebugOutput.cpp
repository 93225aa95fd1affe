#include "foundation/DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsDebugOutputOn()
{
    const char* value = std::getenv(kDebugOutputVariable);
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

}  // namespace

void OutputDebugLine(const std::string& text)
{
    if (!IsDebugOutputOn())
        return;
    // One call, so that lines of several threads do not interleave.
    std::fprintf(stderr, "%s\n", text.c_str());
}
