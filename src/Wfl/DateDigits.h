// Dates written as digits in formula texts.
#pragma once

#include <string>

// A local time (seconds since 1970) from "YYYYQ" (quarter: the last day of its third month),
// "YYYYMM" (the last day of the month), "YYYYMMDD" (00:00 of that day; day 00: the month's last
// day). 0 for anything else, for a day the month lacks, or outside 1970..2034.
int ParseDateDigits(const std::string& digits);
