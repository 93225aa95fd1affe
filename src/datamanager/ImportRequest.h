// tagIMPORT_REQUEST: one downloaded data package as the quote driver link hands it to the
// package installer (CDownloadImporter::Enqueue), held by value in the installer's queue, and
// the names derived from it: the request key, the table key and the files in the download folder.
#pragma once

#include <cstdint>
#include <string>

struct tagIMPORT_REQUEST {
    char szMarket[3] = {};  // two letters and a zero; "00" names the tables of no market
    std::int32_t nKind = 0;  // storage kind; only the low byte counts
    std::int64_t nStamp = 0;  // package stamp, compared signed
    std::uint8_t bUpdate = 0;  // nonzero: a change package; zero: a whole table
    std::uint8_t bComplete = 0;  // nonzero: the waiting whole table becomes the live one after it
    std::uint8_t bCloud = 0;  // carried, not used

    std::string Market() const;
    // "TW-DAY-15" for a change package, "TW-DAY-A15" for a whole table.
    std::string RequestKey() const;
    // "TW-DAY".
    std::string TableKey() const;
};
