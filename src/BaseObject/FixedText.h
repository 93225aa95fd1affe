// CFixedText<N>: an N-byte text field laid out in place inside a packed record: at most N - 1
// bytes of code page 950 text and a NUL, no other state, copied with its record. Assignment
// takes UTF-8, cuts the 950 form at a character boundary and keeps the bytes after the NUL.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/CodePage.h"

template <size_t N>
class CFixedText {
    static_assert(N >= 2, "a field holds at least one byte of text and the NUL");

public:
    CFixedText() = default;
    // A null text leaves the field zero.
    explicit CFixedText(const char* utf8)
    {
        if (utf8) Assign(utf8);
    }
    explicit CFixedText(const std::string& utf8) { Assign(utf8); }

    void Clear() { std::memset(m_sz, 0, N); }

    // At most N - 1 bytes of the 950 form, up to the text's first NUL.
    void Assign(std::string_view utf8, bool* lossy = nullptr) { Assign(utf8, N - 1, lossy); }
    // At most min(length, N - 1) bytes of the 950 form.
    void Assign(std::string_view utf8, size_t length, bool* lossy = nullptr)
    {
        utf8 = utf8.substr(0, utf8.find('\0'));
        const std::string bytes = Utf8ToCp950(CutToCp950Length(utf8, length < N - 1 ? length : N - 1), lossy);
        std::memcpy(m_sz, bytes.data(), bytes.size());
        m_sz[bytes.size()] = '\0';
    }

    // The UTF-8 text.
    std::string Text() const { return Cp950ToUtf8(std::string_view(m_sz, Length())); }
    // The 950 bytes, NUL-terminated.
    const char* Bytes() const { return m_sz; }
    size_t Length() const { return static_cast<size_t>(std::find(m_sz, m_sz + N, '\0') - m_sz); }
    static constexpr size_t Capacity() { return N - 1; }
    bool IsEmpty() const { return m_sz[0] == '\0'; }

    // Byte-wise comparison of the two texts up to their NUL.
    bool Equals(const CFixedText& other) const { return std::strncmp(m_sz, other.m_sz, N) == 0; }
    bool operator==(const CFixedText& other) const { return Equals(other); }

private:
    char m_sz[N] = {};
};

// The sizes the records use.
using CFixedText2 = CFixedText<2>;    // block flag of a category entry
using CFixedText3 = CFixedText<3>;    // two-letter market codes
using CFixedText4 = CFixedText<4>;    // kind texts of the security file
using CFixedText5 = CFixedText<5>;    // longer kind texts, category stream keys
using CFixedText7 = CFixedText<7>;    // codes in category member streams
using CFixedText8 = CFixedText<8>;    // list-record keys, short block codes
using CFixedText9 = CFixedText<9>;    // short security names
using CFixedText21 = CFixedText<21>;  // category block names, order-book keys
using CFixedText24 = CFixedText<24>;  // storage stream keys
using CFixedText33 = CFixedText<33>;  // security names
using CFixedText80 = CFixedText<80>;  // block names of list records
