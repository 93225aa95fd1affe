// The numbers of the driver protocol, shared by the program's link and the driver program.
// Every payload on the channel is a little-endian int32 followed by a body: from the driver the
// int32 is a packet type, from the program a command number. The records are in
// DriverRecords.h (program to driver) and DriverPackets.h (driver to program).
//
//   payload:  | int32 packet type or command | body ...                       |
//   302, 303: | 302 | tagDRV_DATA (68: code @0, count @32, records @64) | records |
//   306, 307: | 306 | tagV6_DATA (12: kind, count, records)             | records |
//   202, 204: | 202 | int32 kind | int32 extra (0) | payload of L bytes | 4 zero bytes |
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// Commands, program to driver.
enum : std::int32_t {
    DRV_CMD_START = 2,                // last of the hello: start sending data
    DRV_CMD_STOP = 3,                 // the driver ends
    DRV_CMD_SHOW = 4,                 // the driver shows its window, if it has one
    DRV_CMD_MARKET_CLEARED = 11,      // char[12] market code
    DRV_CMD_PACKAGES_WANTED = 50,     // char[3] market, byte n, n x {int32 kind, int64 value}
    DRV_CMD_BACKFILL_FROM = 54,       // char[3] market, int32 date, int32 time
    DRV_CMD_BACKFILL_POLL = 55,       // char[3] market, int32 0, int32 0
    DRV_CMD_CLIENT = 101,             // the 184-byte client block
    DRV_CMD_MARKETS = 102,            // the market table
    DRV_CMD_FOLDERS = 103,            // the folder block
    DRV_CMD_DOWNLOAD_QUERY = 108,     // asks the driver for its download state
    DRV_CMD_EDITION = 109,            // int32 n, int32 0, n bytes of the edition sub-name
    DRV_CMD_REQUEST = 202,            // a request of a kind (DRV_REQ_*)
    DRV_CMD_TEXT_REQUEST = 203,       // char[52] label of the company pages wanted
    DRV_CMD_RESEND_REQUEST = 204,     // as 202, answered in the background
    DRV_CMD_QUOTE_REGISTRATION = 304, // char[12] code, int32 value, int32 0, int32 key
};

// Packet types, driver to program.
enum : std::int32_t {
    DRV_PKT_READY = 1,          // the driver is ready for the hello
    DRV_PKT_RESTART = 5,        // the driver asks the program to restart the link
    DRV_PKT_STK_RESET = 21,     // char[20] label of a security whose data start again
    DRV_PKT_LOGIN_STATE = 22,   // int32 state, byte flag
    DRV_PKT_PACKAGE_FIRST = 50, // 50..57: data packages and tick back-fill
    DRV_PKT_PACKAGE_DONE = 52,
    DRV_PKT_BACKFILL = 54,
    DRV_PKT_PACKAGE_LAST = 57,
    DRV_PKT_LOGIN = 107,        // eight-word value: 1 logged in, 0 logged out
    DRV_PKT_DOWNLOAD = 108,     // eight-word value: the download state
    DRV_PKT_DATA_FIRST = 301,   // 301..307: data records with a message code
    DRV_PKT_QUOTE_DATA = 302,
    DRV_PKT_FILE_DATA = 303,
    DRV_PKT_OWN_DATA = 304,
    DRV_PKT_V6_QUOTE = 306,
    DRV_PKT_V6_FILE = 307,
    DRV_PKT_DATA_LAST = 307,
    DRV_PKT_BATCH = 308,        // entries of progress and tick back-fill
};

// The message codes under which the data packets 301..307 are handed on.
constexpr std::uint32_t kDrvMsgCodes[7] = {
    0x4F000003,  // 301
    0x3F001234,  // 302: quotes of the published driver interface
    0x3F001235,  // 303: files of the published driver interface
    0x4F000001,  // 304: the program's own first-generation data
    0x4F000011,  // 305
    0x3F001236,  // 306: V6 data
    0x3F001237,  // 307: V6 data
};

constexpr std::uint32_t DriverMessageCode(std::int32_t type)
{
    return type >= DRV_PKT_DATA_FIRST && type <= DRV_PKT_DATA_LAST ? kDrvMsgCodes[type - DRV_PKT_DATA_FIRST] : 0;
}

