/*
 * Checks the driver's command line parser from both sides: accepted lines are compared with the
 * fields they fill, and refused lines must fail with a message.
 */
#include "DriverOptions.h"

#include <gtest/gtest.h>

#include "SimCalendar.h"

namespace {

TEST(DriverOptions, ReadsTheCommandLine)
{
    tagDRIVER_OPTIONS options;
    std::string error;
    ASSERT_TRUE(CDriverOptions::Parse({"4321"}, options, error)) << error;
    EXPECT_EQ(options.dwParentPid, 4321u);
    EXPECT_TRUE(options.strReplay.empty());
    EXPECT_EQ(options.nSeed, kDefaultSimSeed);
    // The process id stands between two options here, so it is recognised by its form and not by
    // being last.
    ASSERT_TRUE(CDriverOptions::Parse({"--replay", "day.rec", "--lifetime", "60", "77", "--now", "20240315103000"},
                                      options, error))
        << error;
    EXPECT_EQ(options.strReplay, "day.rec");
    EXPECT_EQ(options.nLifetime, 60);
    EXPECT_EQ(options.dwParentPid, 77u);
    EXPECT_EQ(options.nStartUtc, CSimCalendar::UtcOf(20240315, 103000));
    ASSERT_TRUE(CDriverOptions::Parse({"--simulate", "--seed", "9", "--record", "out.rec", "12"}, options, error));
    EXPECT_EQ(options.nSeed, 9u);
    EXPECT_EQ(options.strRecord, "out.rec");
    // No process id is needed when only the version is asked for.
    ASSERT_TRUE(CDriverOptions::Parse({"--version"}, options, error));
    EXPECT_TRUE(options.bVersion);
    EXPECT_GT(std::string(kDriverVersion), std::string("3.0.44.0"));
}

TEST(DriverOptions, RefusesWhatMakesNoSense)
{
    // Among the less obvious cases, 20240231 names a day February lacks, 2024031510 has 10 digits
    // instead of 14, and a replay excludes both simulating and recording.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--simulate"},
        {"abc"},
        {"0"},
        {"12", "13"},
        {"--replay"},
        {"--simulate", "--replay", "x", "1"},
        {"--replay", "x", "--record", "y", "1"},
        {"--seed", "-1", "1"},
        {"--now", "20240231103000", "1"},
        {"--now", "2024031510", "1"},
        {"--lifetime", "x", "1"},
        {"--fast", "1"},
    };
    for (const auto& args : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the check
        // below.
        tagDRIVER_OPTIONS options;
        std::string error;
        EXPECT_FALSE(CDriverOptions::Parse(args, options, error)) << (args.empty() ? "" : args[0]);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
