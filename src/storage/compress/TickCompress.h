// CTickCompress: the compressor of record type 1, the 110-byte ticks struTICK of the tick tables:
// each tick as differences from the tick before it in the block, the amount against a prediction
// from volume and price, the order book as a list of changed levels (a few bytes a tick).
// Stateless; the contract is CStgCompress's. Layout: docs/formats/codecs.md.
#pragma once

#include "storage/compress/StgCompress.h"
#include "storage/compress/StgRecords.h"

namespace stg {

// Flags byte of a coded tick.
constexpr BYTE kTickBook = 0x80;           // the order book follows in book form
constexpr BYTE kTickNoResidual = 0x40;     // the amount residual is 0 and not written
constexpr BYTE kTickPredictionShift = 4;   // bits 5-4: amount multiplier 0 none, 1, 100, 1000
constexpr BYTE kTickMultipleShift = 2;     // bits 3-2: key multiple 0-2, or kTickMultipleCoded
constexpr BYTE kTickMultipleCoded = 3;     // the multiple follows as a signed varint
constexpr BYTE kTickSideMask = 0x03;       // bits 1-0: side code

// Book mode byte: the ask side's mode in bits 7-6, the bid side's in bits 5-4.
constexpr BYTE kBookSamePrices = 0;
constexpr BYTE kBookShiftedDown = 1;       // a new best level
constexpr BYTE kBookShiftedUp = 2;         // the best level gone
constexpr BYTE kBookFull = 3;
constexpr BYTE kBookAskModeShift = 6;
constexpr BYTE kBookBidModeShift = 4;

// Item byte of a book change.
constexpr BYTE kItemLast = 0x80;
constexpr BYTE kItemBid = 0x40;
constexpr BYTE kItemChanged = 0x20;        // a changed volume, or in full mode a new level
constexpr BYTE kItemDecrease = 0x10;       // the volume fell; in full mode: a volume difference follows
constexpr BYTE kItemLevelMask = 0x0F;

constexpr UINT kTickScratchSize = 220;     // a coded tick never needs more
constexpr BYTE kMaxPredictedFormat = 6;    // price formats with a power of ten for the prediction

class CTickCompress final : public CStgCompress {
public:
    // Ticks are coded only as part of a block: these do nothing and return 0.
    INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const override;
    INT DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                     BYTE* record) const override;
    // A block ends before a tick whose key lies 2^31 steps or more after the one before it.
    INT CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                      INT& skipped) const override;
    INT DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                        INT& reserved) const override;
    bool OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                   tagBlockCursor& cursor) const override;
    INT ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                    BYTE* readBack, tagBlockCursor& cursor) const override;
    // Each tick is read back as it is coded, so the block is never decoded again.
    INT CompressKeptBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength, INT& skipped,
                          BYTE* readBack, tagBlockCursor& cursor, bool& readsBack) const override;

    // Codes tick against previous (none for a block's first tick), which must be the previous tick
    // as it reads back. Bytes written, or -1 (nothing written) when it does not fit or cannot be coded.
    static INT EncodeTick(const struTICK& tick, const struTICK* previous, INT multiple, BYTE* output,
                          INT capacity);
    // Bytes read, or -1 when the input ends early or is damaged; tick, which must not be previous,
    // is complete only then.
    static INT DecodeTick(const struTICK* previous, const BYTE* input, UINT available, LONGLONG step,
                          LONGLONG previousKey, struTICK& tick);
    // The book of tick as changes from previous: mode byte, then each side's prefix and items.
    static bool EncodeBookDelta(const struTICK& tick, const struTICK& previous, BYTE*& cursor, INT& capacity);
    // Applies the changes to tick, whose book holds the previous tick's on entry.
    static bool DecodeBookDelta(const struTICK& previous, const BYTE*& cursor, UINT available, UINT& used,
                                struTICK& tick);
};

}  // namespace stg
