#include "foundation/DebugOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The debugger output reaches standard error only when it is asked for, so that a start of the
// program prints none of the lines a debugger would show.
TEST(DebugOutput, GoesToStandardErrorOnlyWhenAskedFor)
{
    const char* saved = std::getenv(kDebugOutputVariable);
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    const struct {
        const char* value;  // null: not set
        const char* printed;
    } cases[] = {{nullptr, ""}, {"", ""}, {"0", ""}, {"1", "a line\n"}, {"yes", "a line\n"}};
    for (const auto& c : cases) {
        if (c.value)
            setenv(kDebugOutputVariable, c.value, 1);
        else
            unsetenv(kDebugOutputVariable);
        ::testing::internal::CaptureStderr();
        OutputDebugLine("a line");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed) << (c.value ? c.value : "(not set)");
    }
    if (before)
        setenv(kDebugOutputVariable, before->c_str(), 1);
    else
        unsetenv(kDebugOutputVariable);
}

}  // namespace
