// CDriverPacketWriter: frames the driver's packets: the ready notice, the eight-word states, the
// login user, V6 data packets (306) with the stored-history blocks, and first-generation bar
// packets (302) in
// security runs. The 4-byte pointer fields carry 0. Stateless and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "quotedriver/DriverPackets.h"
#include "storage/compress/StgRecords.h"

using PacketBytes = std::vector<std::uint8_t>;

// The bars of one security for a bar packet.
struct tagSIM_RUN {
    std::string market;
    std::string code;
    std::vector<tagHISDATA> bars;
};

class CDriverPacketWriter {
public:
    static PacketBytes Ready();
    // 107 and 108: every word carries the value.
    static PacketBytes EightWords(std::int32_t type, std::int32_t value);
    // 301: the quote server's login: a user name of up to 24 bytes (code page 950) in the
    // field's 25, and no password after it.
    static PacketBytes LoginUser(const std::string& user);
    static PacketBytes V6(std::int32_t kind, std::int32_t count, const void* records, std::size_t bytes);

    template <class T>
    static PacketBytes V6Records(std::int32_t kind, const std::vector<T>& records)
    {
        return V6(kind, static_cast<std::int32_t>(records.size()), records.data(), records.size() * sizeof(T));
    }

    // Kind 7: the security, then its ticks.
    static PacketBytes V6Ticks(const std::string& market, const std::string& code, const std::vector<tagV6_TICK>& ticks);
    // Kind 17: the request of a security under a key (the history file kind) is answered.
    static PacketBytes V6RequestDone(const std::string& market, std::uint8_t key, const std::string& code);
    // 308 with one entry 54 a market: its tick back-fill is finished, with no ticks to fill in.
    static PacketBytes BackfillDone(const std::vector<const char*>& markets);
    // 302 with a bar code (281, 282, 283): each run's head, then its bars.
    static PacketBytes Bars(std::int32_t code, const std::vector<tagSIM_RUN>& runs);
    // A table's change stream (without its prefix): the records as one addition, uncoded.
    static PacketBytes AddedRecords(const std::vector<stg::struKLINE>& records);
    // Kind 9: a security's bar records for the market's table of the file kind, as one addition
    // of uncoded records, with the key and change stamp the table then holds and its records per
    // unit.
    static PacketBytes V6HisBlock(std::uint8_t fileKind, const std::string& market, const std::string& code,
                                  const std::vector<stg::struKLINE>& records, std::int64_t lastKey, std::int64_t stamp,
                                  std::int32_t unitRecords);
};
