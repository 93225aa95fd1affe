// CDriverCommands: builds the commands the program sends to the driver and the request records
// they carry, byte for byte as DriverRecords.h lays them out. Texts are UTF-8 and stored in code
// page 950, cut at a character boundary to their fields. Stateless and thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverRecords.h"
#include "quotedriver/DriverStore.h"

using DriverBytes = std::vector<BYTE>;

class CDriverCommands {
public:
    // Commands without a body: 2, 3, 4, 108.
    static DriverBytes Bare(int command);
    static DriverBytes Edition(const std::string& subName);                          // 109
    static DriverBytes Client(const tagDRV_HELLO_INFO& info, bool cleanStart);       // 101
    static DriverBytes Markets(const std::vector<CDriverStore::tagMARKET_ROW>& rows);  // 102
    static DriverBytes Folders(const std::string& infoDir, const std::string& newsDir);  // 103
    static DriverBytes MarketCleared(const std::string& market);                     // 11
    // 50: the body (char[3] market, byte n, n x 12 bytes); empty when its length does not fit n.
    static DriverBytes PackagesWanted(const BYTE* body, int length);
    // 54 and 55: the 11-byte body (char[3] market, int32, int32); empty for another length.
    static DriverBytes Backfill(int command, const BYTE* body, int length);
    // 202 and 204: kind, extra, the payload and four zero bytes.
    static DriverBytes Request(int command, int kind, const void* payload, int length, int extra);
    static DriverBytes TextRequest(const std::string& text);                         // 203
    static DriverBytes QuoteRegistration(const std::string& code, int value, int key);  // 304

    // Request records.
    static tagDRV_REQUEST ShortRecord(const std::string& market, const std::string& code, int kind,
                                      LONGLONG first, LONGLONG last);
    static tagDRV_REQUEST_LONG LongRecord(const std::string& market, const std::string& code,
                                          const std::string& code2, int kind, LONGLONG first, LONGLONG last);
    static tagDRV_LABEL_REQUEST LabelRecord(int tag, const std::string& label, int value);
};
