// What the block frame and the flagged and dense value codings need to know of a record type: its
// size, the multiple of a block's first record, its flag bytes and the values it codes, in record
// order. The layouts are constant tables; the functions are pure.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/base/WinTypes.h"

namespace stg {

constexpr BYTE kAlwaysWritten = 0xFF;  // a value without flag bit: written in every record
constexpr BYTE kMultipleFlag = 7;      // flag bit 7 of byte 0: a multiple other than 1 follows the flags
constexpr int kMaxFlagBytes = 3;

// One coded value. A flag bit is set when any value that carries it is not 0, and then every value
// that carries it is written; a value without flag bit is always written.
struct tagCODEDVALUE {
    WORD offset;  // in the record
    BYTE width;   // 1: one raw byte; 4: int32 varint; 8: int64 varint
    BYTE flag;    // flag bit number, byte x 8 + bit, or kAlwaysWritten
    bool diff;    // coded as its difference from the previously coded record (wrapping at its width)
};

struct tagCODECLAYOUT {
    UINT recordSize;
    INT firstMultiple;  // multiple of a block's first record: 1, or 0
    BYTE flagBytes;     // 0: dense coding (no flags; the multiple always written)
    std::span<const tagCODEDVALUE> values;
    // A difference rule that the values' diff marks cannot express, with its inverse; null otherwise.
    void (*makeDiff)(const BYTE* previous, const BYTE* record, BYTE* diff) = nullptr;
    void (*undoDiff)(const BYTE* previous, BYTE* record) = nullptr;
    // Fills what a decoded record derives from its stored values; null when nothing is derived.
    void (*complete)(BYTE* record) = nullptr;
    // Refuse (end the block before) a record that does not decode back to itself.
    bool verifyRoundTrip = false;
};

// count values of one width from offset on; with a flag, value i carries flag bit firstFlag + i x flagStep.
template <std::size_t count>
constexpr std::array<tagCODEDVALUE, count> ValueRun(UINT offset, BYTE width, bool diff,
                                                    BYTE firstFlag = kAlwaysWritten, int flagStep = 1)
{
    std::array<tagCODEDVALUE, count> values{};
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE flag = firstFlag == kAlwaysWritten ? kAlwaysWritten : BYTE(firstFlag + int(i) * flagStep);
        values[i] = {WORD(offset + i * width), width, flag, diff};
    }
    return values;
}

template <std::size_t a, std::size_t b>
constexpr std::array<tagCODEDVALUE, a + b> JoinValues(const std::array<tagCODEDVALUE, a>& first,
                                                      const std::array<tagCODEDVALUE, b>& second)
{
    std::array<tagCODEDVALUE, a + b> values{};
    for (std::size_t i = 0; i < a; ++i) values[i] = first[i];
    for (std::size_t i = 0; i < b; ++i) values[a + i] = second[i];
    return values;
}

bool HasDifferences(const tagCODECLAYOUT& layout);

// The difference record of record against previous, and back.
void MakeLayoutDiff(const tagCODECLAYOUT& layout, const BYTE* previous, const BYTE* record, BYTE* diff);
void UndoLayoutDiff(const tagCODECLAYOUT& layout, const BYTE* previous, BYTE* record);

// The flagged or dense coding of one record: the contract of CStgCompress::EncodeRecord/DecodeRecord.
INT EncodeLayoutRecord(const tagCODECLAYOUT& layout, const BYTE* record, INT multiple, BYTE* output,
                       INT capacity);
INT DecodeLayoutRecord(const tagCODECLAYOUT& layout, const BYTE* input, UINT available, LONGLONG step,
                       LONGLONG previousKey, BYTE* record);

}  // namespace stg
