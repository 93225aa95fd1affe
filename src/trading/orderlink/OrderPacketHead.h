// The 20 bytes in front of every packet of the order-server protocol, both ways (little-endian;
// docs/design/trading.md draws the layout). The body that follows is the text enciphered with
// the connection key, then compressed.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagORDER_PACKET_HEAD {
    std::uint8_t magic[4];       // 0xFD each
    std::uint16_t serial;        // the request's serial; the server's for answers and pushes
    std::uint16_t reserved1;     // 0 from us, ignored on receipt
    std::uint32_t time;          // seconds since 1970 (UTC) at sending
    std::int16_t function;       // the function code
    std::uint16_t reserved2;     // as reserved1
    std::uint32_t totalLength;   // head and body
};
#pragma pack(pop)

static_assert(sizeof(tagORDER_PACKET_HEAD) == 20);
static_assert(offsetof(tagORDER_PACKET_HEAD, serial) == 4);
static_assert(offsetof(tagORDER_PACKET_HEAD, time) == 8);
static_assert(offsetof(tagORDER_PACKET_HEAD, function) == 12);
static_assert(offsetof(tagORDER_PACKET_HEAD, totalLength) == 16);

constexpr std::uint8_t kOrderPacketMagic = 0xFD;
constexpr std::uint32_t kOrderPacketHeadSize = sizeof(tagORDER_PACKET_HEAD);
// A longer packet is no packet of ours: the stream has lost its frame.
constexpr std::uint32_t kMaxOrderPacket = 16u << 20;
// An answer that inflates to more than this is dropped.
constexpr std::uint32_t kMaxOrderAnswerText = 64u << 20;
