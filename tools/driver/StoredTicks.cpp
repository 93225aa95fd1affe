/*
 * Finds the latest stored tick by taking the largest key over the day files of the given markets.
 * NewestTickUtc() picks the files by name and has NewestKeyOf() validate each header before its
 * key directory is loaded; the winning key is converted to UTC once, at the end.
 */
#include "StoredTicks.h"

#include <algorithm>
#include <cctype>

#include "SimCalendar.h"
#include "foundation/DiskIO.h"
#include "foundation/FileHelpers.h"
#include "history/Timestamp.h"
#include "storage/KeyDirectory.h"

namespace {

// "tick<yyyymmdd>.qdb", or "tick.qdb" of a market without configuration, in any case.
bool IsDayFile(const std::string& name)
{
    // A name shorter than four characters just yields a shorter string, which cannot match.
    std::string lower = name.substr(0, 4);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "tick";
}

}  // namespace

bool CStoredTicks::NewestKeyOf(const std::string& path, std::uint64_t& newest)
{
    CDiskIO file(path);
    stg::struFileHeader header {};
    // The order counts: the zero test on the page size must precede the modulo, which would
    // otherwise divide by zero.
    if (!file.OpenExisting(false, true) || file.Read(&header, 0, sizeof header) != sizeof header ||
        header.wTag != stg::kFileTag || header.byKind != stg::kTickKind || header.wEntrySize != stg::kEntrySize ||
        header.wPageSize == 0 || header.wPageSize % stg::kPageSizeUnit != 0 || header.wPageSize > stg::kMaxPageSize)
        return false;
    ULONGLONG size = 0;
    // Computed in 64 bits so that a large page count cannot wrap. A directory said to reach past
    // the end of the file is refused before anything is allocated for it.
    const ULONGLONG pages = stg::kFirstDirectoryPage + static_cast<ULONGLONG>(header.dwDirPages);
    if (!file.GetSize(&size) || pages * header.wPageSize > size)
        return false;
    const ULONGLONG entries = static_cast<ULONGLONG>(header.dwDirPages) * stg::EntriesPerPage(header.wPageSize);
    stg::CKeyDirectory directory;
    if (!directory.Load(file, header.wPageSize, static_cast<size_t>(entries)))
        return false;
    newest = 0;
    // Entries without a name or without records hold no tick, so their last key must not count.
    for (const stg::struKeyEntry& entry : directory.Entries())
        if (!stg::CKeyDirectory::NameOf(entry).empty() && entry.dwRecords > 0)
            newest = std::max<std::uint64_t>(newest, entry.ullLastKey);
    // A table without ticks is still valid: it reports key 0 and is not listed as a problem.
    return true;
}

std::int64_t CStoredTicks::NewestTickUtc(const std::string& installFolder, const std::vector<const char*>& markets,
                                         std::vector<std::string>& problems)
{
    std::uint64_t newest = 0;
    for (const char* market : markets) {
        const std::string folder = installFolder + "\\DATA\\" + market;
        for (const tagFOLDER_FILE& file : ListFolderFiles(folder, "qdb")) {
            std::uint64_t key = 0;
            if (!IsDayFile(file.strName))
                continue;
            if (NewestKeyOf(folder + "\\" + file.strName, key))
                newest = std::max(newest, key);
            else
                problems.push_back(folder + "\\" + file.strName + " is no tick table");
        }
    }
    // The keys hold the wall-clock time of Taipei as if it were UTC.
    const time32_t wallClock = TimestampToTime(static_cast<LONGLONG>(newest));
    // Zero has to stay zero to mean "no tick"; taking the offset from it would give a time before
    // 1970.
    return wallClock == 0 ? 0 : wallClock - CSimCalendar::kTaipeiOffset;
}
