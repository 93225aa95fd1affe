// The shared process table of the inter-process channel (392 bytes, a named shared block of
// this user, mode 0600): per slot the start time, the process id and the id of the window that
// receives for the slot. A slot record is written whole, under the table lock, only by the party
// that owns it; all zeros is a free slot. Little-endian, packed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct tagPROCESS_SLOT {
    std::int32_t nStartTime;  // seconds since 1970-01-01 00:00 UTC
    std::uint32_t dwPid;
    std::uint32_t dwWnd;      // the receive window's id; 0: nobody receives in this slot
};

struct tagPROCESS_TABLE {
    char reserved[8];         // neither read nor written by the channel
    tagPROCESS_SLOT slots[32];
};
#pragma pack(pop)

static_assert(sizeof(tagPROCESS_SLOT) == 12);
static_assert(sizeof(tagPROCESS_TABLE) == 392 && offsetof(tagPROCESS_TABLE, slots) == 8);

constexpr int kProcessSlots = 32;
// The program's slots: the driver channel and the order plug-in channel.
constexpr int kDriverChannelSlot = 0;
constexpr int kPluginChannelSlot = 2;

inline bool IsFreeSlot(const tagPROCESS_SLOT& slot)
{
    return slot.nStartTime == 0 && slot.dwPid == 0 && slot.dwWnd == 0;
}

inline bool SameSlot(const tagPROCESS_SLOT& a, const tagPROCESS_SLOT& b)
{
    return a.nStartTime == b.nStartTime && a.dwPid == b.dwPid && a.dwWnd == b.dwWnd;
}

// The names of the table and its lock for the program of process `pid`.
inline std::string ProcessTableName(std::uint32_t pid)
{
    return "QuillbyteShareMem" + std::to_string(pid);
}

inline std::string ProcessLockName(std::uint32_t pid)
{
    return "QuillbyteOptexName" + std::to_string(pid);
}
