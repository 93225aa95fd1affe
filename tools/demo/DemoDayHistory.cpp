/*
 * Generates day bars from a simulated market and stores them in the day table of each market's
 * folder. One CSimMarket with the default seed serves every market; WriteMarket picks out the
 * securities of its own code, packs their bars as a driver batch and applies it to the table.
 */
#include "DemoDayHistory.h"

#include <cstring>
#include <filesystem>

#include "DriverOptions.h"
#include "DriverPacketWriter.h"
#include "SimCalendar.h"
#include "SimFeed.h"
#include "SimMarket.h"
#include "SimSecurities.h"
#include "history/HisFileSet.h"
#include "history/Timestamp.h"
#include "quotedriver/DriverProtocol.h"
#include "storage/Storage.h"

namespace {

// As far back as the driver answers a chart's request.
constexpr int kHistoryDays = 365;

bool WriteMarket(const CSimMarket& market, const std::string& dataFolder, const char* code, int played,
                 std::string& error)
{
    const std::string folder = dataFolder + code;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    HisStorageMap tables;
    if (made || !OpenMarketStorage(tables, code, folder, DRV_FILE_DAY)) {
        error = "cannot open the day table in " + folder;
        return false;
    }
    const std::shared_ptr<stg::CStorage> day = GetHisStorage(tables, DRV_FILE_DAY);
    const CSimFeed feed(market);
    // Goes through a day count, since taking 365 from a yyyymmdd number would not give a date.
    const int from = CSimCalendar::DateOf(CSimCalendar::DaysOf(played) - kHistoryDays);
    const ULONGLONG stamp = static_cast<ULONGLONG>(MakeTimestamp(played, 0));
    for (int sec = 0; sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        // sec numbers the securities of all markets together, and the feed takes that same number,
        // so others are skipped rather than counted apart.
        if (std::strcmp(security.market, code) != 0) continue;
        const PacketBytes batch = CDriverPacketWriter::AddedRecords(feed.DayKLines(sec, from, played, 0));
        // Only a failed result stops the run; any other result counts as done.
        if (day->ApplyChanges(security.code, 1, stamp, batch.data(), static_cast<DWORD>(batch.size()), true) ==
            stg::EWriteResult::failed) {
            error = std::string("cannot store the day bars of ") + security.code;
            return false;
        }
    }
    CommitStorages(tables);
    return day->Flush();
}

}  // namespace

bool WriteDemoDayHistory(const std::string& dataFolder, int played, std::string& error)
{
    const CSimMarket market(kDefaultSimSeed);
    for (const char* code : GetSimMarkets())
        if (!WriteMarket(market, dataFolder, code, played, error)) return false;
    return true;
}
