// The driver's recording file: the packets a session sent after the program's start command,
// each with the time since the one before, so that a replay sends them again at the same pace.
//
//   file:  | "LWDRPLY1" | frame | frame | ...
//   frame: | uint32 delay in ms | uint32 length n (4 .. 64 MiB) | n bytes: one packet |
//
// Little-endian.
#pragma once

#include <cstdint>

constexpr char kReplayMagic[8] = {'L', 'W', 'D', 'R', 'P', 'L', 'Y', '1'};
constexpr std::uint32_t kReplayMaxPacket = 64u << 20;

struct tagREPLAY_FRAME_HEAD {
    std::uint32_t dwDelayMs;
    std::uint32_t dwLength;
};
static_assert(sizeof(tagREPLAY_FRAME_HEAD) == 8);
