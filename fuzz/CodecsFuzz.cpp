// A record block as found in a page: the first byte picks the codec (record types 1 to 20), the
// rest is the block. Whatever it decodes to is coded again; the records that block reads back
// must code whole, read back the same and code once more to the same bytes.
#include <algorithm>

#include "FuzzEntries.h"
#include "storage/compress/CompressorFactory.h"
#include "storage/QdbLayout.h"
#include "storage/TableKind.h"

namespace {

constexpr UINT kPageBody = 4096 - 12;
constexpr UINT kMaxDecodedBytes = 1u << 20;
constexpr int kRecordTypes = 20;

// The record size of a record type, from the kinds that use it.
UINT RecordSizeOf(BYTE recordType)
{
    for (int kind = 1; kind < 256; ++kind) {
        const stg::tagTableKind* row = stg::FindTableKind(static_cast<BYTE>(kind));
        if (row && row->byRecordType == recordType) return row->wRecordSize;
    }
    return 0;
}

stg::ByteString Decode(const stg::CStgCompress& codec, const BYTE* block, UINT length, UINT& used)
{
    stg::ByteString records(kMaxDecodedBytes);
    UINT bytes = kMaxDecodedBytes;
    int reserved = 0;
    used = static_cast<UINT>(std::max(0, codec.DecompressBlock(block, length, records.data(), bytes, reserved)));
    records.resize(std::min(bytes, kMaxDecodedBytes));
    return records;
}

stg::ByteString Encode(const stg::CStgCompress& codec, const stg::ByteString& records, int& consumed)
{
    stg::ByteString block(kPageBody);
    UINT length = kPageBody;
    int skipped = 0;
    consumed = codec.CompressBlock(records.data(), static_cast<UINT>(records.size()), block.data(), length, skipped);
    block.resize(consumed > 0 ? length : 0);
    return block;
}

}  // namespace

int FuzzCodecs(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const BYTE recordType = static_cast<BYTE>(1 + data[0] % kRecordTypes);
    const UINT recordSize = RecordSizeOf(recordType);
    const auto codec = stg::MakeTableCompressor(recordType, recordSize);
    if (!codec || recordSize == 0) return 0;
    UINT used = 0;
    const stg::ByteString decoded = Decode(*codec, data + 1, static_cast<UINT>(std::min<size_t>(size - 1, kPageBody)), used);
    if (decoded.size() < recordSize) return 0;

    int consumed = 0;
    const stg::ByteString first = Encode(*codec, decoded, consumed);
    if (consumed <= 0) return 0;
    const stg::ByteString records = Decode(*codec, first.data(), static_cast<UINT>(first.size()), used);
    FuzzCheck(used == first.size() && records.size() == static_cast<size_t>(consumed),
              "a coded block does not decode whole");
    // A block's head may depend on records after those it took: code what it holds.
    const stg::ByteString block = Encode(*codec, records, consumed);
    FuzzCheck(consumed == static_cast<int>(records.size()), "records read back do not code whole");
    const stg::ByteString back = Decode(*codec, block.data(), static_cast<UINT>(block.size()), used);
    FuzzCheck(back == records, "records read back and coded again read back otherwise");
    FuzzCheck(Encode(*codec, back, consumed) == block, "a block read back codes to other bytes");
    return 0;
}
