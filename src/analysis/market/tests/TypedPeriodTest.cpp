/*
 * Checks how typed texts such as "5DAY" or "M15" turn into period commands and which option fields
 * they write. The first test calls ReadTypedPeriod on a record filled with a marker value, so a
 * stray write shows as well as a missing one. The second goes through the keyboard wizard, where
 * the kinds it was made with decide whether the program's own options change.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyboardTestSupport.h"
#include "analysis/market/TypedPeriod.h"
#include "app/SettingsRecords.h"

using namespace kbdtest;

namespace {

// A record whose every field reads 77, so that what a text writes shows.
tagMULTIDAY_OPTION Marked()
{
    tagMULTIDAY_OPTION multi{};
    std::int32_t* fields = &multi.nCalendar;
    // Walks the record as a plain array of 32-bit fields, which needs nCalendar to be its first
    // member.
    for (size_t i = 0; i < sizeof multi / sizeof *fields; ++i) fields[i] = 77;
    return multi;
}

}  // namespace

TEST(TypedPeriodTest, TextsReadAsPeriodCommandsAndTheOptionsTheySet)
{
    struct Case {
        const char* text;
        UINT command;
        // The fields expected to change, -1 for none: days, minutes with their unit, seconds.
        int days;
        int minutes;
        int unit;
        int seconds;
    };
    // The cases sit on the bounds: 999 days, 720 minutes and 599 seconds are read, while 1 or 1000
    // days, 721 minutes and 600 seconds give 0. Lengths with a command of their own, such as M15
    // or H2, write no field. 60MIN has one but 1HOUR does not, so the latter goes out as count 1
    // with unit 1. "D5MIN" is read as D5.
    const Case cases[] = {
        {"5DAY", 32882, 5, -1, -1, -1},   {"D5", 32882, 5, -1, -1, -1},     {"5day", 32882, 5, -1, -1, -1},
        {"D999", 32882, 999, -1, -1, -1}, {"M15", 32875, -1, -1, -1, -1},   {"15MIN", 32875, -1, -1, -1, -1},
        {"M1", 32873, -1, -1, -1, -1},    {"5MIN", 32874, -1, -1, -1, -1},  {"30MIN", 32876, -1, -1, -1, -1},
        {"60MIN", 32877, -1, -1, -1, -1}, {"H2", 33283, -1, -1, -1, -1},    {"2HOUR", 33283, -1, -1, -1, -1},
        {"H4", 33284, -1, -1, -1, -1},    {"90MIN", 32883, -1, 90, 0, -1},  {"M720", 32883, -1, 720, 0, -1},
        {"H3", 32883, -1, 3, 1, -1},      {"1HOUR", 32883, -1, 1, 1, -1},   {"S30", 32884, -1, -1, -1, 30},
        {"30SEC", 32884, -1, -1, -1, 30}, {"599SEC", 32884, -1, -1, -1, 599},
        // Out of bounds or no period: nothing.
        {"D1", 0, -1, -1, -1, -1},        {"D1000", 0, -1, -1, -1, -1},     {"1DAY", 0, -1, -1, -1, -1},
        {"DAY5", 0, -1, -1, -1, -1},      {"D5MIN", 32882, 5, -1, -1, -1},   {"0MIN", 0, -1, -1, -1, -1},
        {"721MIN", 0, -1, -1, -1, -1},    {"600SEC", 0, -1, -1, -1, -1},    {"S0", 0, -1, -1, -1, -1},
        {"MIN5", 0, -1, -1, -1, -1},      {"H", 0, -1, -1, -1, -1},         {"X5", 0, -1, -1, -1, -1},
        {"2330", 0, -1, -1, -1, -1},      {"", 0, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        tagMULTIDAY_OPTION multi = Marked();
        EXPECT_EQ(ReadTypedPeriod(c.text, multi), c.command) << c.text;
        tagMULTIDAY_OPTION expected = Marked();
        // A day count also sets the three fields beside it, so an earlier choice there cannot
        // linger.
        if (c.days >= 0) {
            expected.nCalendar = 0;
            expected.nSolarKind = 2;
            expected.nSolarUnit = 0;
            expected.nSolarCount = c.days;
        }
        if (c.minutes >= 0) {
            expected.nMultiMinutes = c.minutes;
            expected.nMinuteUnit = c.unit;
        }
        if (c.seconds >= 0) expected.nMultiSeconds = c.seconds;
        // Comparing the whole record proves that a rejected text leaves all fields at 77.
        EXPECT_EQ(std::memcmp(&multi, &expected, sizeof multi), 0) << c.text;
    }
}

// The chart view accepts typed periods, the quote list does not.
TEST_F(CKeyboardTest, ATypedPeriodSetsTheProgramsOptionsOnlyForCallersThatAcceptIt)
{
    // A reference into the installed settings, so whatever ApplyTypedPeriod writes is visible
    // here.
    tagMULTIDAY_OPTION& multi = m_settings->MultiDayOption;
    multi.nSolarCount = 20;
    CKeyboardCandidates list(1137);
    list.Open("5DAY");
    EXPECT_EQ(list.ApplyTypedPeriod(), 0u);
    EXPECT_EQ(multi.nSolarCount, 20);
    list.ClearCandidates();

    CKeyboardCandidates chart(0x177);
    chart.Open("5DAY");
    EXPECT_EQ(chart.ApplyTypedPeriod(), 32882u);
    EXPECT_EQ(multi.nSolarCount, 5);
    EXPECT_EQ(multi.nSolarKind, 2);
}
