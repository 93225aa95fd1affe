/*
 * Turns the driver's command line into a tagDRIVER_OPTIONS, or into an error text for the user.
 * Parse takes the arguments one by one and judges their combination only afterwards, so their
 * order does not matter. Numbers and start times go through two strict helpers that refuse
 * anything but digits, and the calendar decides whether a date exists.
 */
#include "DriverOptions.h"

#include <cstdlib>

#include "SimCalendar.h"

namespace {

// Nineteen digits always fit in 64 bits, so strtoull cannot overflow. Digits only also bars the
// signs and blanks it would accept. On a value above maximum, value is already overwritten.
bool ParseNumber(const std::string& text, unsigned long long maximum, unsigned long long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
        return false;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return value <= maximum;
}

// A Taipei date and time, YYYYMMDDHHMMSS.
bool ParseStart(const std::string& text, std::int64_t& utc)
{
    unsigned long long value = 0;
    if (text.size() != 14 || !ParseNumber(text, 99999999999999ull, value))
        return false;
    // 20240301093000 splits into date 20240301 and time 93000, that is 9:30:00.
    const int date = static_cast<int>(value / 1000000);
    const int time = static_cast<int>(value % 1000000);
    const int month = date / 100 % 100;
    const int day = date % 100;
    // A day such as 20240230 passes the range checks but does not come back unchanged from the day
    // count.
    if (date < 19700101 || month < 1 || month > 12 || day < 1 || day > 31 || time / 10000 > 23 ||
        time / 100 % 100 > 59 || time % 100 > 59 || CSimCalendar::DateOf(CSimCalendar::DaysOf(date)) != date)
        return false;
    utc = CSimCalendar::UtcOf(date, time);
    return true;
}

}  // namespace

const char* CDriverOptions::Usage()
{
    return "usage: lwdriver [--simulate | --replay FILE] [--record FILE] [--seed N]\n"
           "                [--now YYYYMMDDHHMMSS] [--lifetime SECONDS] <program process id>\n"
           "       lwdriver --version\n";
}

// Clears options first; after a failure they may be partly filled, so use them only on true.
bool CDriverOptions::Parse(const std::vector<std::string>& args, tagDRIVER_OPTIONS& options, std::string& error)
{
    options = tagDRIVER_OPTIONS {};
    bool simulate = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that ends the line without its value matches no branch and is reported as
        // incomplete.
        const bool hasValue = i + 1 < args.size();
        unsigned long long number = 0;
        if (arg == "--version") {
            options.bVersion = true;
        } else if (arg == "--help" || arg == "-h") {
            options.bHelp = true;
        } else if (arg == "--simulate") {
            simulate = true;
        } else if (arg == "--replay" && hasValue) {
            options.strReplay = args[++i];
        } else if (arg == "--record" && hasValue) {
            options.strRecord = args[++i];
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(args[++i], UINT64_MAX, number)) {
                error = "--seed wants a number";
                return false;
            }
            options.nSeed = number;
        } else if (arg == "--now" && hasValue) {
            if (!ParseStart(args[++i], options.nStartUtc)) {
                error = "--now wants a Taipei date and time as YYYYMMDDHHMMSS";
                return false;
            }
        } else if (arg == "--lifetime" && hasValue) {
            if (!ParseNumber(args[++i], 86400ull * 365, number)) {
                error = "--lifetime wants a number of seconds";
                return false;
            }
            options.nLifetime = static_cast<int>(number);
        } else if (!arg.empty() && arg[0] != '-' && options.dwParentPid == 0) {
            // Zero is refused because it marks an id not given yet; a second id falls through to
            // the error below.
            if (!ParseNumber(arg, 0x7FFFFFFF, number) || number == 0) {
                error = "the program's process id is not a number: " + arg;
                return false;
            }
            options.dwParentPid = static_cast<std::uint32_t>(number);
        } else {
            error = "unknown or incomplete argument: " + arg;
            return false;
        }
    }
    // These two need no process id, so they return before the checks that demand one.
    if (options.bVersion || options.bHelp)
        return true;
    if (simulate && !options.strReplay.empty()) {
        error = "--simulate and --replay exclude each other";
        return false;
    }
    if (!options.strReplay.empty() && !options.strRecord.empty()) {
        error = "--record goes with the simulation, not with --replay";
        return false;
    }
    if (options.dwParentPid == 0) {
        error = "the program's process id is missing";
        return false;
    }
    return true;
}
