// CSwfHeader: the size of a Flash movie from the frame rectangle of its header, plain ("FWS") or
// zlib-compressed ("CWS"), so that a window can be sized to the movie. Only the header is read:
// never more of the file than the rectangle needs, whatever length the file claims.
#pragma once

#include <array>

#include "platform/base/WinTypes.h"

class CFile;

class CSwfHeader {
public:
    // Reads the file at once.
    explicit CSwfHeader(LPCTSTR lpszPath);

    // TRUE when the header was valid and the size has been taken; otherwise the size stays as it
    // was: a missing or short file, a wrong mark or signature, a length of 20 or less, or a
    // rectangle cut short or not inflating.
    BOOL Read(LPCTSTR lpszPath);

    // The movie's size in pixels (twips / 20).
    int m_nWidth = 0;
    int m_nHeight = 0;

private:
    // Room for the largest frame rectangle: 5 + 4 x 31 bits.
    static constexpr size_t kMaxRectBytes = 17;
    using Rect = std::array<BYTE, kMaxRectBytes>;

    // The bytes of the rectangle actually present (plain or inflated), at most kMaxRectBytes.
    static size_t ReadPlain(CFile& file, Rect& rect);
    static size_t ReadCompressed(CFile& file, Rect& rect);
};
