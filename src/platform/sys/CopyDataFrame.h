// The frames of the WM_COPYDATA channel socket. A sender writes a head and cbData payload bytes;
// the receiver answers each with one reply carrying the same sequence number. Both ends run on
// one machine, so the integers are in its native (little-endian) order.
//
//   head  (32 bytes): magic "LWCD" | seq | wParam (8) | dwData (8) | cbData | reserved 0
//   reply (24 bytes): magic "LWCR" | seq | status | reserved 0 | lResult (8)
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

constexpr DWORD kCopyDataHeadMagic = 0x4443574C;   // "LWCD"
constexpr DWORD kCopyDataReplyMagic = 0x5243574C;  // "LWCR"
// Larger payloads are refused and their connection closed.
constexpr DWORD kCopyDataMaxBytes = 64u << 20;
// What the payloads announced on all connections of a receiver may add up to; a head beyond it is
// refused too. Payload memory is taken as the bytes arrive, never on a head's word alone.
constexpr std::size_t kCopyDataMaxBytesInFlight = 2 * std::size_t{kCopyDataMaxBytes};
// A connection that owes the rest of a frame (or its first one) and sends nothing for this long
// is closed.
constexpr DWORD kCopyDataSilenceMs = 5000;

// What became of a payload, as the reply reports it.
enum : DWORD {
    COPYDATA_HANDLED = 0,      // delivered; lResult is the receiver's result
    COPYDATA_REFUSED = 1,      // the sending process is not one the receiver accepts
    COPYDATA_NO_WINDOW = 2,    // the receiving window is gone
};

#pragma pack(push, 1)
struct tagCOPYDATAHEAD {
    DWORD dwMagic;
    DWORD dwSeq;
    ULONGLONG wParam;
    ULONGLONG dwData;
    DWORD cbData;
    DWORD dwReserved;
};

struct tagCOPYDATAREPLY {
    DWORD dwMagic;
    DWORD dwSeq;
    DWORD dwStatus;
    DWORD dwReserved;
    LONGLONG lResult;
};
#pragma pack(pop)

static_assert(sizeof(tagCOPYDATAHEAD) == 32);
static_assert(offsetof(tagCOPYDATAHEAD, wParam) == 8 && offsetof(tagCOPYDATAHEAD, dwData) == 16);
static_assert(offsetof(tagCOPYDATAHEAD, cbData) == 24);
static_assert(sizeof(tagCOPYDATAREPLY) == 24);
static_assert(offsetof(tagCOPYDATAREPLY, dwStatus) == 8 && offsetof(tagCOPYDATAREPLY, lResult) == 16);
