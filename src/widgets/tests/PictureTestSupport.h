// Helpers of the picture tests: indexed pictures made from a pixel function, with a colour table
// whose colours tell their index back (red = index); the bytes of a file; and a GIF reader of
// our own that checks the block structure and decodes the LZW codes with their widths, the
// reference the writer is checked against beside the layer's (Qt's) reader.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/DC.h"
#include "widgets/DIBLite.h"

namespace pictest {

inline RGBQUAD IndexColor(int i)
{
    return RGBQUAD{BYTE(128), BYTE(255 - i), BYTE(i), 0};
}

inline COLORREF IndexColorRef(int i)
{
    return RGB(i, 255 - i, 128);
}

// A picture of bitCount bits whose image pixel (x, y), y counted from the top, is pixel(x, y).
inline bool MakeIndexed(CDIBLite& dib, int width, int height, int bitCount, const std::function<int(int, int)>& pixel)
{
    const int colors = GetColorTableSize(bitCount);
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 4 * colors);
    auto* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
    bmi->bmiHeader = BITMAPINFOHEADER{40, width, height, 1, WORD(bitCount), BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < colors; ++i) bmi->bmiColors[i] = IndexColor(i);
    const int rowBytes = GetDibRowBytes(width, bitCount);
    std::vector<BYTE> bits(size_t(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y) {
        BYTE* row = bits.data() + size_t(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const int v = pixel(x, y);
            if (bitCount == 8) row[x] = BYTE(v);
            else if (bitCount == 4) row[x / 2] |= BYTE(v << ((x % 2) ? 0 : 4));
            else row[x / 8] |= BYTE(v << (7 - x % 8));
        }
    }
    return dib.CreateFromHeader(bmi, bits.data()) != FALSE;
}

// A picture file as the layer's reader (Qt's) sees it: its size and its colours, top row first.
struct tagDECODED {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors;

    COLORREF At(int x, int y) const { return colors[size_t(y) * width + x]; }
};

inline tagDECODED Decode(const std::string& path)
{
    tagDECODED picture;
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadFromFile(path.c_str())) << path;
    BITMAP bm{};
    if (!bitmap.GetBitmap(&bm)) return picture;
    picture.width = bm.bmWidth;
    picture.height = bm.bmHeight;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (int y = 0; y < bm.bmHeight; ++y)
        for (int x = 0; x < bm.bmWidth; ++x) picture.colors.push_back(dc.GetPixel(x, y));
    dc.SelectObject(pOld);
    return picture;
}

// The colours of indexed pixels, top row first.
inline std::vector<COLORREF> IndexColors(int width, int height, const std::function<int(int, int)>& pixel)
{
    std::vector<COLORREF> colors;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) colors.push_back(IndexColorRef(pixel(x, y)));
    return colors;
}

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

template <class T>
T ReadAt(const std::string& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

struct tagGIF_CODE {
    int code;
    int width;
};

// One GIF image as written here: header fields, its codes and the indices they decode to.
struct tagGIF_IMAGE {
    int width = 0;
    int height = 0;
    int screenFlags = 0;
    int tableEntries = 0;
    int imageFlags = 0;
    int minCodeSize = 0;
    std::vector<int> blockLengths;
    std::vector<tagGIF_CODE> codes;
    std::vector<int> indices;  // in the order they were written
};

// Reads a file of one image without extensions; a structure fault fails the test.
inline tagGIF_IMAGE ReadGif(const std::string& file)
{
    tagGIF_IMAGE gif;
    EXPECT_EQ(file.substr(0, 6), "GIF89a");
    gif.width = ReadAt<WORD>(file, 6);
    gif.height = ReadAt<WORD>(file, 8);
    gif.screenFlags = BYTE(file[10]);
    gif.tableEntries = 1 << ((gif.screenFlags & 7) + 1);
    size_t at = 13 + 3 * size_t(gif.tableEntries);
    EXPECT_EQ(file[at], ',');
    EXPECT_EQ(ReadAt<WORD>(file, at + 5), gif.width);
    EXPECT_EQ(ReadAt<WORD>(file, at + 7), gif.height);
    gif.imageFlags = BYTE(file[at + 9]);
    gif.minCodeSize = BYTE(file[at + 10]);
    at += 11;
    std::string data;
    while (at < file.size() && file[at] != 0) {
        const int n = BYTE(file[at]);
        gif.blockLengths.push_back(n);
        data.append(file, at + 1, size_t(n));
        at += 1 + size_t(n);
    }
    EXPECT_EQ(at + 2, file.size());  // the terminator, then the trailer ends the file
    EXPECT_EQ(file.back(), ';');

    const int clear = 1 << gif.minCodeSize;
    int width = gif.minCodeSize + 1;
    std::vector<std::vector<int>> dict;
    auto reset = [&] {
        dict.assign(size_t(clear + 2), {});
        for (int i = 0; i < clear; ++i) dict[size_t(i)] = {i};
        width = gif.minCodeSize + 1;
    };
    reset();
    int prev = -1;
    size_t bit = 0;
    while (bit + size_t(width) <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit) code |= ((BYTE(data[bit / 8]) >> (bit % 8)) & 1) << i;
        gif.codes.push_back({code, width});
        if (code == clear) {
            reset();
            prev = -1;
            continue;
        }
        if (code == clear + 1) break;
        std::vector<int> entry;
        if (code < int(dict.size())) entry = dict[size_t(code)];
        else if (prev >= 0) entry = dict[size_t(prev)], entry.push_back(dict[size_t(prev)][0]);
        else ADD_FAILURE() << "code " << code << " before any entry";
        gif.indices.insert(gif.indices.end(), entry.begin(), entry.end());
        if (prev >= 0 && dict.size() < 4096) {
            std::vector<int> added = dict[size_t(prev)];
            added.push_back(entry[0]);
            dict.push_back(added);
        }
        prev = code;
        if (int(dict.size()) == (1 << width) && width < 12) ++width;
    }
    return gif;
}

}  // namespace pictest
