#include "quotedriver/DriverPacketCheck.h"

#include <cstring>

#include "quotedriver/DriverPackets.h"
#include "quotedriver/DriverRecords.h"

namespace {

// Whether `count` records of `size` bytes fit between `start` and the end; counted in 64 bits.
bool RecordsFit(int length, std::size_t start, std::int32_t count, std::size_t size)
{
    return count >= 0 && start <= static_cast<std::size_t>(length) &&
           static_cast<unsigned long long>(count) * size <= static_cast<std::size_t>(length) - start;
}

bool HasTerminator(const BYTE* data, int length, std::size_t from)
{
    return from < static_cast<std::size_t>(length) &&
           std::memchr(data + from, 0, static_cast<std::size_t>(length) - from) != nullptr;
}

std::string CheckFirstGeneration(const BYTE* data, int length)
{
    if (length < static_cast<int>(kDrvDataRecordsOffset))
        return "a data packet shorter than its header";
    const auto code = ReadWire<std::int32_t>(data + 4 + offsetof(tagDRV_DATA, nCode));
    const auto count = ReadWire<std::int32_t>(data + 4 + offsetof(tagDRV_DATA, nCount));
    const std::size_t size = DrvRecordSize(code);
    if (size != 0 && !RecordsFit(length, kDrvDataRecordsOffset, count, size))
        return "data code " + std::to_string(code) + " announces " + std::to_string(count) +
               " records the packet does not hold";
    return {};
}

std::string CheckV6(const BYTE* data, int length)
{
    if (length < static_cast<int>(kV6RecordsOffset))
        return "a V6 packet shorter than its header";
    const auto kind = ReadWire<std::int32_t>(data + 4 + offsetof(tagV6_DATA, nKind));
    const auto count = ReadWire<std::int32_t>(data + 4 + offsetof(tagV6_DATA, nCount));
    const std::string what = "V6 kind " + std::to_string(kind);
    if (count < 0)
        return what + " with a negative count";
    std::size_t start = kV6RecordsOffset;
    switch (kind) {
    case V6_TICKS:
    case V6_TICKS2:
    case V6_ENTRUST_STAT_LIST:
        if (count > 0)
            start += sizeof(tagV6_TICKS_HEAD);
        break;
    case V6_HIS_BLOCK: {
        if (length < static_cast<int>(kV6RecordsOffset + sizeof(tagV6_HIS_BLOCK)))
            return what + " shorter than its block head";
        const auto rest = ReadWire<std::int32_t>(data + kV6RecordsOffset + offsetof(tagV6_HIS_BLOCK, nLength));
        if (rest < 4 || !RecordsFit(length, kV6RecordsOffset + offsetof(tagV6_HIS_BLOCK, nValue), 1,
                                    static_cast<std::size_t>(rest)))
            return what + " whose block length does not fit the packet";
        return {};
    }
    case V6_MARKET_RESET:
    case V6_DOWNLOAD_DONE:
        return HasTerminator(data, length, kV6RecordsOffset) ? std::string() : what + " without a terminated market code";
    case V6_REQUEST_DONE:
        return HasTerminator(data, length, kV6RecordsOffset + offsetof(tagV6_REQUEST_DONE, szCode))
                   ? std::string()
                   : what + " without a terminated code";
    case V6_ENTRUST_STAT:
        return count < 1 || RecordsFit(length, start, 1, 56) ? std::string() : what + " shorter than its record";
    default:
        break;
    }
    const std::size_t size = V6RecordSize(kind);
    if (size != 0 && (start > static_cast<std::size_t>(length) || !RecordsFit(length, start, count, size)))
        return what + " announces " + std::to_string(count) + " records the packet does not hold";
    return {};
}

std::string CheckBatch(const BYTE* data, int length)
{
    if (length < static_cast<int>(sizeof(tagDRV_BATCH_HEAD)))
        return "a batch shorter than its head";
    const auto count = ReadWire<std::int32_t>(data + offsetof(tagDRV_BATCH_HEAD, nCount));
    if (count < 0)
        return "a batch with a negative count";
    std::size_t at = sizeof(tagDRV_BATCH_HEAD);
    for (std::int32_t i = 0; i < count; ++i) {
        if (at + 4 > static_cast<std::size_t>(length))
            return "batch entry " + std::to_string(i) + " beyond the packet";
        const auto entry = ReadWire<std::int32_t>(data + at);
        if (entry < 4 || static_cast<std::size_t>(entry) > static_cast<std::size_t>(length) - at - 4)
            return "batch entry " + std::to_string(i) + " with a length the packet does not hold";
        at += 4 + static_cast<std::size_t>(entry);
    }
    return {};
}

int MinimumPacketBytes(std::int32_t type)
{
    switch (type) {
    case DRV_PKT_STK_RESET: return sizeof(tagDRV_STK_RESET);
    case DRV_PKT_LOGIN_STATE: return 9;
    case DRV_PKT_LOGIN:
    case DRV_PKT_DOWNLOAD: return sizeof(tagDRV_EIGHT_WORDS);
    default: return 4;
    }
}

}  // namespace

