// The trade fields of a wire quote record (tagV6_REPORT) from a simulated quote: open, high,
// low, last, the day's volumes and amount, and the time and side of the latest trade. Shared
// by the feeds of the simulated markets. Pure functions.
#pragma once

#include <cstdint>

#include "SimMarket.h"
#include "quotedriver/DriverPackets.h"

// The wire's status of a trade at the ask.
constexpr std::uint8_t kSimBuyStatus = 2;

// A volume as the wire's 32 bits hold it.
std::int32_t SimLots(std::int64_t volume);
// A quote without a trade leaves the record as it is. openSecond: the session's open as a
// second of the day.
void WriteSimTrade(const tagSIM_QUOTE& quote, int date, int openSecond, tagV6_REPORT& report);
