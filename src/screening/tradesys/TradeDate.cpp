/*
 * Formats into a zeroed 64-byte buffer, so a failed LocalTime32 gives empty text.
 */
#include "screening/tradesys/TradeDate.h"

#include <ctime>

std::string FormatTradeDate(time32_t t, const char* format)
{
    std::tm tm{};
    char text[64] = {};
    if (LocalTime32(t, &tm))
        std::strftime(text, sizeof text, format, &tm);
    return text;
}
