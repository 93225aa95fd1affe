// A recorded day's quote file of a market ("YYYYMMDD.QRT", and Report.QRT of the same layout)
// as history recall opens it: the directory checked, then every slot's quote and ticks read.
#include <limits>

#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "history/OldTickFile.h"
#include "history/StkTickData.h"

namespace {

bool PassDay(const std::string& from, const std::string&)
{
    COldTickFile file;
    if (!file.Open(from + "20240315.QRT", nullptr)) return false;
    for (const auto& [code, offset] : file.GetSlots()) {
        BYTE quote[kOldTickQuoteBytes] = {};
        file.ReadQuote(code, quote);
        CStkTickData ticks;
        if (file.ReadTicks(code, ticks, std::numeric_limits<time32_t>::max(), nullptr) < 0) break;
    }
    return false;
}

}  // namespace

int FuzzRecordedDays(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {{"20240315.QRT", PassDay}};
    return FuzzFileKinds("recorded_days", kinds, data, size);
}
