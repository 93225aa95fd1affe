/*
 * Builds packets as flat byte vectors, a head first and the records behind it as raw memory. V6 is
 * the common frame of the tick, request-done and history-block packets. AddedRecords makes no
 * packet of its own but the change stream that V6HisBlock puts behind its head and then into that
 * frame. Counts and lengths come from the vectors passed in, except in V6, which takes both from
 * its caller.
 */
#include "DriverPacketWriter.h"

#include <algorithm>
#include <cstring>

#include "platform/base/CodePage.h"
#include "storage/QdbLayout.h"

PacketBytes CDriverPacketWriter::Ready()
{
    PacketBytes out;
    AppendWire<std::int32_t>(out, DRV_PKT_READY);
    return out;
}

PacketBytes CDriverPacketWriter::EightWords(std::int32_t type, std::int32_t value)
{
    tagDRV_EIGHT_WORDS packet {};
    packet.nType = type;
    for (std::int32_t& word : packet.nWords)
        word = value;
    PacketBytes out;
    AppendWire(out, packet);
    return out;
}

PacketBytes CDriverPacketWriter::LoginUser(const std::string& user)
{
    constexpr std::size_t kUserBytes = 25;  // the password would follow
    PacketBytes out;
    AppendWire<std::int32_t>(out, DRV_PKT_DATA_FIRST);
    const std::string name = Utf8ToCp950(user);
    // At most 24 bytes are copied, so the resize below leaves at least one zero after the name:
    // "demo" gives 4 type bytes, 4 letters and 21 zeros, 29 bytes in all.
    out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(std::min(name.size(), kUserBytes - 1)));
    out.resize(4 + kUserBytes, 0);
    return out;
}

// count and bytes are not checked against each other, as their relation depends on the kind: a
// history block counts 1 whatever its size, and the rates file counts its bytes.
PacketBytes CDriverPacketWriter::V6(std::int32_t kind, std::int32_t count, const void* records, std::size_t bytes)
{
    PacketBytes out;
    out.reserve(kV6RecordsOffset + bytes);
    AppendWire<std::int32_t>(out, DRV_PKT_V6_QUOTE);
    AppendWire(out, tagV6_DATA {kind, count, 0});
    AppendWireBytes(out, records, bytes);
    return out;
}

PacketBytes CDriverPacketWriter::V6Ticks(const std::string& market, const std::string& code,
                                         const std::vector<tagV6_TICK>& ticks)
{
    tagV6_TICKS_HEAD head {};
    WriteCp950Field(head.szMarket, market);
    WriteCp950Field(head.szCode, code);
    PacketBytes body;
    AppendWire(body, head);
    AppendWireBytes(body, ticks.data(), ticks.size() * sizeof(tagV6_TICK));
    // The count is of the ticks alone, while the byte size also covers the head in front of them.
    return V6(V6_TICKS, static_cast<std::int32_t>(ticks.size()), body.data(), body.size());
}

PacketBytes CDriverPacketWriter::V6RequestDone(const std::string& market, std::uint8_t key, const std::string& code)
{
    tagV6_REQUEST_DONE record {};
    WriteCp950Field(record.szMarket, market);
    record.nKey = key;
    WriteCp950Field(record.szCode, code);
    return V6(V6_REQUEST_DONE, 1, &record, sizeof record);
}

PacketBytes CDriverPacketWriter::BackfillDone(const std::vector<const char*>& markets)
{
    PacketBytes out;
    AppendWire(out, tagDRV_BATCH_HEAD {DRV_PKT_BATCH, 0, static_cast<std::int32_t>(markets.size()), sizeof(tagDRV_BATCH_HEAD)});
    for (const char* market : markets) {
        tagDRV_BACKFILL_HEAD head {};
        WriteCp950Field(head.szMarket, market);
        head.nProgress = kDrvBackfillDone;
        // The entry's length covers its type word and head, but not the length word itself.
        AppendWire<std::int32_t>(out, static_cast<std::int32_t>(4 + sizeof head));
        AppendWire<std::int32_t>(out, DRV_PKT_BACKFILL);
        AppendWire(out, head);
    }
    return out;
}

PacketBytes CDriverPacketWriter::Bars(std::int32_t code, const std::vector<tagSIM_RUN>& runs)
{
    std::int32_t count = 0;
    // A run's head counts as one record: two runs of 3 and 5 bars give 1 + 3 + 1 + 5 = 10.
    for (const tagSIM_RUN& run : runs)
        count += 1 + static_cast<std::int32_t>(run.bars.size());
    tagDRV_DATA header {};
    header.nCode = code;
    header.nCount = count;
    PacketBytes out;
    out.reserve(kDrvDataRecordsOffset + static_cast<std::size_t>(count) * sizeof(tagHISDATA));
    AppendWire<std::int32_t>(out, DRV_PKT_QUOTE_DATA);
    AppendWire(out, header);
    for (const tagSIM_RUN& run : runs) {
        tagDRV_RUN_HEAD head {};
        head.nMarker = kDrvRunMarker;
        // The market is copied as raw bytes and gets no terminator when it fills the field; a
        // shorter one is followed by the zeros of the cleared head.
        std::memcpy(head.szMarket, run.market.data(), std::min<std::size_t>(run.market.size(), sizeof head.szMarket));
        WriteCp950Field(head.szCode, run.code);
        AppendWire(out, head);
        AppendWireBytes(out, run.bars.data(), run.bars.size() * sizeof(tagHISDATA));
    }
    return out;
}

PacketBytes CDriverPacketWriter::AddedRecords(const std::vector<stg::struKLINE>& records)
{
    PacketBytes batch;
    AppendWire(batch, stg::kOpAdd);
    AppendWire(batch, static_cast<std::uint32_t>(records.size()));
    AppendWire<std::uint8_t>(batch, 0);  // not coded
    AppendWire(batch, static_cast<std::uint32_t>(records.size() * sizeof(stg::struKLINE)));
    AppendWireBytes(batch, records.data(), records.size() * sizeof(stg::struKLINE));
    return batch;
}

PacketBytes CDriverPacketWriter::V6HisBlock(std::uint8_t fileKind, const std::string& market, const std::string& code,
                                            const std::vector<stg::struKLINE>& records, std::int64_t lastKey,
                                            std::int64_t stamp, std::int32_t unitRecords)
{
    const PacketBytes batch = AddedRecords(records);
    tagV6_HIS_BLOCK head {};
    head.nFileKind = fileKind;
    WriteCp950Field(head.szMarket, market);
    WriteCp950Field(head.szCode, code);
    head.nFirst = lastKey;
    head.nSecond = stamp;
    // The length takes in nValue as well as the batch. With no records the batch is still written,
    // as an addition of 0 records, so the block can carry a new stamp alone.
    head.nLength = static_cast<std::int32_t>(sizeof(head.nValue) + batch.size());
    head.nValue = unitRecords;
    PacketBytes body;
    AppendWire(body, head);
    AppendWireBytes(body, batch.data(), batch.size());
    return V6(V6_HIS_BLOCK, 1, body.data(), body.size());
}
