// The Win32 value types the program is written against, with their Windows sizes.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;
using TCHAR = char;
using LPCTSTR = const char*;
using LPTSTR = char*;
using LPCSTR = const char*;
using LPSTR = char*;
using LPVOID = void*;
using LPCVOID = const void*;

#ifndef TRUE
// Guarded so that a definition made earlier by another header stands.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Red goes in the lowest byte and the top byte stays zero: RGB(255, 128, 0) is 0x000080FF. Each
// part is masked, so 256 becomes 0 and does not spill into its neighbour.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// For 0x12345678, LOWORD gives 0x5678, HIWORD 0x1234, LOBYTE 0x78 and HIBYTE 0x56. Bits above the
// low 32 are ignored.
constexpr WORD LOWORD(DWORD_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(DWORD_PTR v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(DWORD_PTR v) { return static_cast<BYTE>((v >> 8) & 0xFF); }
// hi is widened first because a WORD promotes to signed int, which cannot hold 0x8000 << 16.
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
constexpr WORD MAKEWORD(BYTE lo, BYTE hi) { return static_cast<WORD>(lo | (hi << 8)); }
// The DWORD is unsigned, so a 64-bit LPARAM is zero-extended: a high word of 0xFFFF does not make
// the result negative.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(MAKELONG(lo, hi)); }

// LONG is 32 bits wide even where the built-in long has 64, which keeps this record at 8 bytes.
struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

static_assert(sizeof(POINT) == 8 && sizeof(SIZE) == 8 && sizeof(RECT) == 16);

// Local or UTC broken-down time, as the Windows kernel hands it out.
struct SYSTEMTIME {
    WORD wYear;
    // Counts from 1, unlike tm_mon, which counts from 0.
    WORD wMonth;
    // Sunday is 0, so Thursday is 4.
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
    // The time is dwHighDateTime * 2^32 + dwLowDateTime. The struct is aligned for 32-bit fields
    // only, so combine the halves instead of casting its address to a ULONGLONG pointer.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
static_assert(sizeof(FILETIME) == 8);

constexpr int LF_FACESIZE = 32;

// The narrow (code page 950) logical font, 60 bytes as stored in settings files.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // With the terminator counted, 31 bytes are left for the name, or 15 double-byte characters.
    char lfFaceName[LF_FACESIZE];  // CP950 bytes, zero-terminated
};
// Five LONGs and eight BYTEs take 28 bytes and the face name 32, which leaves no room for padding.
static_assert(sizeof(LOGFONT) == 60);
static_assert(offsetof(LOGFONT, lfFaceName) == 28);

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE CHINESEBIG5_CHARSET = 136;
constexpr BYTE GB2312_CHARSET = 134;
constexpr BYTE OUT_STRING_PRECIS = 1;
constexpr BYTE CLIP_STROKE_PRECIS = 2;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE VARIABLE_PITCH = 2;
// The family uses the high four bits and the pitch the low ones: VARIABLE_PITCH | FF_SWISS is 0x22
// in lfPitchAndFamily.
constexpr BYTE FF_SWISS = 0x20;
