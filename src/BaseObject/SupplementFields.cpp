/*
 * Tells text supplement paths from binary ones and converts yyyymmdd text columns to times and
 * back.
 */
#include "BaseObject/SupplementFields.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <boost/algorithm/string/predicate.hpp>

#include "foundation/TimeHelpers.h"

namespace {

constexpr long kFirstDate = 19700101;
constexpr long kLastDate = 99991231;

}  // namespace

bool IsTextSupplementPath(const std::string& path)
{
    return boost::algorithm::iends_with(path, ".TXT");
}

time32_t ParseSupplementDate(const std::string& column)
{
    const long ymd = std::strtol(column.c_str(), nullptr, 10);
    // strtol gives 0 for text without leading digits, so an empty column fails this range check
    // too; 20240315 splits into 2024, 3 and 15 below.
    if (ymd < kFirstDate || ymd > kLastDate)
        return 0;
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd / 10000) - 1900;
    tm.tm_mon = static_cast<int>(ymd / 100 % 100) - 1;
    tm.tm_mday = static_cast<int>(ymd % 100);
    tm.tm_isdst = 0;
    return MkTime32(&tm);
}

std::string FormatSupplementDate(time32_t t)
{
    return std::to_string(TimeToDateInt(t, 1));
}