std::string CDriverPacketCheck::CheckPacket(const BYTE* data, int length)
{
    if (data == nullptr || length < 4)
        return "a packet shorter than its type";
    const auto type = ReadWire<std::int32_t>(data);
    if (length < MinimumPacketBytes(type))
        return "packet " + std::to_string(type) + " shorter than its fixed part";
    switch (type) {
    case DRV_PKT_QUOTE_DATA:
    case DRV_PKT_FILE_DATA:
    case DRV_PKT_OWN_DATA: return CheckFirstGeneration(data, length);
    case DRV_PKT_V6_QUOTE:
    case DRV_PKT_V6_FILE: return CheckV6(data, length);
    case DRV_PKT_BATCH: return CheckBatch(data, length);
    default: return {};
    }
}

namespace {

std::string ExpectBytes(std::int32_t command, int length, std::size_t expected)
{
    return static_cast<std::size_t>(length) == expected
               ? std::string()
               : "command " + std::to_string(command) + " of " + std::to_string(length) + " bytes, not " +
                     std::to_string(expected);
}

std::string CheckMarkets(const BYTE* data, int length)
{
    if (length < static_cast<int>(kDrvCmdMarketsHead + 1))
        return "command 102 shorter than its head";
    const auto size = ReadWire<std::int32_t>(data + 4);
    const auto count = ReadWire<std::int32_t>(data + 8);
    if (count < 0 || count > (length - 13) / static_cast<int>(sizeof(tagDRV_MARKET_ENTRY)))
        return "command 102 with a market count the command does not hold";
    const auto entries = static_cast<std::int32_t>(sizeof(tagDRV_MARKET_ENTRY)) * count;
    if (size != entries + 9 || length != entries + 13)
        return "command 102 whose table size disagrees with its count";
    return {};
}

std::string CheckEdition(const BYTE* data, int length)
{
    if (length < static_cast<int>(kDrvCmdEditionHead))
        return "command 109 shorter than its head";
    const auto n = ReadWire<std::int32_t>(data + 4);
    if (n < 0 || n > static_cast<std::int32_t>(kDrvEditionMaxBytes) || length != static_cast<int>(kDrvCmdEditionHead) + n)
        return "command 109 whose text length disagrees with its size";
    return {};
}

}  // namespace

std::string CDriverPacketCheck::CheckCommand(const BYTE* data, int length)
{
    if (data == nullptr || length < 4)
        return "a command shorter than its number";
    const auto command = ReadWire<std::int32_t>(data);
    switch (command) {
    case DRV_CMD_MARKET_CLEARED: return ExpectBytes(command, length, sizeof(tagDRV_MARKET_CLEARED));
    case DRV_CMD_PACKAGES_WANTED:
        return length >= 8 ? ExpectBytes(command, length, 8 + 12 * static_cast<std::size_t>(data[7]))
                           : "command 50 shorter than its head";
    case DRV_CMD_BACKFILL_FROM:
    case DRV_CMD_BACKFILL_POLL: return ExpectBytes(command, length, sizeof(tagDRV_BACKFILL));
    case DRV_CMD_CLIENT: return ExpectBytes(command, length, kDrvCmdClientBytes);
    case DRV_CMD_MARKETS: return CheckMarkets(data, length);
    case DRV_CMD_FOLDERS: return ExpectBytes(command, length, kDrvCmdFoldersBytes);
    case DRV_CMD_EDITION: return CheckEdition(data, length);
    case DRV_CMD_REQUEST:
    case DRV_CMD_RESEND_REQUEST:
        return length >= static_cast<int>(kDrvCmdRequestExtra) ? std::string() : "a request shorter than its frame";
    case DRV_CMD_TEXT_REQUEST: return ExpectBytes(command, length, sizeof(tagDRV_TEXT_REQUEST));
    case DRV_CMD_QUOTE_REGISTRATION: return ExpectBytes(command, length, sizeof(tagDRV_QUOTE_REGISTRATION));
    default: return {};
    }
}