// Data codes of the first-generation packets (302, 303, 304).
enum : std::int32_t {
    DRV_CODE_QUOTE_HISTORY = 256,  // 196-byte records
    DRV_CODE_SPLIT = 260,          // 80-byte ex-rights records
    DRV_CODE_FINANCE = 261,        // 256-byte finance records
    DRV_CODE_INFO_FIRST = 262,     // 262..264: 280-byte items inline
    DRV_CODE_INFO_LAST = 264,
    DRV_CODE_INFO_MESSAGE = 265,
    DRV_CODE_ENTRUST_MIN = 266,    // 88-byte order-statistics minutes
    DRV_CODE_EXT_21 = 267,         // 68-byte records
    DRV_CODE_EXT_22 = 268,         // 44-byte records
    DRV_CODE_EXT_23 = 269,         // 32-byte records
    DRV_CODE_EXT_24 = 270,         // 36-byte records
    DRV_CODE_ENTRUST_SYS = 272,    // 88-byte order-statistics minutes
    DRV_CODE_MIN1 = 281,           // 32-byte bars in security runs
    DRV_CODE_MIN5 = 282,
    DRV_CODE_DAY = 283,
    DRV_CODE_FORMULAS = 519,       // count bytes of a formula library
    DRV_CODE_BROKER_QUEUE = 768,   // 302-byte records
    DRV_CODE_BROKER_NAMES = 769,   // XML text
    DRV_CODE_PASSTHROUGH = 770,    // text for the main window
    DRV_CODE_MARKET_LIST = 771,    // XML text: the securities of a market
    DRV_CODE_MARKET_UPGRADE = 1032, // data\Markets.reg was placed
    DRV_CODE_CONTRACT_MONTHS = 1033, // text
    DRV_CODE_CONFIG_UPDATE = 1042, // market configurations changed: the program closes
};

// Data kinds of the V6 packets (306, 307).
enum : std::int32_t {
    V6_STK_LIST = 3,               // tagV6_STK_INFO records
    V6_STK_LIST2 = 4,
    V6_QUOTES = 5,                 // tagV6_REPORT records
    V6_TICKS = 7,                  // tagV6_TICKS_HEAD, then tagV6_TICK records
    V6_TICKS2 = 8,
    V6_HIS_BLOCK = 9,              // one tagV6_HIS_BLOCK
    V6_MARKET_RESET = 10,          // NUL-terminated market code
    V6_ENTRUST_STAT = 11,          // one 56-byte record
    V6_ORDERBOOK = 12,             // tagV6_ORDERBOOK records
    V6_ENTRUST_STAT_LIST = 13,     // tagV6_TICKS_HEAD, then 40-byte records
    V6_RATES_FILE = 14,            // count bytes of file content
    V6_SYNC_LIST = 15,
    V6_OPTION_PREV_VOLUME = 16,
    V6_REQUEST_DONE = 17,          // tagV6_REQUEST_DONE
    V6_DOWNLOAD_DONE = 18,         // NUL-terminated market code
};

// Request kinds carried by commands 202 and 204 (the program's own numbers).
enum : std::int32_t {
    DRV_REQ_REALTIME = 1,
    DRV_REQ_MIN5 = 3,
    DRV_REQ_DAY = 4,
    DRV_REQ_COMPANY = 5,
    DRV_REQ_SPLIT = 7,
    DRV_REQ_FINANCE = 9,
    DRV_REQ_MIN1 = 10,
    DRV_REQ_LOGIN_DATE = 22,
    DRV_REQ_HOLDINGS = 24,
    DRV_REQ_ENTRUST = 26,
    DRV_REQ_MIN1_LONG = 28,
    DRV_REQ_MIN5_LONG = 29,
    DRV_REQ_DAY_LONG = 30,
    DRV_REQ_BATCH = 33,
    DRV_REQ_HISTORY_STATE = 34,
    DRV_REQ_MIXED = 57,
    DRV_REQ_DROP = 65,
    DRV_REQ_ORDERBOOK = 1006,
};

// Storage file kinds whose key ranges go with history requests.
enum : std::int32_t {
    DRV_FILE_MIN1 = 2,
    DRV_FILE_MIN5 = 3,
    DRV_FILE_DAY = 4,
    DRV_FILE_FINANCE = 5,
    DRV_FILE_SPLIT = 6,
    DRV_FILE_ORDERBOOK = 7,
};

// Limits of the request forms.
constexpr int kDrvMaxListEntries = 64;  // labels of one batch, mixed, index or drop block
constexpr int kDrvQuoteLabels = 85;     // labels the real-time request block holds

// Fields of the wire records read and written by value: the records are packed and the
// payload buffers unaligned.
template <class T>
T ReadWire(const void* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void WriteWire(void* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

// Appends a record or bytes to a payload being built.
template <class T>
void AppendWire(std::vector<std::uint8_t>& out, const T& value)
{
    const std::size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

inline void AppendWireBytes(std::vector<std::uint8_t>& out, const void* data, std::size_t length)
{
    if (length == 0)
        return;
    const std::size_t at = out.size();
    out.resize(at + length);
    std::memcpy(out.data() + at, data, length);
}

// The value of the eight-word packets 107 and 108: word i supplies bits 4i to 4i + 3.
inline std::int32_t DecodeEightWords(const void* words)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= ReadWire<std::uint32_t>(static_cast<const char*>(words) + 4 * i) & (0xFu << (4 * i));
    return static_cast<std::int32_t>(value);
}
