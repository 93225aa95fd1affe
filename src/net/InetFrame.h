// The frame every message of the internet quote protocol travels in: four 0xFD bytes, the body
// length as eight characters, a 0x00, then the body. The client writes its lengths as
// lower-case hexadecimal and stuffs a 0x00 after every third consecutive 0xFD of a body; the
// login frame has a length field of its own and is never stuffed. Server frames are read as
// they come (see CInetFrameReader). All integers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/InetStockItem.h"

constexpr BYTE kInetMarkerByte = 0xFD;
constexpr int kInetMarkerSize = 4;
constexpr int kInetHeaderSize = 13;
// A longer frame (body) is no frame of ours: the stream has lost its frame, and the
// connection that carried it ends. Both sides hold to it, as the order protocol does.
constexpr int kInetMaxFrameLength = 16 * 1024 * 1024;
constexpr int kInetRequestSize = 13;  // a single-item request body
constexpr BYTE kInetLoginTag = 0x0A;

// Request codes.
enum : WORD {
    INET_REQ_FOLLOW_UP = 0x101,
    INET_REQ_TICKS = 0x201,
    INET_REQ_INDEX_DATA = 0x202,
    INET_REQ_QUOTES = 0x300,
    INET_REQ_MINUTES = 0x401,
    INET_REQ_BY_ITEM = 0x600,
    INET_REQ_BARS_BEFORE = 0x920,
    INET_REQ_DAY_BARS = 0x921,
    INET_REQ_FIVE_MINUTE_BARS = 0x931,
    INET_REQ_TEXT_SH = 0xB01,
    INET_REQ_TEXT_SZ = 0xB02,
    INET_REQ_TEXT_F10 = 0xB05,
};

// The server's answer to a login; it brings the day's security list.
constexpr WORD kInetReplyLoggedIn = 0x102;
// The two forms of quote replies: form A answers a quote sweep entry by entry, form B names
// each entry's item and minute.
constexpr WORD kInetReplyQuoteList = 0x300;
constexpr WORD kInetReplyQuotes = 0x301;

#pragma pack(push, 1)
// A request body; requests of several securities carry more items after the first.
struct tagInetRequest {
    WORD wCode;
    WORD wSequence;
    std::int16_t nCount;
    tagInetStockItem item;
};
#pragma pack(pop)

static_assert(sizeof(tagInetRequest) == kInetRequestSize);
static_assert(offsetof(tagInetRequest, wSequence) == 2 && offsetof(tagInetRequest, nCount) == 4 &&
              offsetof(tagInetRequest, item) == 6);

// The login frame of a server of that interface type (0, or any other); empty when the user
// or the password is too long for its 16-bit length.
std::vector<BYTE> BuildLoginFrame(int nInterfaceType, const std::string& strUser, const std::string& strPassword);

// Writes the frame of the body into pOut (room for at least nLength * 4 / 3 + 14 bytes) and
// returns its size.
int EncodeInetFrame(const BYTE* pBody, int nLength, BYTE* pOut);

// The time of a trading-minute index (0 to 241) as hour * 100 + minute.
int InetMinuteToTime(int nMinute);
