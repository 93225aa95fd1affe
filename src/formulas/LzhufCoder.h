// CLzhufCoder: the formula text compressor, LZSS in a 4096-byte ring with an adaptive Huffman
// code for literals and match lengths and a fixed prefix code for positions. The stream is a
// 4-byte little-endian length followed by the bit stream, bit-exact with the classic LZHUF
// coder (docs/formats/formulas.md). Every call starts from a fresh state; an object serves one
// thread at a time, and the static helpers build their own.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/base/WinTypes.h"

class CLzhufCoder {
public:
    static constexpr int N = 4096;             // ring size
    static constexpr int F = 60;               // longest match
    static constexpr int THRESHOLD = 2;        // matches this short go out as literals
    static constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 symbols
    static constexpr int T = N_CHAR * 2 - 1;   // 627 tree nodes
    static constexpr int R = T - 1;            // root
    static constexpr unsigned MAX_FREQ = 0x8000;
    static constexpr int kHeaderSize = 4;      // the uncompressed length

    CLzhufCoder();
    ~CLzhufCoder();
    CLzhufCoder(const CLzhufCoder&) = delete;
    CLzhufCoder& operator=(const CLzhufCoder&) = delete;

    // Bytes written to out; output past the capacity is dropped (the result is then the
    // capacity).
    size_t Compress(const BYTE* src, size_t srcLen, BYTE* out, size_t capacity);
    // Bytes written to out: the stored length, or less when out or the stream ends first.
    // Bits past the end of the stream read as zero.
    size_t Decompress(const BYTE* src, size_t srcLen, BYTE* out, size_t capacity);

    // The uncompressed length a stream announces; -1 when it is shorter than its header.
    static long long StoredLength(const BYTE* src, size_t srcLen);

    static std::vector<BYTE> CompressBlock(const BYTE* src, size_t srcLen);
    // False (out empty) when the stream lacks its header or announces more than maxLength.
    static bool DecompressBlock(const BYTE* src, size_t srcLen, size_t maxLength, std::vector<BYTE>& out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
