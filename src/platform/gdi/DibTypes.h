// The records of device-independent bitmaps and palettes, with their Windows layouts: the BMP
// file header and info header are written to and read from .bmp files byte for byte.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

// Compression of a BITMAPINFOHEADER.
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

// Colour usage of the DIB calls: the colour table holds RGB values.
constexpr UINT DIB_RGB_COLORS = 0;

#pragma pack(push, 1)

// The head of a .bmp file.
struct BITMAPFILEHEADER {
    WORD bfType;       // "BM"
    DWORD bfSize;      // of the whole file
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;   // offset of the pixels from the start of the file
};

#pragma pack(pop)

static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(offsetof(BITMAPFILEHEADER, bfSize) == 2);
static_assert(offsetof(BITMAPFILEHEADER, bfOffBits) == 10);

// A DIB's header, in a .bmp file after the file header.
struct BITMAPINFOHEADER {
    DWORD biSize;       // 40
    LONG biWidth;
    LONG biHeight;      // positive: rows bottom-up
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;  // bytes of the pixels
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(offsetof(BITMAPINFOHEADER, biBitCount) == 14);
static_assert(offsetof(BITMAPINFOHEADER, biCompression) == 16);
static_assert(offsetof(BITMAPINFOHEADER, biSizeImage) == 20);
static_assert(offsetof(BITMAPINFOHEADER, biClrImportant) == 36);

// One colour of a DIB's colour table.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

static_assert(sizeof(RGBQUAD) == 4);

// A header followed by its colour table; callers allocate room for the entries they use.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// One colour of a logical palette.
struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette, with room for the 256 entries a palette can hold here.
struct LOGPALETTE {
    static constexpr int kMaxEntries = 256;

    WORD palVersion;     // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[kMaxEntries];
};
